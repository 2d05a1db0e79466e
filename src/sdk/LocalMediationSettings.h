#pragma once

#include <cstdint>

// When a rewarded house card grants its reward.
enum class RewardTiming { BeforeClose, AfterClose, Never };

const char* RewardTimingName(RewardTiming timing);

// How the local mediation SDK fills and plays one kind of ad. Times are in seconds of unscaled time.
struct LocalAdKindSettings {
    // The share of loads that get an ad, 0 to 1.
    double fillRate = 1.0;
    // From the load request to the answer.
    double loadTime = 1.5;
    // How long the card counts down; a rewarded card that runs to the end has been watched.
    double adLength = 5.0;
    // From the opening to the close button.
    double closeDelay = 5.0;
    // Rewarded cards only.
    RewardTiming reward = RewardTiming::BeforeClose;
};

// The local mediation SDK: house cards of the game's own for interstitials and rewarded videos, and a
// house banner. No network.
struct LocalMediationSettings {
    LocalAdKindSettings interstitial{.fillRate = 1.0, .loadTime = 1.5, .adLength = 5.0, .closeDelay = 3.0};
    LocalAdKindSettings rewarded{.fillRate = 1.0, .loadTime = 1.5, .adLength = 6.0, .closeDelay = 6.0};
    LocalAdKindSettings banner{.fillRate = 1.0, .loadTime = 1.0, .adLength = 0.0, .closeDelay = 0.0};
    // With RewardTiming::AfterClose, how long after the close the reward arrives.
    static constexpr double REWARD_AFTER_CLOSE_DELAY = 1.0;
    // A rewarded video that found no fill is asked for again this much later, as such SDKs do by themselves.
    static constexpr double REWARDED_RETRY_DELAY = 10.0;
};
