#pragma once

#include <functional>
#include <string>

#include "sdk/AdTypes.h"
#include "sdk/HalcyonSDK.h"
#include "sdk/HalcyonSDKBehaviour.h"

// The game's front for full-screen ads: whether one can be shown, the interstitial cooldown, showing ads by
// placement, and failures told to the listener lists with fixed messages. It never fails to its caller.
class HalcyonSDK::Monetization final {
  public:
    // When the latest ad request reported to event analytics was made, in unscaled seconds.
    static inline double lastAdRequestTime = 0.0;

    Monetization() = delete;

    static AdListenerList<>& OnAdStart() { return HalcyonSDKBehaviour::OnAdStart; }
    static AdListenerList<>& OnAdStop() { return HalcyonSDKBehaviour::OnAdStop; }
    static AdListenerList<std::int32_t>& OnTestGroupFound() { return HalcyonSDKBehaviour::OnTestGroupFound; }
    static AdListenerList<HalcyonAdError>& OnInterstitialFailed() {
        return HalcyonSDKBehaviour::OnInterstitialFailed;
    }
    static AdListenerList<HalcyonAdError>& OnRewardedFailed() {
        return HalcyonSDKBehaviour::OnRewardedFailed;
    }

    static bool IsInterstitialAvailable();
    static bool IsRewardedVideoAvailable();
    // The instance's availability callback; none without an instance.
    static std::function<void(bool)> OnAdAvailibityStatusChanged();
    static void DisableBanners();
    static void UnlockInterstitialAds();
    static bool IsInterstitialCooldownReady();
    // Fails with "Interstitial Failed: ..." to OnInterstitialFailed: no instance, an ad showing, the
    // cooldown not over (unless `ignoreInterval`), no interstitial ready (one is then loaded).
    static void ShowInterstitial(const std::string& placementName, bool ignoreInterval);
    // `rewardedVideoResultDelegate` hears once whether the video was earned; a request that fails with
    // "Rewarded Failed: ..." to OnRewardedFailed, or meets an ad already showing, hears nothing.
    static void ShowRewardedVideo(const std::string& placementName,
                                  std::function<void(bool)> rewardedVideoResultDelegate);
    static void ResetInterstitialTime();

    // The mediation SDK's name, the source of every ad error.
    static std::string MediationName();
};
