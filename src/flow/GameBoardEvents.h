#pragma once

#include "board/BoardEvents.h"

// The board's events, told to the main scene's managers: steps to the level manager and the move counter,
// the goal and the spent budget to the game manager, sounds to the sound manager, finished cakes to the
// orders panel, key flights to the camera system. Each manager is looked up when its event comes.
class GameBoardEvents final : public BoardEvents {
  public:
    void StepCounted() override;
    void StepsLeftChanged(std::int32_t stepsLeft) override;
    void StepsRanOut() override;
    // The win is pending at once and carried out GameManager::WIN_DELAY later, on unscaled time.
    void GoalReached() override;

    void PlayPopSound(const engine::AudioClipRef& clip) override;
    void PlayMergeSound() override;
    void PlayCakeCompleteSound() override;

    std::function<void()> CakeFound(std::int32_t targetID) override;
    void CakeIcingStarted(StackPosition& plate, std::int32_t targetID) override;

    std::optional<KeyFlightAnchors> KeyFlightView() const override;
};
