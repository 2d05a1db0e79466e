#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// On the win screen's continue button: an interstitial as the player moves on from a won level, from
// fromLevel on, under the interstitial cooldown, and never after a level that ran a tutorial. The next level
// loads under the ad. Its click is the Button on the same object.
class InterstitialAfterWin final : public engine::Component {
  public:
    static constexpr const char* PLACEMENT = "level_complete";

    std::int32_t fromLevel = 3;

    // Whether continuing after winning `level` asks for an interstitial.
    bool ShowsAfter(std::int32_t level) const;
    void ContinueClicked();

  private:
    void Awake() override;
};
