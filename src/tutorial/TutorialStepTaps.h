#pragma once

#include "board/TutorialSteps.h"

// The board's taps on marked layers, led to the tutorial that teaches the level being played. A marker
// moves on only the tutorial that the level runs; a marker of another tutorial is inert.
class TutorialStepTaps final : public TutorialSteps {
  public:
    bool IsStepTap(std::int32_t tutorialID) const override;
    void ShowNextStep(std::int32_t tutorialID) override;
    bool HoldsOff(const StackLayer& layer) const override;
};
