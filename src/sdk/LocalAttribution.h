#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/AdMediation.h"
#include "sdk/AdTypes.h"
#include "sdk/SdkTypes.h"

// The attribution service, kept local: its predefined level and ad events, custom events and ad
// impressions are appended to the analytics record (AnalyticsRecordFile) as service "attribution".
class LocalAttribution final {
  public:
    static constexpr const char* SERVICE = "attribution";

    LocalAttribution() = delete;

    // The test group the service answers with: `configured`, or none for a failed lookup.
    static std::optional<std::int32_t> LookUpTestGroup(std::optional<std::int32_t> configured);
    // Starts the mediation SDK for the ad units when the app key is set.
    static void StartMediation(AdMediation& mediation, const std::string& appKey,
                               const MediationAdUnits& units);
    static void StartAdQualityMonitor(const std::string& appKey);
    static void LevelEvent(AttributionLevelEvent event, const std::string& elementName,
                           const std::string& elementId);
    static void CustomEvent(const std::string& name);
    static void CustomEvent(const std::string& name, const std::string& category, const std::string& element,
                            const std::string& action);
    // `unit` is "count" or "seconds".
    static void CustomUserEvent(const std::string& name, const std::string& category,
                                const std::string& element, const std::string& action, double value,
                                const std::string& unit);
    static void AdEvent(AdKind kind, AttributionAdEvent event, const std::string& sdkName,
                        const std::string& network, const std::string& placement);
    static void AdImpression(const std::string& adFormat, const std::string& sdkName,
                             const std::string& network, const std::string& placement, double revenue,
                             const std::string& currency);
};
