#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/AnalyticsRecordFile.h"
#include "sdk/HalcyonSDKBehaviour.h"
#include "sdk/HalcyonSDKMonetization.h"
#include "sdk/LocalMediation.h"
#include "support/EngineTest.h"

namespace sdk_testing {

// Instant house ads that can be closed at once: a test sets the lengths and the reward it needs.
inline LocalMediationSettings InstantAds() {
    LocalMediationSettings ads;
    ads.interstitial = {.fillRate = 1.0, .loadTime = 0.0, .adLength = 1.0, .closeDelay = 0.0};
    ads.rewarded = {.fillRate = 1.0,
                    .loadTime = 0.0,
                    .adLength = 1.0,
                    .closeDelay = 1.0,
                    .reward = RewardTiming::BeforeClose};
    return ads;
}

// The SDK behaviour with the local mediation SDK on a headless engine, as the game's initializer wires them,
// without the house cards on screen.
class AdsTest : public engine::testing::EngineTest {
  protected:
    using Monetization = HalcyonSDK::Monetization;
    static constexpr double START_FRAME_SECONDS = 0.25;

    ~AdsTest() override {
        for (auto* list :
             {&HalcyonSDKBehaviour::OnInterstitialFailed, &HalcyonSDKBehaviour::OnRewardedFailed}) {
            list->clear();
        }
        HalcyonSDKBehaviour::OnAdStart.clear();
        HalcyonSDKBehaviour::OnAdStop.clear();
        HalcyonSDKBehaviour::OnTestGroupFound.clear();
    }

    // Creates the SDK as the game's initializer does: it wakes and asks the mediation SDK to start, which
    // it does with the next frame.
    HalcyonSDKBehaviour& CreateSdk(const LocalMediationSettings& ads = InstantAds(),
                                   HalcyonSDKSettings settings = {}) {
        engine::GameObject& root = Create(HalcyonSDKBehaviour::OBJECT_NAME);
        root.SetActive(false);
        mediation = &root.AddComponent<LocalMediation>();
        mediation->Configure(ads, engine::Engine::DEFAULT_RANDOM_SEED);
        auto& sdk = root.AddComponent<HalcyonSDKBehaviour>();
        sdk.settings = std::move(settings);
        sdk.mediation = *mediation;
        root.SetActive(true);
        return sdk;
    }

    // Creates the SDK and plays until the mediation SDK has started and its first loads have answered.
    HalcyonSDKBehaviour& StartSdk(const LocalMediationSettings& ads = InstantAds(),
                                  HalcyonSDKSettings settings = {}) {
        HalcyonSDKBehaviour& sdk = CreateSdk(ads, std::move(settings));
        // Steps that binary fractions hold exactly, so that a test can land the clock on whole seconds.
        for (int frame = 0; frame < 3; ++frame) {
            engine.Step(START_FRAME_SECONDS);
        }
        return sdk;
    }

    // Failure messages heard by the two failure listener lists, in order.
    void ListenToFailures() {
        HalcyonSDKBehaviour::OnInterstitialFailed = {
            [this](const HalcyonAdError& error) { failures.push_back(error.ToString()); }};
        HalcyonSDKBehaviour::OnRewardedFailed = {
            [this](const HalcyonAdError& error) { failures.push_back(error.ToString()); }};
    }

    // Steps one frame that lands the unscaled clock on `time`.
    void StepTo(double time) { engine.Step(time - engine.time().unscaledTime()); }

    // The event analytics records, in order.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        std::ifstream in(AnalyticsRecordFile::Path());
        for (std::string line; std::getline(in, line);) {
            nlohmann::json record = nlohmann::json::parse(line);
            if (record["service"] == "eventAnalytics" && record.contains("event")) {
                events.push_back(std::move(record));
            }
        }
        return events;
    }

    static std::vector<std::string> ParameterNames(const nlohmann::json& event) {
        std::vector<std::string> names;
        for (const nlohmann::json& parameter : event["parameters"]) {
            names.push_back(parameter["name"]);
        }
        return names;
    }

    LocalMediation* mediation = nullptr;
    std::vector<std::string> failures;
};

}  // namespace sdk_testing
