#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/core/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "sdk/AdMediation.h"
#include "sdk/AdTypes.h"
#include "sdk/HalcyonSDKSettings.h"
#include "sdk/LiveInterface.h"

// Listeners of one ads-front notification, raised in the order they were added. The game reads and
// replaces the lists through HalcyonSDK::Monetization.
template <class... Args>
using AdListenerList = std::vector<std::function<void(Args...)>>;

template <class... Args>
void RaiseAll(const AdListenerList<Args...>& listeners, const Args&... args) {
    // A copy: a listener may change the list.
    const AdListenerList<Args...> current = listeners;
    for (const auto& listener : current) {
        if (listener) {
            listener(args...);
        }
    }
}

// The publisher's SDK behaviour: the one scene-independent component that owns the ad state, starts the
// services and the mediation SDK, and hears the mediation SDK's callbacks. The game talks to it through
// HalcyonSDK::Monetization and HalcyonSDK::Tracking. "Now" is always the engine's unscaled time.
class HalcyonSDKBehaviour final : public engine::Component, private AdMediationListener {
  public:
    // The name of the object the initializer creates for it.
    static constexpr const char* OBJECT_NAME = "HalcyonSDK";
    static constexpr const char* INTERSTITIAL_UNLOCKED_KEY = "HalcyonSDK_InterstitialUnlocked";
    static constexpr double NO_END_TIME = std::numeric_limits<double>::max();

    // The live instance; null before start-up and once it is gone.
    static HalcyonSDKBehaviour* Instance() { return instance_; }

    // Whether the event analytics service has finished its start-up; its reports are skipped, not queued,
    // until then. It goes back to false when the instance goes.
    static inline bool eventAnalyticsReady = false;
    static inline AdListenerList<> OnAdStart;
    static inline AdListenerList<> OnAdStop;
    static inline AdListenerList<std::int32_t> OnTestGroupFound;
    static inline AdListenerList<HalcyonAdError> OnInterstitialFailed;
    static inline AdListenerList<HalcyonAdError> OnRewardedFailed;
    static inline std::string activeInterstitialVideoPlacementName;
    // Start of the interstitial cooldown, in unscaled seconds.
    static inline double lastInterstitialShowTime = 0.0;
    static inline bool interstitialUnlocked = false;

    // Set before the object is activated: the publisher's settings, the mediation SDK, and the banner's
    // white space (the object made at start-up, and the switch of its strip).
    HalcyonSDKSettings settings;
    LiveInterface<AdMediation> mediation;
    engine::ObjectTemplate bannerWhiteSpace;
    std::function<void(bool)> setBannerWhiteSpaceActive;
    // Handed to the mediation SDK as its rewarded-video availability listener when the behaviour is enabled.
    std::function<void(bool)> onAdAvailibityStatusChanged;

    std::int32_t activeTestGroupIndex = 1;
    HalcyonTestGroupSettings activeTestGroupSettings;
    bool isShowingInterstitial = false;
    bool isShowingRewarded = false;
    std::string activeRewardedVideoPlacementName;
    double lastRewardedVideoEndTime = NO_END_TIME;
    std::function<void(bool)> activeRewardedVideoResultDelegate;
    std::optional<AdImpressionData> lastActiveImpressionData;

    bool IsInterstitialAvailable() const;
    bool IsRewardedVideoAvailable() const;
    bool IsShowingAd() const { return isShowingInterstitial || isShowingRewarded; }
    bool IsMediationStarted() const;
    bool IsInterstitialCooldownReady() const;
    // Restarts the interstitial cooldown.
    void ResetInterstitialTime();

    void ShowInterstitial();
    // Shows a rewarded video for `placement`; `result` hears exactly once whether it was earned, unless an
    // ad is showing already, when nothing happens at all.
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> result);
    // Loads what the active test group allows: interstitial, rewarded video, banner.
    void LoadInterstitial();
    void LoadRewardedVideo();
    void LoadBanner();
    // Hides and destroys the banner and takes its white space away, when banners run.
    void DisableBanners();
    // Sets interstitialUnlocked and stores it (1 unlocked, 0 locked) in the preference store.
    static void StoreInterstitialUnlocked(bool unlocked);
    void LockInterstitialAds() { StoreInterstitialUnlocked(false); }
    // The application went to the background or came back (heard from the engine while the behaviour is
    // enabled); forwarded to the mediation SDK once it has started.
    void OnApplicationPause(bool paused);

    double Now() const;

  private:
    static inline HalcyonSDKBehaviour* instance_ = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void StartUp();
    void FindTestGroup();
    void ContinueAfterConsent();
    void FinishRewarded(bool isSuccess);
    std::string AdSource() const;

    void OnMediationStarted() override;
    void OnInterstitialReady() override {}
    void OnInterstitialLoadFailed(const MediationError&) override {}
    void OnInterstitialOpened() override;
    void OnInterstitialShowSucceeded() override;
    void OnInterstitialClicked() override;
    void OnInterstitialClosed() override;
    void OnInterstitialShowFailed(const MediationError& error) override;
    void OnRewardedOpened() override;
    void OnRewardedStarted() override;
    void OnRewardedEnded() override;
    void OnRewardedClicked() override;
    void OnRewardedRewarded() override;
    void OnRewardedClosed() override;
    void OnRewardedShowFailed(const MediationError& error) override;
    void OnBannerLoaded() override;
    void OnBannerClicked() override;
    void OnImpressionDataReady(const std::optional<AdImpressionData>& impression) override;

    engine::Subscription applicationPause_;
};
