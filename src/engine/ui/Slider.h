#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Selectable.h"
#include "engine/core/UiEvent.h"

namespace engine {

// A value between a minimum and a maximum, shown by a fill rectangle that grows from the start edge to
// the value and a handle rectangle that stands at it (both anchored in their parents, which make the
// slider's track). A finger that touches the track of an interactable slider sets the value where it
// touches and drags it along. Every change of the value, from a finger or from code, is announced, except
// through SetValueWithoutNotify.
class Slider final : public Selectable {
  public:
    Slider() = default;

    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Needs min <= max; anything else is refused with a warning. The value is clamped into the new range.
    void SetRange(float minValue, float maxValue);

    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    // The value as a fraction of the range: 0 at the minimum, 1 at the maximum (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* handle);

    UiEvent<float>& onValueChanged() { return onValueChanged_; }

  private:
    void OnPointerDown(const glm::vec2& screen) override { SetFromPointer(screen); }
    void OnPointerDrag(const glm::vec2& screen) override { SetFromPointer(screen); }

    void Set(float value, bool notify);
    float Clamped(float value) const;
    void SetFromPointer(const glm::vec2& screen);
    // The rectangle the value is read off and shown in: the fill's parent, else the handle's, else the
    // slider's own.
    RectTransform& Track() const;
    void UpdateVisuals();

    float value_ = 0.0f;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    UiEvent<float> onValueChanged_;
};

}  // namespace engine
