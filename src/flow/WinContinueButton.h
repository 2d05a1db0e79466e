#pragma once

#include "engine/audio/AudioTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class FlyingCoinsCanvas;

// The win screen's way on: the reward coins fly to the counter, and a second later the first scene starts
// loading, which brings up the next level. Its click is the Button on the same object.
class WinContinueButton final : public engine::Component {
  public:
    // On the game clock, whatever the length of the coin flight.
    static constexpr double CHANGE_LEVEL_DELAY = 1.0;

    engine::Ref<FlyingCoinsCanvas> flyingCoins;
    engine::AudioClipRef collectSound;

    // Disables the button so that a second tap does nothing, sends the coins flying with the collect sound
    // and schedules InvokeChangeLevel.
    void ButtonClicked();
    // Starts loading the first scene in place of every scene.
    void InvokeChangeLevel();
    // The game ships without a leaderboard, so this only says so in the log. Nothing calls it.
    void InvokeShowLeaderboard();

  private:
    void Awake() override;
};
