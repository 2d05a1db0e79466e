#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/audio/AudioTypes.h"
#include "framework/Singleton.h"

namespace engine {
class Transform;
}

class StackPosition;

// Where a flying key is shown on its way to a lock: a point in front of the camera, and the transform it
// travels with while the camera turns.
struct KeyFlightAnchors {
    engine::Transform* pivot = nullptr;
    glm::vec3 viewPoint{0.0f};
};

// What the board tells the game it is played in: steps counted and left, the goal reached or the budget
// spent, the sounds of taps, merges and finished cakes, a cake found for its order. The game puts one on its
// main scene; a board with none around it (as in a board of its own) plays on and tells nobody.
class BoardEvents : public Kestrel::Pattern::Singleton<BoardEvents> {
  public:
    // A move was made: one step counts against the level's budget.
    virtual void StepCounted() = 0;
    // The steps still allowed, to be shown.
    virtual void StepsLeftChanged(std::int32_t stepsLeft) = 0;
    // The last allowed step was made a moment ago: the level is lost, unless its win is already pending.
    virtual void StepsRanOut() = 0;
    // The last cake the level needs is finished.
    virtual void GoalReached() = 0;

    virtual void PlayPopSound(const engine::AudioClipRef& clip) = 0;
    virtual void PlayMergeSound() = 0;
    virtual void PlayCakeCompleteSound() = 0;

    // The cake of target `targetID` was found on a plate: returns what ticks that target's order, run when
    // the cake's icing wave goes up it.
    virtual std::function<void()> CakeFound(std::int32_t targetID) = 0;
    // The finished cake of target `targetID` has started its icing on `plate`; what follows on the screens
    // runs on that plate.
    virtual void CakeIcingStarted(StackPosition& plate, std::int32_t targetID) = 0;

    // Where keys fly through, when the game's cameras say so.
    virtual std::optional<KeyFlightAnchors> KeyFlightView() const = 0;
};
