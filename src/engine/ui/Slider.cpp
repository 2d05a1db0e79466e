/*
 * Keeps a slider's value within its range and mirrors it in the anchors of the fill and the
 * handle. Values from code, from a pointer and from range changes all go through Set, which
 * clamps, stores, redraws and then notifies. Pointer positions are first turned into a fraction of
 * the track, and the same direction helpers map the fraction back to anchors, so the handle
 * follows the finger.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiWarning.h"

namespace engine {
namespace {

bool Horizontal(SliderDirection direction) {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Reversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

// The value is stored and shown before listeners run, so a listener that reads the slider sees the
// new state. The visuals are refreshed even when the value is unchanged, because a new range moves
// the fraction: 5 is halfway in 0 to 10 but a quarter of 0 to 20.
void Slider::Set(float value, bool notify) {
    const float clamped = Clamped(value);
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged_.Invoke(value_);
    }
}

float Slider::Clamped(float value) const {
    // NaN would pass through std::clamp, so it keeps the current value and counts as no change.
    if (std::isnan(value)) {
        return value_;
    }
    const float inRange = std::clamp(value, minValue_, maxValue_);
    if (!wholeNumbers_) {
        return inRange;
    }
    // Rounding can leave a range with fractional ends: in 0.5 to 3.5 the value 3.5 rounds to 4 and
    // is pulled back to 3. A range such as 0.2 to 0.8 holds no whole number (low 1, high 0), so
    // the value stays unrounded.
    const float low = std::ceil(minValue_);
    const float high = std::floor(maxValue_);
    return low <= high ? std::clamp(std::round(inRange), low, high) : inRange;
}

void Slider::SetRange(float minValue, float maxValue) {
    // The negated comparison also refuses NaN, for which every comparison is false. Ordered ends
    // are a precondition of std::clamp in Clamped.
    if (!(minValue <= maxValue) || !std::isfinite(minValue) || !std::isfinite(maxValue)) {
        WarnRefused(*this, "Slider", "range", UiNumber(minValue) + " to " + UiNumber(maxValue),
                    "it needs finite ends, the smallest no more than the largest");
        return;
    }
    minValue_ = minValue;
    maxValue_ = maxValue;
    // Brings the old value into the new range, and notifies if that changes it.
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

float Slider::normalizedValue() const {
    const float range = maxValue_ - minValue_;
    return range > 0.0f ? (value_ - minValue_) / range : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * fraction);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fillRect_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    UpdateVisuals();
}

// A part that is unset or has no parent rectangle is passed over.
RectTransform& Slider::Track() const {
    for (const RectTransform* part : {fillRect_.get(), handleRect_.get()}) {
        if (part != nullptr) {
            if (RectTransform* parent = part->parentRect()) {
                return *parent;
            }
        }
    }
    return rectTransform();
}

void Slider::SetFromPointer(const glm::vec2& screen) {
    const RectTransform& track = Track();
    const std::optional<glm::vec2> local = track.ScreenToLocalPoint(screen);
    if (!local) {
        return;
    }
    const int axis = Horizontal(direction_) ? 0 : 1;
    const Rect area = track.rect();
    const float length = area.size()[axis];
    // A track with no length has no position to read, and dividing by it would give no usable
    // fraction.
    if (length <= 0.0f) {
        return;
    }
    // A drag past either end stays at that end. A touch 30 into a track of length 120 gives 0.25,
    // or 0.75 when the direction is reversed.
    const float along = std::clamp(((*local)[axis] - area.position()[axis]) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction_) ? 1.0f - along : along);
}

void Slider::UpdateVisuals() {
    const int axis = Horizontal(direction_) ? 0 : 1;
    const float fraction = normalizedValue();
    const bool reversed = Reversed(direction_);
    // Only the anchors along the slider's axis are written; those across it keep their values. At
    // fraction 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed, and the handle stands at
    // 0.25 or 0.75.
    if (RectTransform* fill = fillRect_.get()) {
        glm::vec2 min = fill->anchorMin();
        glm::vec2 max = fill->anchorMax();
        min[axis] = reversed ? 1.0f - fraction : 0.0f;
        max[axis] = reversed ? 1.0f : fraction;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.get()) {
        glm::vec2 min = handle->anchorMin();
        glm::vec2 max = handle->anchorMax();
        min[axis] = max[axis] = reversed ? 1.0f - fraction : fraction;
        handle->SetAnchors(min, max);
    }
}

}  // namespace engine
