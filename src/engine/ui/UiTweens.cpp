/*
 * Builds tweens for UI components by handing Tweens::Value a getter, a setter, an end value and a
 * duration. The component is also passed as the first argument, which ties the tween to its life;
 * the lambdas hold only a reference to it, so they must not run after it is gone.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/Graphic.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"

namespace engine {

Tween UiTweens::AnchorPosition(RectTransform& rect, const glm::vec2& end, double duration) {
    return Tweens::Value<glm::vec2>(
        rect, [&rect] { return rect.anchoredPosition(); },
        [&rect](glm::vec2 position) { rect.SetAnchoredPosition(position); }, end, duration);
}

Tween UiTweens::Size(RectTransform& rect, const glm::vec2& end, double duration) {
    return Tweens::Value<glm::vec2>(
        rect, [&rect] { return rect.size(); }, [&rect](glm::vec2 size) { rect.SetSize(size); }, end,
        duration);
}

Tween UiTweens::Fade(Graphic& graphic, float endAlpha, double duration) {
    return Tweens::Value<float>(
        graphic, [&graphic] { return graphic.alpha(); }, [&graphic](float alpha) { graphic.SetAlpha(alpha); },
        endAlpha, duration);
}

Tween UiTweens::Fade(CanvasGroup& group, float endAlpha, double duration) {
    return Tweens::Value<float>(
        group, [&group] { return group.alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, endAlpha,
        duration);
}

// Writes all four channels, alpha included, so it competes with a Fade running on the same
// graphic.
Tween UiTweens::Color(Graphic& graphic, const glm::vec4& end, double duration) {
    return Tweens::Value<glm::vec4>(
        graphic, [&graphic] { return graphic.color(); },
        [&graphic](glm::vec4 color) { graphic.SetColor(color); }, end, duration);
}

Tween UiTweens::Value(Slider& slider, float end, double duration) {
    return Tweens::Value<float>(
        slider, [&slider] { return slider.value(); }, [&slider](float value) { slider.SetValue(value); }, end,
        duration);
}

}  // namespace engine
