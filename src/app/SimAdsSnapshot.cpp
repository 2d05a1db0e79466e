/*
 * Reports what the ads code says at this moment: flags from the SDK's behaviour object,
 * availability from its static calls, and the banner from the mediation object found in the
 * scenes.
 */
#include "app/SimAdsSnapshot.h"

#include "engine/core/Engine.h"
#include "sdk/HalcyonSDK.h"
#include "sdk/HalcyonSDKBehaviour.h"
#include "sdk/HalcyonSDKMonetization.h"
#include "sdk/LocalMediation.h"

namespace torte {

nlohmann::ordered_json SimAdsSnapshot::Take(engine::Engine& engine) {
    using Monetization = HalcyonSDK::Monetization;
    const HalcyonSDKBehaviour* sdk = HalcyonSDKBehaviour::Instance();
    // Stays null without an SDK object or while neither flag is set; an interstitial is named
    // first should both be set.
    nlohmann::ordered_json showing = nullptr;
    if (sdk != nullptr && sdk->isShowingInterstitial) {
        showing = "interstitial";
    } else if (sdk != nullptr && sdk->isShowingRewarded) {
        showing = "rewarded";
    }
    const LocalMediation* mediation = engine.FindObjectOfType<LocalMediation>();
    return {{"interstitialAvailable", Monetization::IsInterstitialAvailable()},
            {"rewardedAvailable", Monetization::IsRewardedVideoAvailable()},
            {"showing", std::move(showing)},
            {"cooldownReady", Monetization::IsInterstitialCooldownReady()},
            {"bannerShown", mediation != nullptr && mediation->IsBannerShown()},
            {"testGroup", HalcyonSDK::ActiveTestGroupIndex()}};
}

}  // namespace torte
