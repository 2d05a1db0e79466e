/*
 * Turns finger taps into moves: a tap picks up a layer or a lock group, and a later tap drops it
 * on another plate or puts it back. currentObject holds the tapped layer while something is
 * lifted; movingLayers is filled only for a group, and an empty list means a single layer.
 * HandleFingerTap sends each hit to the layer or plate handler, which use Lift, DropOnto and
 * PutBack. A single layer changes plate at once, while a group goes through a coroutine that
 * empties movingLayers when done.
 */
#include "board/ClickChecker.h"

#include <algorithm>

#include "board/BoardEvents.h"
#include "board/GameplaySettings.h"
#include "board/StackBoard.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "board/TutorialLayer.h"
#include "board/TutorialSteps.h"
#include "engine/core/Camera.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "engine/core/Transform.h"
#include "engine/curves/EaseTypes.h"
#include "engine/haptics/HapticTypes.h"
#include "engine/tween/Tweens.h"
#include "rules/MoveRules.h"

namespace {

// Where the layer rests on its plate, whatever point a lift or a put-back still under way has brought it to;
// the fallback for a layer on no plate.
glm::vec3 RestingPlace(const StackLayer& layer, const glm::vec3& fallback) {
    const StackPosition* plate = StackPosition::Of(layer);
    return plate != nullptr ? plate->RestingPointOf(layer, fallback) : fallback;
}

}  // namespace

void ClickChecker::HandleFingerTap(const engine::Finger&) {
    // This comes before any handler, so that none of them works with a lifted layer that has since
    // been destroyed.
    ForgetDestroyedLift();
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return;
    }
    const engine::Ray ray = camera->ScreenPointToRay(engine().touch().pointerPosition());
    engine::RaycastHit hit;
    if (!engine().physics().Raycast(ray, engine::Physics::UNLIMITED_DISTANCE, hit)) {
        // A tap that hits nothing puts the lifted layers back, except in the tutorial, where they
        // stay up.
        if (!isTutorial) {
            PutBack();
        }
        return;
    }
    engine::GameObject& hitObject = hit.collider->gameObject();
    if (auto* layer = hitObject.GetComponent<StackLayer>()) {
        HandleLayerTap(*layer);
    } else if (auto* plate = hitObject.GetComponent<StackPosition>()) {
        HandlePlateTap(*plate);
    }
}

// Starts two tweens side by side, one for the position and one for a short swell. The swell starts
// from the current scale but settles at exactly 1, so a move begun in mid-swell does not leave the
// layer enlarged. The sign of the vertical part also sets the outline: on for a move up, off for a
// move down.
void ClickChecker::Move(engine::Transform& movingTransform, const glm::vec3& movingVector) {
    engine::Tweens::Move(movingTransform, movingTransform.position() + movingVector, MOVE_DURATION);
    engine::Tweens::Scale(movingTransform, movingTransform.localScale() + glm::vec3(MOVE_SWELL),
                          SWELL_DURATION)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([&movingTransform] {
            engine::Tweens::Scale(movingTransform, glm::vec3(1.0f), SETTLE_DURATION)
                .SetEase(engine::Ease::InQuad);
        });
    if (auto* layer = movingTransform.gameObject().GetComponent<StackLayer>()) {
        layer->ChangeCakeOutlineStatus(movingVector.y > 0.0f);
    }
}

engine::Routine ClickChecker::MoveDelayed(engine::Ref<StackLayer> stackLayer) {
    // The tapped layer's plate is looked up when a layer is moved, not when the tap came. If the
    // tapped layer is gone by then, the lookup gives null and the group is lowered again.
    MoveMovingLayers([stackLayer] { return stackLayer ? StackPosition::Of(*stackLayer) : nullptr; });
    co_await engine::EndOfFrame{};
}

engine::Routine ClickChecker::MoveDelayedStack(engine::Ref<StackPosition> stackPosition) {
    MoveMovingLayers([stackPosition] { return stackPosition.get(); });
    co_await engine::EndOfFrame{};
}

void ClickChecker::Start() {
    const GameplaySettings* settings = GameplaySettings::instance();
    offsetVector =
        glm::vec3(0.0f, settings != nullptr ? settings->GetCakeStackHeight() : CAKE_LAYER_HEIGHT, 0.0f);
}

void ClickChecker::OnEnable() {
    // The subscription is cancelled in OnDisable, so taps are handled only while this component is
    // enabled.
    fingerTap_ = engine().touch().OnFingerTap(
        *this, [this](const engine::Finger& finger) { HandleFingerTap(finger); });
}

void ClickChecker::OnDisable() {
    fingerTap_.Cancel();
}

// The order of the checks decides what a tap means: finished layers ignore it, then the tutorial
// may swallow it, then a layer that cannot be picked shows its signs, and only then does it count
// as a put-back, a drop or a lift.
void ClickChecker::HandleLayerTap(StackLayer& layer) {
    if (layer.GetIsFinishStackStatus()) {
        return;
    }
    if (!AdvanceTutorial(layer)) {
        return;
    }
    // This holds for a layer tapped as a drop target as well as for one to be lifted.
    if (!layer.CanBePicked()) {
        ShowCantMoveSigns(layer);
        return;
    }
    if (StackLayer* lifted = LiftedLayer()) {
        if (lifted == &layer) {
            if (!isTutorial) {
                PutBack();
            }
            return;
        }
        // A tap on another layer of the plate the lift came from is no move, so it costs no step.
        if (lifted->GetStackPosition() == layer.GetStackPosition()) {
            PutBack();
            return;
        }
        if (!DropOnto(StackPosition::Of(layer), &layer)) {
            return;
        }
    } else {
        // Bees prevent a lift only. With a layer already in hand, the branch above has taken this
        // tap as a drop.
        if (layer.GetStackType() == StackLayerType::Bees) {
            return;
        }
        if (!Lift(layer)) {
            return;
        }
    }
    // Reached only after a lift or an accepted drop; the put-backs and refusals above have all
    // returned.
    PlayFeedback();
}

// Returns whether the tap may go on. Taps that do not belong to the current step pass through and
// leave the tutorial where it is.
bool ClickChecker::AdvanceTutorial(StackLayer& layer) {
    const auto* marker = layer.gameObject().GetComponent<TutorialLayer>();
    TutorialSteps* steps = TutorialSteps::instance();
    if (marker == nullptr || steps == nullptr || !steps->IsStepTap(marker->GetTutorialID())) {
        return true;
    }
    // A second tap on the layer already in hand must not use up a step, so it is dropped here.
    if (LiftedLayer() == &layer) {
        return false;
    }
    steps->ShowNextStep(marker->GetTutorialID());
    return true;
}

void ClickChecker::HandlePlateTap(StackPosition& plate) {
    StackLayer* lifted = LiftedLayer();
    if (lifted == nullptr) {
        return;
    }
    if (lifted->GetStackPosition() == &plate) {
        PutBack();
        return;
    }
    DropOnto(&plate, nullptr);
}

void ClickChecker::ShowCantMoveSigns(StackLayer& layer) {
    layer.ShowCantMoveVisuals();
    const StackPosition* plate = StackPosition::Of(layer);
    if (plate == nullptr) {
        return;
    }
    // The tapped layer has shown its sign already, so it is left out here.
    for (const engine::Ref<StackLayer>& other : plate->GetStackLayers()) {
        StackLayer* live = other.get();
        if (live != nullptr && live != &layer && !live->CanBePicked()) {
            live->ShowCantMoveVisuals();
        }
    }
}

// The rules core decides what comes up with the tapped layer. Its answer names layers by their ids
// in this one reading, so the same reading must be used to turn those ids back into layers.
// Returns false, with nothing raised, when the lift is refused or a layer is still settling.
bool ClickChecker::Lift(StackLayer& layer) {
    const StackPosition* plate = StackPosition::Of(layer);
    const StackBoard* board = plate != nullptr ? plate->level.get() : nullptr;
    // A layer on no board's plate is not in play: it can only be picked up on its own.
    const BoardReading reading = board != nullptr ? board->ReadBoardState() : BoardReading{};
    const rules::LiftGroup group =
        board != nullptr
            ? rules::Lift(reading.state, plate->stackPositionID, layer.GetStackOrder())
            : rules::LiftGroup{
                  .refusal = rules::Refusal::None, .plate = 0, .tapped = 0, .layers = {}, .single = true};
    if (!group.Lifted()) {
        return false;
    }
    if (group.single) {
        if (layer.IsSettling()) {
            return false;
        }
        currentObject = &layer.gameObject();
        Raise(layer);
        return true;
    }
    for (const std::int32_t id : group.layers) {
        movingLayers.emplace_back(reading.LayerOf(id));
    }
    // One settling layer refuses the whole group. The test runs before the first Raise, and the
    // list is emptied again because a filled movingLayers would make the next drop look like a
    // group.
    if (std::any_of(movingLayers.begin(), movingLayers.end(),
                    [](const engine::Ref<StackLayer>& moving) { return moving->IsSettling(); })) {
        movingLayers.clear();
        return false;
    }
    currentObject = &layer.gameObject();
    for (const engine::Ref<StackLayer>& moving : movingLayers) {
        Raise(*moving);
    }
    return true;
}

// Returns true once the drop is accepted; for a group, that does not mean its layers have arrived.
// throughLayer is the layer that was tapped, or null when the plate itself was.
bool ClickChecker::DropOnto(StackPosition* plate, StackLayer* throughLayer) {
    StackLayer* lifted = LiftedLayer();
    if (plate == nullptr || lifted == nullptr) {
        return false;
    }
    // A layer that is part of a merge on its plate must not leave it, so everything carried goes
    // back and no step is counted.
    if (CarriesMergingLayer()) {
        PutBack();
        return false;
    }
    if (movingLayers.empty()) {
        lifted->RemoveParentStack();
        plate->AddToStack(*lifted);
        CountStep();
    } else if (throughLayer != nullptr) {
        StartCoroutine(MoveDelayed(throughLayer));
    } else {
        StartCoroutine(MoveDelayedStack(plate));
    }
    // The lift is over here even for a group: its coroutine works from movingLayers and does not
    // need currentObject.
    currentObject.Reset();
    return true;
}

bool ClickChecker::CarriesMergingLayer() {
    const auto merging = [](const StackLayer& layer) {
        const StackPosition* plate = StackPosition::Of(layer);
        return plate != nullptr && plate->IsMerging(layer);
    };
    if (movingLayers.empty()) {
        const StackLayer* lifted = LiftedLayer();
        return lifted != nullptr && merging(*lifted);
    }
    return std::any_of(movingLayers.begin(), movingLayers.end(),
                       [&](const engine::Ref<StackLayer>& moving) { return moving && merging(*moving); });
}

void ClickChecker::PutBack() {
    if (!movingLayers.empty()) {
        for (const engine::Ref<StackLayer>& moving : movingLayers) {
            if (StackLayer* live = moving.get()) {
                Lower(*live);
            }
        }
        movingLayers.clear();
        currentObject.Reset();
    } else {
        if (StackLayer* lifted = LiftedLayer()) {
            Lower(*lifted);
        }
        currentObject.Reset();
    }
}

// Does nothing unless the lift came from this plate. Once DropOnto has let go of currentObject
// there is no lifted layer, so a group already on its way is left alone too.
void ClickChecker::PutBackFrom(const StackPosition& finishingPlate) {
    StackLayer* lifted = LiftedLayer();
    if (lifted == nullptr || lifted->GetStackPosition() != &finishingPlate) {
        return;
    }
    // A copy lets a single lifted layer go through the same loop as a group without being entered
    // in movingLayers.
    std::vector<engine::Ref<StackLayer>> lowering = movingLayers;
    if (lowering.empty()) {
        lowering.emplace_back(*lifted);
    }
    for (const engine::Ref<StackLayer>& layer : lowering) {
        if (StackLayer* live = layer.get()) {
            Lower(*live);
        }
    }
    movingLayers.clear();
    currentObject.Reset();
}

void ClickChecker::ForgetDestroyedLift() {
    // An id that is set but leads to no object means the layer was destroyed while lifted. PutBack
    // then lowers what is left of its group.
    if (!currentObject.id().IsNull() && currentObject.get() == nullptr) {
        currentObject.Reset();
        PutBack();
    }
}

void ClickChecker::PlayFeedback() {
    if (!popSounds.empty()) {
        const int pick = engine().random().Range(0, static_cast<int>(popSounds.size()));
        if (BoardEvents* events = BoardEvents::instance()) {
            events->PlayPopSound(popSounds[static_cast<std::size_t>(pick)]);
        }
    }
    engine().haptics().Play(engine::HapticType::LightImpact);
}

const LayerPlate* ClickChecker::LiftedFrom() const {
    const StackLayer* lifted = LiftedLayer();
    return lifted != nullptr ? lifted->GetStackPosition() : nullptr;
}

StackLayer* ClickChecker::LiftedLayer() const {
    engine::GameObject* lifted = currentObject.get();
    return lifted != nullptr ? lifted->GetComponent<StackLayer>() : nullptr;
}

// The target is measured from the resting place, not from where the layer is now. With rest at
// 1.0, an offset of 0.5 and the layer at 1.2 on its way down, it moves by 0.3 and ends at 1.5, not
// 1.7.
void ClickChecker::Raise(StackLayer& layer) {
    const glm::vec3 position = layer.transform().position();
    Move(layer.transform(), RestingPlace(layer, position) + offsetVector - position);
}

void ClickChecker::Lower(StackLayer& layer) {
    const glm::vec3 position = layer.transform().position();
    // A layer on no plate has no resting point and simply goes down by the offset.
    Move(layer.transform(), RestingPlace(layer, position - offsetVector) - position);
}

void ClickChecker::MoveMovingLayers(const std::function<StackPosition*()>& plateOf) {
    isMoving = true;
    // The loop runs over a copy, so it holds even if movingLayers is changed meanwhile, as
    // PutBackFrom does.
    const std::vector<engine::Ref<StackLayer>> moving = movingLayers;
    // Taken before the loop, while the first layer still belongs to the plate it came from.
    StackPosition* from = moving.empty() || !moving.front() ? nullptr : StackPosition::Of(*moving.front());
    for (const engine::Ref<StackLayer>& layer : moving) {
        StackLayer* live = layer.get();
        if (live == nullptr) {
            continue;
        }
        // Asked anew for each layer, so a plate that disappears partway sends the remaining layers
        // back down.
        StackPosition* target = plateOf();
        if (target == nullptr) {
            Lower(*live);
            continue;
        }
        live->RemoveParentStack();
        target->AddToStack(*live);
    }
    // A lock group taken from under layers it does not carry leaves them lower in the stack: their orders
    // follow, so that the next tap on one of them lifts what it carries.
    if (from != nullptr) {
        from->UpdateStack();
    }
    // The group costs one step, however many layers it has: three layers moved together still
    // count once.
    CountStep();
    isMoving = false;
    movingLayers.clear();
}

void ClickChecker::CountStep() {
    if (BoardEvents* events = BoardEvents::instance()) {
        events->StepCounted();
    }
}
