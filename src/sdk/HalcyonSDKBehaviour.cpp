/*
 * Runs the life of the ads: Awake claims the single instance, StartUp starts the services and
 * picks a test group, and the mediation SDK is started with the formats that group allows. Once
 * mediation reports its start, the formats are loaded, and its callbacks then drive the showing
 * flags, the interstitial cooldown, the listeners and the tracking reports. A rewarded video ends
 * through FinishRewarded, on a reward, on a failed show or on the timeout checked in Update. The
 * instance pointer, the readiness flag and the cooldown are class-wide, so a duplicate object must
 * not touch them.
 */
#include "sdk/HalcyonSDKBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "sdk/AdFlowReports.h"
#include "sdk/HalcyonSDK.h"
#include "sdk/HalcyonSDKMonetization.h"
#include "sdk/LocalAttribution.h"
#include "sdk/LocalEventAnalytics.h"
#include "sdk/LocalProgressionAnalytics.h"
#include "sdk/LocalSocialSdk.h"

namespace {

using Tracking = HalcyonSDK::Tracking;
using AdEvent = Tracking::AdEvent;

}  // namespace

double HalcyonSDKBehaviour::Now() const {
    return engine().time().unscaledTime();
}

std::string HalcyonSDKBehaviour::AdSource() const {
    return HalcyonSDK::Monetization::MediationName();
}

void HalcyonSDKBehaviour::Awake() {
    // A second object, for example from a scene loaded again, removes itself before it changes any
    // shared state.
    if (instance_ != nullptr && instance_ != this) {
        engine().log().Info("HalcyonSDK: Multiple instances detected, destroying self.");
        engine().Destroy(gameObject());
        return;
    }
    // Set before StartUp, because StartUp may raise OnTestGroupFound, and a listener that asks
    // HalcyonSDK for the active group goes through this pointer.
    instance_ = this;
    engine().DontDestroyOnLoad(gameObject());
    // The class-wide ad state starts afresh with the one instance of a run.
    activeInterstitialVideoPlacementName.clear();
    lastInterstitialShowTime = 0.0;
    HalcyonSDK::Monetization::lastAdRequestTime = 0.0;
    StartUp();
}

void HalcyonSDKBehaviour::StartUp() {
    eventAnalyticsReady = LocalEventAnalytics::Start();
    // The default for a run without an attribution token: FindTestGroup is then not called, the
    // index stays 1 and mediation is not started.
    activeTestGroupSettings = settings.testGroup1Settings;
    if (!bannerWhiteSpace.empty()) {
        // The quaternion is given with w first, so this is the identity rotation.
        bannerWhiteSpace.Instantiate(engine(), glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    LocalSocialSdk::Init();
    if (!settings.progressionAnalyticsGameKey.empty() && !settings.progressionAnalyticsSecretKey.empty()) {
        LocalProgressionAnalytics::Initialize(settings.progressionAnalyticsGameKey,
                                              settings.progressionAnalyticsSecretKey);
    }
    // Only a stored 1 unlocks; a missing key reads as 0 and stays locked.
    interstitialUnlocked = engine().preferences().GetInt(INTERSTITIAL_UNLOCKED_KEY, 0) == 1;
    if (!settings.attributionToken.empty()) {
        FindTestGroup();
    }
}

void HalcyonSDKBehaviour::FindTestGroup() {
    // A lookup without a result counts as group 1.
    activeTestGroupIndex = LocalAttribution::LookUpTestGroup(settings.localTestGroup).value_or(1);
    switch (activeTestGroupIndex) {
        case 2:
            activeTestGroupSettings = settings.testGroup2Settings;
            break;
        case 3:
            activeTestGroupSettings = settings.testGroup3Settings;
            break;
        default:
            // An unknown group gets the settings of group 1 but keeps its number: for 4, the
            // listeners and the custom dimension below still receive 4.
            activeTestGroupSettings = settings.testGroup1Settings;
            break;
    }
    // Raised after the settings are chosen, so that listeners reading them see those of the group
    // they are told about.
    RaiseAll(OnTestGroupFound, activeTestGroupIndex);
    LocalProgressionAnalytics::SetCustomDimension01(std::to_string(activeTestGroupIndex));
    if (settings.isCMPEnabled) {
        engine().log().Warning("HalcyonSDK: this build has no consent screen; going on without one");
    }
    ContinueAfterConsent();
}

void HalcyonSDKBehaviour::ContinueAfterConsent() {
    AdMediation* sdk = mediation.get();
    if (!activeTestGroupSettings.mediationShouldInitialize || sdk == nullptr) {
        return;
    }
    LocalAttribution::StartMediation(*sdk, settings.mediationAppKey,
                                     {.banner = activeTestGroupSettings.isBannerEnabled,
                                      .interstitial = activeTestGroupSettings.isInterstitialEnabled,
                                      .rewardedVideo = activeTestGroupSettings.isRewardedVideoEnabled,
                                      .offerwall = activeTestGroupSettings.isOfferwallEnabled});
    if (activeTestGroupSettings.isAdQualityEnabled) {
        LocalAttribution::StartAdQualityMonitor(settings.mediationAppKey);
    }
}

void HalcyonSDKBehaviour::OnEnable() {
    // A duplicate that is on its way out must not subscribe or take over as the mediation SDK's
    // listener.
    if (instance_ != this) {
        return;
    }
    applicationPause_ =
        engine().applicationPause().Subscribe([this](bool paused) { OnApplicationPause(paused); });
    AdMediation* sdk = mediation.get();
    if (sdk == nullptr) {
        return;
    }
    sdk->SetListener(this);
    if (onAdAvailibityStatusChanged) {
        sdk->SetRewardedAvailabilityListener(onAdAvailibityStatusChanged);
    }
}

void HalcyonSDKBehaviour::OnDisable() {
    // Only the pause subscription ends here; the mediation SDK keeps this object as its listener
    // until OnDestroy.
    applicationPause_.Cancel();
}

void HalcyonSDKBehaviour::OnDestroy() {
    // Without this check, the end of a duplicate would clear the pointer and the readiness flag of
    // the live instance.
    if (instance_ != this) {
        return;
    }
    instance_ = nullptr;
    eventAnalyticsReady = false;
    if (AdMediation* sdk = mediation.get()) {
        // The SDK was given this object's address, which must not be called once the object is
        // gone.
        sdk->SetListener(nullptr);
    }
}

void HalcyonSDKBehaviour::Update() {
    // Waits for a reward that may arrive after the close. The clock counts only while a video is
    // marked as showing and its result is still owed.
    if (!isShowingRewarded || !activeRewardedVideoResultDelegate) {
        return;
    }
    // With a close at 100.0 and the timeout of 5.0, the video counts as not earned in the first
    // update after 105.0. NO_END_TIME is the largest double, so the comparison stays false while
    // no close has been noted.
    if (Now() > lastRewardedVideoEndTime + HalcyonSDK::REWARDED_AD_TIMEOUT_DURATION) {
        lastRewardedVideoEndTime = NO_END_TIME;
        FinishRewarded(false);
    }
}

void HalcyonSDKBehaviour::FinishRewarded(bool isSuccess) {
    // Cleared before the callback runs; otherwise a request for the next video from inside it
    // would be turned away by IsShowingAd.
    isShowingRewarded = false;
    // Taken out before the call: the callback may ask for the next video.
    const std::function<void(bool)> result = std::move(activeRewardedVideoResultDelegate);
    activeRewardedVideoResultDelegate = nullptr;
    lastActiveImpressionData.reset();
    if (result) {
        result(isSuccess);
    }
}

bool HalcyonSDKBehaviour::IsMediationStarted() const {
    const AdMediation* sdk = mediation.get();
    return sdk != nullptr && sdk->IsStarted();
}

bool HalcyonSDKBehaviour::IsInterstitialAvailable() const {
    // IsMediationStarted comes before the last call because it also checks that the mediation SDK
    // is there at all.
    return activeTestGroupSettings.isInterstitialEnabled && !IsShowingAd() && IsMediationStarted() &&
           mediation->IsInterstitialReady();
}

bool HalcyonSDKBehaviour::IsRewardedVideoAvailable() const {
    return activeTestGroupSettings.isRewardedVideoEnabled && !IsShowingAd() && IsMediationStarted() &&
           mediation->IsRewardedVideoAvailable();
}

bool HalcyonSDKBehaviour::IsInterstitialCooldownReady() const {
    // With a cooldown of 30 and a last show at 100, this turns true just after 130. The start
    // value of 0.0 makes the first interstitial of a run wait out the cooldown too.
    return Now() > lastInterstitialShowTime + activeTestGroupSettings.interstitialCooldown;
}

void HalcyonSDKBehaviour::ResetInterstitialTime() {
    lastInterstitialShowTime = Now();
}

void HalcyonSDKBehaviour::LoadInterstitial() {
    AdMediation* sdk = mediation.get();
    if (!activeTestGroupSettings.isInterstitialEnabled || sdk == nullptr) {
        return;
    }
    sdk->LoadInterstitial();
    // Reports the request to load, not its success. The placement is the one last set as active,
    // and it is empty if none has been set since Awake.
    Tracking::TrackInterstitial(AdEvent::Load, sdk->ShortLabel(), sdk->ShortLabel(),
                                activeInterstitialVideoPlacementName);
}

void HalcyonSDKBehaviour::LoadRewardedVideo() {
    AdMediation* sdk = mediation.get();
    if (!activeTestGroupSettings.isRewardedVideoEnabled || sdk == nullptr) {
        return;
    }
    sdk->LoadRewardedVideo();
    Tracking::TrackRewarded(AdEvent::Load, sdk->ShortLabel(), sdk->ShortLabel(),
                            activeRewardedVideoPlacementName);
}

void HalcyonSDKBehaviour::LoadBanner() {
    AdMediation* sdk = mediation.get();
    if (!activeTestGroupSettings.isBannerEnabled || sdk == nullptr) {
        return;
    }
    // Unlike the other two formats, a banner is not tracked here; its Load report waits for
    // OnBannerLoaded.
    sdk->LoadBanner(settings.bannerSize, settings.bannerPosition);
    sdk->DisplayBanner();
}

void HalcyonSDKBehaviour::DisableBanners() {
    if (!IsMediationStarted() || !activeTestGroupSettings.isBannerEnabled) {
        return;
    }
    mediation->HideBanner();
    mediation->DestroyBanner();
    if (setBannerWhiteSpaceActive) {
        setBannerWhiteSpaceActive(false);
    }
}

void HalcyonSDKBehaviour::StoreInterstitialUnlocked(bool unlocked) {
    // The flag changes even without an engine, but then it is not stored and lasts only for this
    // run.
    interstitialUnlocked = unlocked;
    if (engine::Engine* current = engine::Engine::Current()) {
        current->preferences().SetInt(INTERSTITIAL_UNLOCKED_KEY, unlocked ? 1 : 0);
        current->preferences().Save();
    }
}

void HalcyonSDKBehaviour::OnApplicationPause(bool paused) {
    if (IsMediationStarted()) {
        mediation->OnApplicationPause(paused);
    }
}

void HalcyonSDKBehaviour::ShowInterstitial() {
    if (AdMediation* sdk = mediation.get()) {
        sdk->ShowInterstitial(activeInterstitialVideoPlacementName);
    }
}

void HalcyonSDKBehaviour::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> result) {
    if (IsShowingAd()) {
        return;
    }
    activeRewardedVideoPlacementName = placement;
    activeRewardedVideoResultDelegate = std::move(result);
    if (!IsRewardedVideoAvailable()) {
        // Moved out and cleared before the call, so that the callback can start another request
        // without its new delegate being wiped afterwards.
        const std::function<void(bool)> unavailable = std::move(activeRewardedVideoResultDelegate);
        activeRewardedVideoResultDelegate = nullptr;
        unavailable(false);
        return;
    }
    // Set before the SDK is called: if the show fails during that call, FinishRewarded clears the
    // flag, and setting it afterwards would mark a video that is not running.
    isShowingRewarded = true;
    // Drops the end time of an earlier video. If that one was rewarded first and closed at 100,
    // the 100 is still here, and a video shown at 200 would time out in the next Update.
    lastRewardedVideoEndTime = NO_END_TIME;
    AdMediation& sdk = *mediation.get();
    const std::string label = sdk.ShortLabel();
    sdk.ShowRewardedVideo(placement);
    // The rewarded callbacks include no successful show, so Show is reported as soon as the
    // request is made; interstitials report it from OnInterstitialShowSucceeded.
    Tracking::TrackRewarded(AdEvent::Show, label, label, placement);
}

void HalcyonSDKBehaviour::OnMediationStarted() {
    mediation->SetNetworkStateTracking(true);
    // Each load checks its own switch in the active test group, so a format that is turned off is
    // skipped here.
    LoadInterstitial();
    LoadRewardedVideo();
    LoadBanner();
}

void HalcyonSDKBehaviour::OnInterstitialOpened() {
    RaiseAll(OnAdStart);
    isShowingInterstitial = true;
    // The cooldown restarts on opening and again on closing, so after a closed ad it runs from the
    // close.
    ResetInterstitialTime();
    const std::string label = mediation->ShortLabel();
    Tracking::TrackInterstitial(AdEvent::Open, label, label, activeInterstitialVideoPlacementName);
}

void HalcyonSDKBehaviour::OnInterstitialShowSucceeded() {
    const std::string label = mediation->ShortLabel();
    Tracking::TrackInterstitial(AdEvent::Show, label, label, activeInterstitialVideoPlacementName);
}

void HalcyonSDKBehaviour::OnInterstitialClicked() {
    const std::string label = mediation->ShortLabel();
    Tracking::TrackInterstitial(AdEvent::Click, label, label, activeInterstitialVideoPlacementName);
}

void HalcyonSDKBehaviour::OnInterstitialClosed() {
    // Listeners run while the interstitial is still marked as showing, so IsShowingAd is true for
    // them.
    RaiseAll(OnAdStop);
    isShowingInterstitial = false;
    ResetInterstitialTime();
    LoadInterstitial();
    AdFlowReports::ResponseOnClose(AdFlowReports::INTERSTITIAL, activeInterstitialVideoPlacementName,
                                   lastActiveImpressionData,
                                   Now() - HalcyonSDK::Monetization::lastAdRequestTime);
    // Cleared only after the close report has used it, so that the next ad's report cannot carry
    // this impression.
    lastActiveImpressionData.reset();
    const std::string label = mediation->ShortLabel();
    Tracking::TrackInterstitial(AdEvent::Close, label, label, activeInterstitialVideoPlacementName);
}

void HalcyonSDKBehaviour::OnInterstitialShowFailed(const MediationError& error) {
    AdFlowReports::ResponseOnShowFailure(AdFlowReports::INTERSTITIAL, activeInterstitialVideoPlacementName,
                                         error.code, Now() - HalcyonSDK::Monetization::lastAdRequestTime);
    // Listeners hear only of failures that have a description; the failure report above goes out
    // either way.
    if (!error.description.empty() && !OnInterstitialFailed.empty()) {
        RaiseAll(OnInterstitialFailed,
                 HalcyonAdError("Interstitial Failed: " + error.description, AdSource()));
    }
}

void HalcyonSDKBehaviour::OnRewardedOpened() {
    RaiseAll(OnAdStart);
    isShowingRewarded = true;
    const std::string label = mediation->ShortLabel();
    Tracking::TrackRewarded(AdEvent::Open, label, label, activeRewardedVideoPlacementName);
}

void HalcyonSDKBehaviour::OnRewardedStarted() {
    ResetInterstitialTime();
    const std::string label = mediation->ShortLabel();
    // AdEvent has no value for the start of playback, so it is reported as Open; the end of
    // playback is reported as Close in the same way.
    Tracking::TrackRewarded(AdEvent::Open, label, label, activeRewardedVideoPlacementName);
}

void HalcyonSDKBehaviour::OnRewardedEnded() {
    ResetInterstitialTime();
    const std::string label = mediation->ShortLabel();
    Tracking::TrackRewarded(AdEvent::Close, label, label, activeRewardedVideoPlacementName);
}

void HalcyonSDKBehaviour::OnRewardedClicked() {
    const std::string label = mediation->ShortLabel();
    Tracking::TrackRewarded(AdEvent::Click, label, label, activeRewardedVideoPlacementName);
}

void HalcyonSDKBehaviour::OnRewardedRewarded() {
    // Stops the timeout before the result is handed out, so that Update cannot follow with a
    // failure.
    lastRewardedVideoEndTime = NO_END_TIME;
    FinishRewarded(true);
}

void HalcyonSDKBehaviour::OnRewardedClosed() {
    RaiseAll(OnAdStop);
    // Starts the timeout and leaves isShowingRewarded set, so other ads stay blocked until the
    // reward comes or the time runs out. If the reward came first, the flag is already clear and
    // Update ignores this time.
    lastRewardedVideoEndTime = Now();
    ResetInterstitialTime();
    AdFlowReports::ResponseOnClose(AdFlowReports::REWARDED, activeRewardedVideoPlacementName,
                                   lastActiveImpressionData,
                                   Now() - HalcyonSDK::Monetization::lastAdRequestTime);
    const std::string label = mediation->ShortLabel();
    Tracking::TrackRewarded(AdEvent::Close, label, label, activeRewardedVideoPlacementName);
}

void HalcyonSDKBehaviour::OnRewardedShowFailed(const MediationError& error) {
    // Pays out the owed result at once, without waiting for the timeout.
    FinishRewarded(false);
    if (!error.description.empty() && !OnRewardedFailed.empty()) {
        RaiseAll(OnRewardedFailed, HalcyonAdError("Rewarded Failed: " + error.description, AdSource()));
    }
    AdFlowReports::ResponseOnShowFailure(AdFlowReports::REWARDED, activeRewardedVideoPlacementName,
                                         error.code, Now() - HalcyonSDK::Monetization::lastAdRequestTime);
}

void HalcyonSDKBehaviour::OnBannerLoaded() {
    // The strip is switched on only once a banner has loaded, so no space is held for one that
    // never arrives; DisableBanners switches it off.
    if (setBannerWhiteSpaceActive) {
        setBannerWhiteSpaceActive(true);
    }
    const std::string label = mediation->ShortLabel();
    // Banners have no placement name of their own here, so the position name takes its place in
    // the reports.
    Tracking::TrackBanner(AdEvent::Load, label, label, BannerPositionName(settings.bannerPosition));
}

void HalcyonSDKBehaviour::OnBannerClicked() {
    const std::string label = mediation->ShortLabel();
    Tracking::TrackBanner(AdEvent::Click, label, label, BannerPositionName(settings.bannerPosition));
}

void HalcyonSDKBehaviour::OnImpressionDataReady(const std::optional<AdImpressionData>& impression) {
    // Kept even when event analytics is not ready, because the close reports use it; an empty
    // impression replaces the earlier one.
    lastActiveImpressionData = impression;
    if (impression && eventAnalyticsReady) {
        AdFlowReports::Impression(mediation->Name(), *impression);
    }
}
