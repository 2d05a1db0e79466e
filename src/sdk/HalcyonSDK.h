#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/AdTypes.h"
#include "sdk/SdkTypes.h"

// The front through which the game reports its progress to the publisher's services (the progression
// analytics, the event analytics, the attribution service and the social SDK) and asks for ads
// (Monetization). It keeps no state of its own but the level of the latest level start; the ad state is the
// SDK behaviour's (HalcyonSDKBehaviour).
class HalcyonSDK final {
  public:
    static constexpr double REWARDED_AD_TIMEOUT_DURATION = 5.0;
    static constexpr const char* LAST_LEVEL_START_KEY = "LastLevelStartIndexReceived";
    // The network named in app-open ad impressions.
    static constexpr const char* APP_OPEN_AD_NETWORK = "AppOpenAds";

    HalcyonSDK() = delete;

    // The test group the player is in; 0 while the SDK has not started.
    static std::int32_t ActiveTestGroupIndex();
    // The settings of that test group; none while the SDK has not started.
    static std::optional<HalcyonTestGroupSettings> ActiveTestGroupSettings();
    // The level number of the latest level start (preference store, 0 when none).
    static std::int32_t LastLevelStartIndexReceived();
    // Stored and written through at once.
    static void SetLastLevelStartIndexReceived(std::int32_t level);

    class Tracking;
    class Monetization;
};

// Fans each report out to the services, in a fixed order and under fixed conditions.
class HalcyonSDK::Tracking final {
  public:
    enum class ProgressEvent : std::int32_t { Start = 0, Fail = 1, Complete = 2 };
    enum class AdEvent : std::int32_t { Load = 0, Open = 1, Close = 2, Click = 3, Show = 4 };
    using ProgressionStatus = ::ProgressionStatus;

    Tracking() = delete;

    static void TrackLevelStart(std::int32_t level, const std::string& param1, const std::string& param2);
    static void TrackLevelComplete(std::int32_t level, const std::string& param1, const std::string& param2);
    static void TrackLevelFail(std::int32_t level, const std::string& param1, const std::string& param2);
    // An absent eventName names the element by its level id; an empty one is an empty name.
    static void TrackProgress(ProgressEvent progressEvent, std::int32_t level,
                              const std::optional<std::string>& eventName, const std::string& details);

    static void TrackEvent(const std::string& eventName);
    static void TrackEvent(const std::string& eventName, const std::string& category,
                           const std::string& element, const std::string& action);
    static void TrackSetUserProperty(const std::string& pname, const std::string& value);
    static void TrackEventCount(const std::string& eventName, const std::string& category,
                                const std::string& element, const std::string& action, float value);
    static void TrackEventDuration(const std::string& eventName, const std::string& category,
                                   const std::string& element, const std::string& action, double value);

    static ProgressionStatus GetProgressionStatus(ProgressEvent progressEvent);
    // "Start", "Fail", "Complete"; empty for any other value.
    static std::string ProgressWord(ProgressEvent progressEvent);
    // Sent for levels 1 to 5 and every tenth level up to 100.
    static void LogSocialAppEvent(const std::string& progress, std::int32_t level);

    static void TrackInterstitial(AdEvent adEvent, const std::string& sdkName, const std::string& network,
                                  const std::string& placement);
    static void TrackRewarded(AdEvent adEvent, const std::string& sdkName, const std::string& network,
                              const std::string& placement);
    static void TrackBanner(AdEvent adEvent, const std::string& sdkName, const std::string& network,
                            const std::string& placement);
    static void TrackAppOpenAds(double revenue);
};
