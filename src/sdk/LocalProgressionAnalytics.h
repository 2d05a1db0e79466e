#pragma once

#include <string>

#include "sdk/SdkTypes.h"

// The progression analytics service, kept local: every event it receives goes to the log at information
// level as "Progression analytics: ..." lines.
class LocalProgressionAnalytics final {
  public:
    LocalProgressionAnalytics() = delete;

    static void Initialize(const std::string& gameKey, const std::string& secretKey);
    static void SetCustomDimension01(const std::string& dimension);
    static void ProgressionEvent(ProgressionStatus status, const std::string& progression01);
    static void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                 const std::string& progression02, const std::string& progression03);
    static void DesignEvent(const std::string& eventId);
    static void DesignEvent(const std::string& eventId, double value);
    static void AdEvent(AdAction action, AdKind kind, const std::string& network,
                        const std::string& placement);
};
