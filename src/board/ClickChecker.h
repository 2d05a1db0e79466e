#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "board/LiftedLayers.h"
#include "engine/audio/AudioTypes.h"
#include "engine/base/Subscription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/device/TouchTypes.h"

namespace engine {
class Transform;
}

class StackLayer;
class StackPosition;

// Turns the player's taps into moves. A first tap on a layer lifts it with the layers it carries (and, for a
// locked layer, the lower layers of its lock group); a second tap on another plate, or on any layer of
// another plate, drops them there: one move, one step of the budget. A tap on the lifted layer, on its own
// plate or on empty space puts them back. Taps are heard only while the component is enabled.
class ClickChecker final : public LiftedLayers {
  public:
    static constexpr double MOVE_DURATION = 0.1;
    // A lifted or lowered layer swells by this much on each axis, then settles back to unit scale.
    static constexpr float MOVE_SWELL = 0.05f;
    static constexpr double SWELL_DURATION = 0.1;
    static constexpr double SETTLE_DURATION = 0.05;

    // The object of the lifted layer; unset when nothing is lifted.
    engine::Ref<engine::GameObject> currentObject;
    // The layers lifted together, bottom first; empty when one layer is lifted on its own.
    std::vector<engine::Ref<StackLayer>> movingLayers;
    // One of them plays at random on a lift and on a drop onto a layer.
    std::vector<engine::AudioClipRef> popSounds;
    // How far a lift raises a layer: one layer height, taken from the gameplay settings at start.
    glm::vec3 offsetVector{0.0f};
    // True while a multi-layer move adds its layers to the target plate; plates defer their cake check then.
    bool isMoving = false;
    // Not read by the game.
    float moveDelay = 0.02f;
    // Set by the tutorial: taps on empty space and on the lifted layer itself are then ignored.
    bool isTutorial = false;

    // The tap handler. The finger is not read: the tap is where the pointer is now.
    void HandleFingerTap(const engine::Finger& finger);
    // Lifts (movingVector pointing up) or lowers one layer object, with a small swell.
    void Move(engine::Transform& movingTransform, const glm::vec3& movingVector);
    // Moves every layer of movingLayers, bottom first, onto the plate stackLayer stands on, as one step.
    engine::Routine MoveDelayed(engine::Ref<StackLayer> stackLayer);
    // The same onto the plate given.
    engine::Routine MoveDelayedStack(engine::Ref<StackPosition> stackPosition);
    bool GetStackMovingStatus() const override { return isMoving; }
    void PutBackFrom(const StackPosition& finishingPlate) override;
    bool HoldsLift() const override { return LiftedLayer() != nullptr; }
    const LayerPlate* LiftedFrom() const override;
    void SetTutorialStatus(bool status) { isTutorial = status; }

  private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleLayerTap(StackLayer& layer);
    void HandlePlateTap(StackPosition& plate);
    // A tap on a layer marked for the level's pending tutorial completes its current step, and the tap goes
    // on as any other; false when it ends here, on the lifted layer itself.
    bool AdvanceTutorial(StackLayer& layer);
    // The layer's can't-move sign and those of the other blocked layers of its plate.
    static void ShowCantMoveSigns(StackLayer& layer);
    // Lifts the group the rules core gives for a tap on the layer: the layer with what it carries (and its
    // lock group below it); false, with nothing lifted, while any of them is still moving into its place on
    // the plate.
    bool Lift(StackLayer& layer);
    // Drops the lifted layers onto the plate (a tap on throughLayer, or on the plate itself when null) and
    // counts the move; false, with nothing moved, when there is no plate to drop onto. Layers of a merge
    // under way go back down instead: the merge takes them, wherever the finger would put them.
    bool DropOnto(StackPosition* plate, StackLayer* throughLayer);
    // Some layer lifted is one of the three of a merge under way on its plate.
    bool CarriesMergingLayer();
    void PutBack();
    // When the lifted layer has been destroyed under the finger (merged away), the rest of its group goes
    // back down and nothing counts as lifted.
    void ForgetDestroyedLift();
    // A pop sound and a light haptic, after a lift and after a drop through a layer.
    void PlayFeedback();
    StackLayer* LiftedLayer() const;
    // Lifts the layer to one lift above its resting place, or lowers it into that place: a tap that comes
    // while the last lift or put-back is still moving ends at the same height as one that waits for it.
    void Raise(StackLayer& layer);
    void Lower(StackLayer& layer);
    // Moves movingLayers, bottom first, each onto the plate `plateOf` gives for it, and counts one step.
    void MoveMovingLayers(const std::function<StackPosition*()>& plateOf);
    // Tells the game through BoardEvents.
    static void CountStep();

    engine::Subscription fingerTap_;
};
