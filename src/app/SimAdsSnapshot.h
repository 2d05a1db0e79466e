#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace torte {

// The ads part of a `torte sim` snapshot: {"interstitialAvailable", "rewardedAvailable", "showing" (null,
// "interstitial" or "rewarded"), "cooldownReady", "bannerShown", "testGroup"}.
class SimAdsSnapshot final {
  public:
    SimAdsSnapshot() = delete;

    static nlohmann::ordered_json Take(engine::Engine& engine);
};

}  // namespace torte
