#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/AdTypes.h"

// What the mediation SDK tells the one object that listens to it. Every call comes on the main thread.
class AdMediationListener {
  public:
    virtual void OnMediationStarted() = 0;

    virtual void OnInterstitialReady() = 0;
    virtual void OnInterstitialLoadFailed(const MediationError& error) = 0;
    virtual void OnInterstitialOpened() = 0;
    virtual void OnInterstitialShowSucceeded() = 0;
    virtual void OnInterstitialClicked() = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnInterstitialShowFailed(const MediationError& error) = 0;

    virtual void OnRewardedOpened() = 0;
    virtual void OnRewardedStarted() = 0;
    virtual void OnRewardedEnded() = 0;
    virtual void OnRewardedClicked() = 0;
    virtual void OnRewardedRewarded() = 0;
    virtual void OnRewardedClosed() = 0;
    virtual void OnRewardedShowFailed(const MediationError& error) = 0;

    virtual void OnBannerLoaded() = 0;
    virtual void OnBannerClicked() = 0;

    // Sent as an ad opens; no record when the SDK has none for it.
    virtual void OnImpressionDataReady(const std::optional<AdImpressionData>& impression) = 0;

  protected:
    ~AdMediationListener() = default;
};

// The ad mediation SDK as the ads front uses it: the seam where a phone build puts the real SDK. The desktop
// game and the tests use LocalMediation.
class AdMediation {
  public:
    virtual ~AdMediation() = default;

    // The SDK's name (the source of ad errors, the platform of impressions) and its short label (the SDK
    // name and network of ad reports).
    virtual std::string Name() const = 0;
    virtual std::string ShortLabel() const = 0;

    // The one listener; null for none.
    virtual void SetListener(AdMediationListener* listener) = 0;
    virtual void SetRewardedAvailabilityListener(std::function<void(bool)> listener) = 0;

    // Starts the SDK for the given ad units; OnMediationStarted follows once it runs.
    virtual void Start(const std::string& appKey, const MediationAdUnits& units) = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetNetworkStateTracking(bool tracking) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    // The banner shows as soon as it has loaded, until it is hidden or destroyed.
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};
