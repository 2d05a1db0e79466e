/*
 * Plays the ending of a finished cake as a timed chain. Initialize places the icing and cream
 * above the cake and runs one tween sequence; its callback at 0.7 s hides the layers, shows the
 * cream and starts the box. Two delayed calls then finish the work: DisableCake at 1.2 s and the
 * plate's own clearing at 1.7 s. The layer list belongs to the caller and is read again by
 * DisableCake, so it must outlive that call.
 */
#include "mechanics/CakeComplete.h"

#include "board/BoardEvents.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/scene/SetActiveIfAlive.h"
#include "engine/tween/Tweens.h"
#include "rules/BoardTypes.h"

namespace {

void PlaceAtWorldHeight(const engine::Ref<engine::GameObject>& object, float x, float y, float z) {
    if (engine::GameObject* live = object.get()) {
        live->transform().SetPosition({x, y, z});
    }
}

}  // namespace

void CakeComplete::Initialize(std::int32_t stackLayersCount,
                              std::vector<engine::Ref<StackLayer>>& newStackLayers,
                              StackPosition& stackPosition, bool isLastCake) {
    if (engine::Animator* box = boxAnimator.get()) {
        // The box clip is 1.5 s long, so it takes 1 s at BOX_SPEED and the full 1.5 s for the last
        // cake.
        box->SetSpeed(isLastCake ? LAST_CAKE_BOX_SPEED : BOX_SPEED);
    }
    stackPosition.StopWobbling();
    engine().log().Info("Initialize");
    if (BoardEvents* events = BoardEvents::instance()) {
        events->PlayCakeCompleteSound();
    }
    stackLayers = &newStackLayers;
    currentStackLayersCount = stackLayersCount;

    // Used as a world y without adding the origin's y, so the cake is taken to stand at y 0.
    const float height = static_cast<float>(stackLayersCount) * CAKE_LAYER_HEIGHT;
    const glm::vec3 origin = transform().position();
    PlaceAtWorldHeight(creamWrapper, origin.x, height + 0.075f, origin.z);
    PlaceAtWorldHeight(icingTop, origin.x, height + 0.1f, origin.z);
    PlaceAtWorldHeight(icingBottom, origin.x, height + 0.05f, origin.z);

    engine::Sequence ending = engine::Tweens::NewSequence();
    if (engine::GameObject* bottom = icingBottom.get()) {
        ending.Append(engine::Tweens::Scale(bottom->transform(), 1.0f, ICING_GROW_SECONDS));
    }
    if (engine::GameObject* top = icingTop.get()) {
        ending.Insert(0.0, engine::Tweens::Scale(top->transform(), 1.0f, ICING_GROW_SECONDS));
    }
    if (engine::GameObject* bottom = icingBottom.get()) {
        // Insert takes absolute times, so a missing icing piece does not shift the slide or the
        // callback.
        ending.Insert(ICING_GROW_SECONDS,
                      engine::Tweens::MoveY(bottom->transform(), 0.0f, ICING_SLIDE_SECONDS));
    }
    // Held as a Ref because the callback runs 0.7 s later; if the plate is gone by then, the cream
    // and the box still play.
    engine::Ref<StackPosition> plate = stackPosition;
    ending.InsertCallback(ICING_GROW_SECONDS + ICING_SLIDE_SECONDS, [this, plate] {
        if (StackPosition* live = plate.get()) {
            ClearStackLayers(*live);
        }
        ActivateCream();
        InitializeBox();
    });
    ending.SetTarget(*this);
}

void CakeComplete::ClearStackLayers(StackPosition& stackPosition) {
    HideLayers();
    stackPosition.Invoke("ClearStackLayers", CLEAR_PLATE_DELAY, &StackPosition::ClearStackLayers);
}

void CakeComplete::ActivateCream() {
    engine::SetActiveIfAlive(creamWrapper, true);
    for (const auto& cream : creamAnimators) {
        if (engine::Animator* live = cream.get()) {
            live->Play(CREAM_APPEAR_STATE, engine::Animator::BASE_LAYER, 0.0);
        }
    }
}

void CakeComplete::InitializeBox() {
    if (engine::GameObject* box = pivotBox.get()) {
        const glm::vec3 scale = box->transform().localScale();
        // The body mesh is one unit high, so its y scale is its height: 5 layer heights for a cake
        // of 3 layers.
        box->transform().SetLocalScale({scale.x, BoxHeight(), scale.z});
    }
    if (engine::Animator* box = boxAnimator.get()) {
        box->Play(CAKE_COMPLETE_STATE, engine::Animator::BASE_LAYER, 0.0);
    }
    if (engine::GameObject* bow = boxBow.get()) {
        const glm::vec3 position = bow->transform().localPosition();
        bow->transform().SetLocalPosition({position.x, BoxHeight(), position.z});
    }
    // After 0.5 s the clip stands at 0.75 s at speed 1.5, or at 0.5 s at speed 1. Both fall in its
    // hold from 0.4 to 0.95 s, so the cake vanishes while the box is at full size.
    Invoke("DisableCake", DISABLE_CAKE_DELAY, &CakeComplete::DisableCake);
}

void CakeComplete::DisableCake() {
    HideLayers();
    engine::SetActiveIfAlive(icingSetup, false);
    engine::SetActiveIfAlive(creamWrapper, false);
}

void CakeComplete::HideLayers() {
    if (stackLayers == nullptr) {
        return;
    }
    for (const engine::Ref<StackLayer>& layer : *stackLayers) {
        engine::SetActiveIfAlive(layer, false);
    }
}

float CakeComplete::BoxHeight() const {
    return static_cast<float>(currentStackLayersCount + 2) * CAKE_LAYER_HEIGHT;
}
