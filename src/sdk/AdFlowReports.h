#pragma once

#include <optional>
#include <string>

#include "sdk/AdTypes.h"

// The ad flow's events to the event analytics service: "Ad_Opp", "Ad_Req", "Ad_Resp" and "ad_impression",
// with their parameters in a fixed order. Each is sent only while the service is ready.
class AdFlowReports final {
  public:
    static constexpr const char* INTERSTITIAL = "interstitial";
    static constexpr const char* REWARDED = "rewarded";
    static constexpr const char* UNKNOWN = "Unknown";

    AdFlowReports() = delete;

    // An ad was asked for and passed the checks before availability.
    static void Opportunity(const char* adType, const std::string& placement);
    // The ad is available and is being shown.
    static void Request(const char* adType, const std::string& placement);
    // The ad closed: "Filled", with the network of the latest impression. Interstitial reports carry their
    // placement twice.
    static void ResponseOnClose(const char* adType, const std::string& placement,
                                const std::optional<AdImpressionData>& impression, double responseTime);
    static void ResponseOnShowFailure(const char* adType, const std::string& placement, int errorCode,
                                      double responseTime);
    static void Impression(const std::string& platform, const AdImpressionData& impression);
    // "0.0000", whatever the locale.
    static std::string FormatResponseTime(double seconds);
};
