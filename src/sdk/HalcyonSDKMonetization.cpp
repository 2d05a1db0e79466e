/*
 * Forwards the game's static ad calls to the current HalcyonSDKBehaviour instance, looked up
 * afresh on each call that needs one. Without an instance, queries answer false or an empty
 * callback, commands do nothing, and the two show calls raise an error on their listener list. A
 * show call passes its checks in order, reporting the opportunity, then the request, and only then
 * handing over to the behaviour.
 */
#include "sdk/HalcyonSDKMonetization.h"

#include "sdk/AdFlowReports.h"
#include "sdk/LocalMediation.h"

namespace {

using Monetization = HalcyonSDK::Monetization;

void FailInterstitial(const std::string& message) {
    // Without listeners, neither the message nor the mediation name is built. With them, "There is
    // an ongoing ad" arrives as "Interstitial Failed: There is an ongoing ad".
    if (!HalcyonSDKBehaviour::OnInterstitialFailed.empty()) {
        RaiseAll(HalcyonSDKBehaviour::OnInterstitialFailed,
                 HalcyonAdError("Interstitial Failed: " + message, Monetization::MediationName()));
    }
}

void FailRewarded(const std::string& message) {
    if (!HalcyonSDKBehaviour::OnRewardedFailed.empty()) {
        RaiseAll(HalcyonSDKBehaviour::OnRewardedFailed,
                 HalcyonAdError("Rewarded Failed: " + message, Monetization::MediationName()));
    }
}

// The request is being shown: told to event analytics, with its time, while the service is ready.
void ReportRequest(const char* adType, const std::string& placement, const HalcyonSDKBehaviour& behaviour) {
    // While analytics is not ready, lastAdRequestTime keeps its earlier value, although the ad is
    // still shown.
    if (HalcyonSDKBehaviour::eventAnalyticsReady) {
        AdFlowReports::Request(adType, placement);
        Monetization::lastAdRequestTime = behaviour.Now();
    }
}

}  // namespace

std::string Monetization::MediationName() {
    const HalcyonSDKBehaviour* behaviour = HalcyonSDKBehaviour::Instance();
    // Both the instance and its mediation may be absent, so failures raised before start-up still
    // carry a source name.
    const AdMediation* sdk = behaviour != nullptr ? behaviour->mediation.get() : nullptr;
    return sdk != nullptr ? sdk->Name() : LocalMediation::NAME;
}

bool Monetization::IsInterstitialAvailable() {
    const HalcyonSDKBehaviour* behaviour = HalcyonSDKBehaviour::Instance();
    return behaviour != nullptr && behaviour->IsInterstitialAvailable();
}

bool Monetization::IsRewardedVideoAvailable() {
    const HalcyonSDKBehaviour* behaviour = HalcyonSDKBehaviour::Instance();
    return behaviour != nullptr && behaviour->IsRewardedVideoAvailable();
}

std::function<void(bool)> Monetization::OnAdAvailibityStatusChanged() {
    const HalcyonSDKBehaviour* behaviour = HalcyonSDKBehaviour::Instance();
    // The result may be an empty std::function, which throws when called, so callers test it
    // first.
    return behaviour != nullptr ? behaviour->onAdAvailibityStatusChanged : nullptr;
}

void Monetization::DisableBanners() {
    if (HalcyonSDKBehaviour* behaviour = HalcyonSDKBehaviour::Instance()) {
        behaviour->DisableBanners();
    }
}

void Monetization::UnlockInterstitialAds() {
    // Goes through a static store, so it needs no instance, unlike DisableBanners.
    HalcyonSDKBehaviour::StoreInterstitialUnlocked(true);
}

bool Monetization::IsInterstitialCooldownReady() {
    const HalcyonSDKBehaviour* behaviour = HalcyonSDKBehaviour::Instance();
    return behaviour != nullptr && behaviour->IsInterstitialCooldownReady();
}

void Monetization::ShowInterstitial(const std::string& placementName, bool ignoreInterval) {
    HalcyonSDKBehaviour* behaviour = HalcyonSDKBehaviour::Instance();
    if (behaviour == nullptr) {
        FailInterstitial("HalcyonSDK is not initialized yet");
        return;
    }
    // Checked before the placement is stored, so a refused call does not overwrite the name
    // belonging to the ad on screen.
    if (behaviour->IsShowingAd()) {
        FailInterstitial("There is an ongoing ad");
        return;
    }
    // Stored ahead of the remaining checks, so a request refused by the cooldown or for lack of an
    // ad still changes the name.
    HalcyonSDKBehaviour::activeInterstitialVideoPlacementName = placementName;
    if (!ignoreInterval && !behaviour->IsInterstitialCooldownReady()) {
        FailInterstitial("Cooldown is not ready yet");
        return;
    }
    // A cooldown refusal counts as no opportunity, but a missing ad does.
    AdFlowReports::Opportunity(AdFlowReports::INTERSTITIAL, placementName);
    if (behaviour->IsInterstitialAvailable()) {
        ReportRequest(AdFlowReports::INTERSTITIAL, placementName, *behaviour);
        behaviour->ShowInterstitial();
        return;
    }
    // The load is asked for before listeners hear of the failure.
    behaviour->LoadInterstitial();
    FailInterstitial("ad is not available");
}

void Monetization::ShowRewardedVideo(const std::string& placementName,
                                     std::function<void(bool)> rewardedVideoResultDelegate) {
    HalcyonSDKBehaviour* behaviour = HalcyonSDKBehaviour::Instance();
    if (behaviour == nullptr) {
        FailRewarded("HalcyonSDK is not initialized yet");
        return;
    }
    // Rewarded videos have no cooldown, so the opportunity is reported as soon as an instance
    // exists, even if no video is available.
    AdFlowReports::Opportunity(AdFlowReports::REWARDED, placementName);
    if (!behaviour->IsRewardedVideoAvailable()) {
        FailRewarded("ad is not available");
        return;
    }
    ReportRequest(AdFlowReports::REWARDED, placementName, *behaviour);
    behaviour->ShowRewardedVideo(placementName, std::move(rewardedVideoResultDelegate));
}

void Monetization::ResetInterstitialTime() {
    if (HalcyonSDKBehaviour* behaviour = HalcyonSDKBehaviour::Instance()) {
        behaviour->ResetInterstitialTime();
    }
}
