#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;

// Tweens of UI values, made like any getter/setter tween (Tweens::Value): they read the start value when
// they start, land exactly on the end value, and are dropped when the component they write is destroyed.
class UiTweens {
  public:
    UiTweens() = delete;

    static Tween AnchorPosition(RectTransform& rect, const glm::vec2& end, double duration);
    // The rectangle's size, keeping its anchors.
    static Tween Size(RectTransform& rect, const glm::vec2& end, double duration);
    // The graphic's colour alpha.
    static Tween Fade(Graphic& graphic, float endAlpha, double duration);
    static Tween Fade(CanvasGroup& group, float endAlpha, double duration);
    static Tween Color(Graphic& graphic, const glm::vec4& end, double duration);
    // Goes through SetValue, so the slider announces every step.
    static Tween Value(Slider& slider, float end, double duration);
};

}  // namespace engine
