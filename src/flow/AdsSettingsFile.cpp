/*
 * Turns the ads section of the settings into an AdsSettings, or throws at the first field that is
 * wrong. Parse goes down the tree section by section; each reader first has RequireObject check
 * the keys, then takes the fields through the Require helpers, which check type and range. The
 * path is extended with each level, so that an error names the exact field. Since the result is
 * returned only at the end, a caller never gets a half-read one.
 */
#include "flow/AdsSettingsFile.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

#include "flow/SettingsFields.h"

namespace {

using nlohmann::json;

using SettingsFields::Child;
using SettingsFields::RequireObject;

// No conversion takes place: 1 or "true" in quotes is refused.
bool RequireBool(const json& object, const std::string& path, std::string_view key) {
    const json& value = object.at(key);
    if (!value.is_boolean()) {
        throw SettingsFieldError(Child(path, key), "must be true or false");
    }
    return value.get<bool>();
}

double RequireNumber(const json& object, const std::string& path, std::string_view key, double min,
                     double max, const std::string& what) {
    const json& value = object.at(key);
    // The type test must come first, because get<double> throws the JSON library's own error on a
    // value that is not a number. Both ends of the range are allowed.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < min ||
        value.get<double>() > max) {
        throw SettingsFieldError(Child(path, key), "must be " + what);
    }
    return value.get<double>();
}

std::int32_t RequireWhole(const json& object, const std::string& path, std::string_view key, int min,
                          int max) {
    const json& value = object.at(key);
    // A number written with a decimal point, such as 3.0, is refused because the library stores it
    // as floating point. The range is checked as long long before narrowing; otherwise 4294967297
    // would wrap to 1 as a 32-bit integer and pass.
    if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > max) {
        throw SettingsFieldError(Child(path, key), "must be a whole number from " + std::to_string(min) +
                                                       " to " + std::to_string(max));
    }
    return value.get<std::int32_t>();
}

double RequireSeconds(const json& object, const std::string& path, std::string_view key) {
    // The limit in the message comes from MAX_SECONDS, so the check and its text change together.
    return RequireNumber(
        object, path, key, 0.0, AdsSettingsFile::MAX_SECONDS,
        "a number of seconds from 0 to " + std::to_string(static_cast<int>(AdsSettingsFile::MAX_SECONDS)));
}

RewardTiming RequireReward(const json& object, const std::string& path) {
    const json& value = object.at("reward");
    // Accepted spellings come from RewardTimingName, but this list and the message below are
    // written out by hand: a new timing has to be added to both. A value that is not a string
    // matches nothing and ends in the same error.
    for (const RewardTiming timing :
         {RewardTiming::BeforeClose, RewardTiming::AfterClose, RewardTiming::Never}) {
        if (value.is_string() && value.get<std::string>() == RewardTimingName(timing)) {
            return timing;
        }
    }
    throw SettingsFieldError(Child(path, "reward"), "must be \"beforeClose\", \"afterClose\" or \"never\"");
}

// Shared by interstitial and rewarded ads. The flag decides whether "reward" is a required key or
// a refused one; an interstitial gets RewardTiming::Never.
LocalAdKindSettings ReadFullScreenKind(const json& value, const std::string& path, bool rewarded) {
    if (rewarded) {
        RequireObject(value, path, {"fillRate", "loadTime", "adLength", "closeDelay", "reward"});
    } else {
        RequireObject(value, path, {"fillRate", "loadTime", "adLength", "closeDelay"});
    }
    LocalAdKindSettings kind;
    kind.fillRate = RequireNumber(value, path, "fillRate", 0.0, 1.0, "a share from 0 to 1");
    kind.loadTime = RequireSeconds(value, path, "loadTime");
    kind.adLength = RequireSeconds(value, path, "adLength");
    kind.closeDelay = RequireSeconds(value, path, "closeDelay");
    kind.reward = rewarded ? RequireReward(value, path) : RewardTiming::Never;
    return kind;
}

LocalMediationSettings ReadMediation(const json& value, const std::string& path) {
    RequireObject(value, path, {"interstitial", "rewarded", "banner"});
    LocalMediationSettings mediation;
    mediation.interstitial = ReadFullScreenKind(value.at("interstitial"), Child(path, "interstitial"), false);
    mediation.rewarded = ReadFullScreenKind(value.at("rewarded"), Child(path, "rewarded"), true);
    // The banner has no length, close delay or reward, so it is read here instead of through
    // ReadFullScreenKind.
    const std::string bannerPath = Child(path, "banner");
    const json& banner = RequireObject(value.at("banner"), bannerPath, {"fillRate", "loadTime"});
    mediation.banner.fillRate =
        RequireNumber(banner, bannerPath, "fillRate", 0.0, 1.0, "a share from 0 to 1");
    mediation.banner.loadTime = RequireSeconds(banner, bannerPath, "loadTime");
    return mediation;
}

AdPlacementSettings ReadPlacements(const json& value, const std::string& path) {
    RequireObject(value, path,
                  {"doubleCoinsOffer", "interstitialAfterWin", "interstitialFromLevel", "banner"});
    // Braced initializers are evaluated in order, so with several bad fields the first one listed
    // is reported.
    return {.doubleCoinsOffer = RequireBool(value, path, "doubleCoinsOffer"),
            .interstitialAfterWin = RequireBool(value, path, "interstitialAfterWin"),
            .interstitialFromLevel = RequireWhole(value, path, "interstitialFromLevel", 1, 1000000),
            .banner = RequireBool(value, path, "banner")};
}

}  // namespace

AdsSettings AdsSettingsFile::Parse(const json& value, const std::string& path) {
    RequireObject(value, path, {"placements", "interstitialCooldown", "testGroup", "mediation"});
    AdsSettings ads;
    ads.placements = ReadPlacements(value.at("placements"), Child(path, "placements"));
    ads.interstitialCooldown = static_cast<float>(RequireSeconds(value, path, "interstitialCooldown"));
    // The bounds match the three test groups that AdsStartup fills in. The seed that AdsStartup
    // also reads has no key in this section and is not set here.
    ads.testGroup = RequireWhole(value, path, "testGroup", 1, 3);
    ads.mediation = ReadMediation(value.at("mediation"), Child(path, "mediation"));
    return ads;
}
