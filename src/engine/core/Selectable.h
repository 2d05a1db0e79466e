#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/UiTypes.h"
#include "engine/graphics/SpriteTypes.h"

namespace engine {

class Graphic;
class RectTransform;

// A UI control a finger can use: a button or a slider. It is pressed while a finger that touched down on
// it is still over it (while it drags, for a slider), disabled while it is not interactable or a canvas
// group above it turns interaction off, and shows its state on its target graphic by its transition.
class Selectable : public Component {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Whether a finger can use it now: interactable, on an active object, enabled, and allowed by every
    // canvas group above it.
    bool IsInteractable() const;

    UiTransition transition() const { return transition_; }
    void SetTransition(UiTransition transition);
    const UiColorTints& colors() const { return colors_; }
    void SetColors(const UiColorTints& colors);
    // The sprites a sprite swap shows in the pressed and disabled states (none keeps the image's own).
    const std::optional<Sprite>& pressedSprite() const { return pressedSprite_; }
    void SetPressedSprite(std::optional<Sprite> sprite);
    const std::optional<Sprite>& disabledSprite() const { return disabledSprite_; }
    void SetDisabledSprite(std::optional<Sprite> sprite);

    // The graphic that shows the state: the first graphic on the same object unless one is set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    UiSelectionState state() const;
    bool isPressed() const { return pressed_; }

    RectTransform& rectTransform() const;

  protected:
    Selectable() = default;

    // A finger touched down on it while it was interactable; positions are screen pixels.
    virtual void OnPointerDown(const glm::vec2& /*screen*/) {}
    // The finger that touched down on it moved (it is still down).
    virtual void OnPointerDrag(const glm::vec2& /*screen*/) {}
    // That finger left the screen; `over` tells whether it left over this control, and is false for a
    // touch the system cancelled.
    virtual void OnPointerUp(const glm::vec2& /*screen*/, bool /*over*/) {}

  private:
    friend class UiPointerTracker;
    friend class UiFrame;

    void OnDisable() override;
    void SetPressed(bool pressed);
    // Puts the current state's look on the target graphic. Changes made here show at once; those from
    // canvas groups at the next layout pass.
    void ApplyLook();
    void ClearLook(Graphic& graphic);

    bool interactable_ = true;
    UiTransition transition_ = UiTransition::ColorTint;
    UiColorTints colors_;
    std::optional<Sprite> pressedSprite_;
    std::optional<Sprite> disabledSprite_;
    Ref<Graphic> targetGraphic_;
    // Whether the look put a swapped sprite on the target, so that only ours is ever taken off.
    bool swapped_ = false;
    bool pressed_ = false;
};

}  // namespace engine
