#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "flow/MainSettings.h"

// Reads the "ads" section of data/main.json; every key in it is required and no other is allowed:
//   { "placements": { "doubleCoinsOffer": true, "interstitialAfterWin": false, "interstitialFromLevel": 3,
//                     "banner": false },
//     "interstitialCooldown": 30, "testGroup": 1,
//     "mediation": { "interstitial": { "fillRate": 1, "loadTime": 1.5, "adLength": 5, "closeDelay": 3 },
//                    "rewarded": { ..., "reward": "beforeClose" | "afterClose" | "never" },
//                    "banner": { "fillRate": 1, "loadTime": 1 } } }
class AdsSettingsFile final {
  public:
    static constexpr double MAX_SECONDS = 600.0;

    AdsSettingsFile() = delete;

    // Throws SettingsFieldError naming the field under `path`.
    static AdsSettings Parse(const nlohmann::json& value, const std::string& path);
};
