#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/AdTypes.h"

// The publisher's settings: service keys, the three test groups and the banner. The game's copy is made
// from data/main.json (its "ads" section); every key names a local service, since nothing goes out.
struct HalcyonSDKSettings {
    std::string progressionAnalyticsGameKey = "local";
    std::string progressionAnalyticsSecretKey = "local";
    // Without it no test group is looked up and the mediation SDK is not started.
    std::string attributionToken = "local";
    // Without it the attribution service does not start the mediation SDK.
    std::string mediationAppKey = "local";

    HalcyonTestGroupSettings testGroup1Settings;
    HalcyonTestGroupSettings testGroup2Settings;
    HalcyonTestGroupSettings testGroup3Settings;
    std::int32_t editorTestGroupSettings = 1;

    BannerSize bannerSize = BannerSize::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    // The consent screen before the mediation SDK starts. This build has none, so it stays off.
    bool isCMPEnabled = false;
    // Every mediation callback in the log.
    bool detailedLogging = false;

    // The test group the local attribution service reports; none stands for a failed lookup.
    std::optional<std::int32_t> localTestGroup = 1;
};
