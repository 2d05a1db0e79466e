#pragma once

#include <cstdint>

#include "framework/Singleton.h"

class StackLayer;

// What a tap on a layer marked for a tutorial (TutorialLayer) tells the tutorial teaching the level. The
// tutorials put one on the main scene; a board with none around it plays on untaught.
class TutorialSteps : public Kestrel::Pattern::Singleton<TutorialSteps> {
  public:
    // Whether a tap on a layer marked for tutorial `tutorialID` completes that tutorial's current step: the
    // tutorials are switched on and it is the pending tutorial of the level being played.
    virtual bool IsStepTap(std::int32_t tutorialID) const = 0;
    // Completes the current step of tutorial `tutorialID`; its next step shows a moment later.
    virtual void ShowNextStep(std::int32_t tutorialID) = 0;
    // Whether the running tutorial keeps `layer` out of play: while a tutorial runs, only the layers that its
    // steps have made tappable, and not taken out again, take taps. The board leaves the others untappable
    // where it would give a layer its taps back (a landing on its plate).
    virtual bool HoldsOff(const StackLayer& layer) const = 0;
};
