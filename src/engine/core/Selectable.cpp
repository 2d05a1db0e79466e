/*
 * Keeps a control's look on its target graphic in step with whether it can be used and is pressed.
 * The setters for interactability, transition, colours and sprites store their value and run
 * ApplyLook, which works out the state, wipes the previous look and puts on the tint or sprite for
 * the new one. The state itself is not stored: it follows from the interactable flag, the
 * component being enabled, the canvas groups up the hierarchy and the pressed flag.
 */
#include "engine/core/Selectable.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Graphic.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ApplyLook();
}

void Selectable::SetTransition(UiTransition transition) {
    transition_ = transition;
    ApplyLook();
}

void Selectable::SetColors(const UiColorTints& colors) {
    colors_ = colors;
    ApplyLook();
}

void Selectable::SetPressedSprite(std::optional<Sprite> sprite) {
    pressedSprite_ = std::move(sprite);
    ApplyLook();
}

void Selectable::SetDisabledSprite(std::optional<Sprite> sprite) {
    disabledSprite_ = std::move(sprite);
    ApplyLook();
}

void Selectable::SetPressed(bool pressed) {
    if (pressed != pressed_) {
        pressed_ = pressed;
        ApplyLook();
    }
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) {
        return false;
    }
    // The nearest object's groups are asked first. A group that turns interaction off blocks the
    // control even if it also ignores its parents, because that test comes first; an interactable
    // one that ignores its parents ends the walk.
    for (const Transform* node = &transform(); node != nullptr; node = node->parent()) {
        for (const CanvasGroup* group : node->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            if (!group->interactable()) {
                return false;
            }
            if (group->ignoreParentGroups()) {
                return true;
            }
        }
    }
    return true;
}

Graphic* Selectable::targetGraphic() const {
    if (targetGraphic_) {
        return targetGraphic_.get();
    }
    return gameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Cleared while targetGraphic() still finds the old graphic; otherwise its tint or swapped
    // sprite would stay behind.
    if (Graphic* previous = targetGraphic(); previous != nullptr && previous != graphic) {
        ClearLook(*previous);
    }
    targetGraphic_ = graphic;
}

UiSelectionState Selectable::state() const {
    // Disabled wins over pressed, so a control whose group turns interaction off during a press
    // reports Disabled.
    if (!IsInteractable()) {
        return UiSelectionState::Disabled;
    }
    return pressed_ ? UiSelectionState::Pressed : UiSelectionState::Normal;
}

RectTransform& Selectable::rectTransform() const {
    return RectTransform::Of(gameObject());
}

// Keeps a press from lasting until the control is enabled again.
void Selectable::OnDisable() {
    SetPressed(false);
}

void Selectable::ClearLook(Graphic& graphic) {
    graphic.tint_ = glm::vec4(1.0f);
    if (swapped_) {
        if (auto* image = dynamic_cast<UiImage*>(&graphic)) {
            image->SetOverrideSprite(std::nullopt);
        }
        swapped_ = false;
    }
}

void Selectable::ApplyLook() {
    Graphic* graphic = targetGraphic();
    if (graphic == nullptr) {
        return;
    }
    const UiSelectionState shown = state();
    // Clearing first is what removes a swapped sprite on the way back to normal, where nothing new
    // is set, and what removes an old tint after a change of transition.
    ClearLook(*graphic);
    if (transition_ == UiTransition::ColorTint) {
        graphic->tint_ = shown == UiSelectionState::Pressed    ? colors_.pressed
                         : shown == UiSelectionState::Disabled ? colors_.disabled
                                                               : colors_.normal;
        return;
    }
    auto* image = dynamic_cast<UiImage*>(graphic);
    if (transition_ != UiTransition::SpriteSwap || image == nullptr) {
        return;
    }
    const std::optional<Sprite>* swap = shown == UiSelectionState::Pressed    ? &pressedSprite_
                                        : shown == UiSelectionState::Disabled ? &disabledSprite_
                                                                              : nullptr;
    if (swap != nullptr && swap->has_value()) {
        image->SetOverrideSprite(*swap);
        swapped_ = true;
    }
}

}  // namespace engine
