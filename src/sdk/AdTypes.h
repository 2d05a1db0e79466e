#pragma once

#include <string>
#include <utility>

// The ad switches of one test group: what the mediation SDK is started with and what the ads front allows.
struct HalcyonTestGroupSettings {
    bool mediationShouldInitialize = true;
    bool isAdQualityEnabled = false;
    bool isBannerEnabled = false;
    bool isAdaptiveBannerEnabled = false;
    bool isInterstitialEnabled = true;
    // Seconds between interstitials.
    float interstitialCooldown = 30.0f;
    bool isRewardedVideoEnabled = true;
    bool isOfferwallEnabled = false;
};

// A failure of the ads front, handed to the failure listeners.
class HalcyonAdError {
  public:
    HalcyonAdError(std::string errorMessage, std::string adSource)
        : message(std::move(errorMessage)), source(std::move(adSource)) {}

    const std::string& GetErrorMessage() const { return message; }
    const std::string& GetAdSource() const { return source; }
    // "SOURCE: MESSAGE".
    std::string ToString() const { return source + ": " + message; }

    std::string message;
    std::string source;
};

// The banner sizes and places the mediation SDK offers.
enum class BannerSize { Banner, Large, Rectangle, Smart };
enum class BannerPosition { Top, Bottom };

const char* BannerPositionName(BannerPosition position);

// What the mediation SDK reports of one shown ad.
struct AdImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string adFormat;
    // In US dollars.
    double revenue = 0.0;
};

// A load or show failure reported by the mediation SDK.
struct MediationError {
    int code = 0;
    std::string description;
};

// The ad kinds the mediation SDK is started for.
struct MediationAdUnits {
    bool banner = false;
    bool interstitial = false;
    bool rewardedVideo = false;
    bool offerwall = false;
};
