/*
 * Sizes and places a stack of equal pictures inside a content area; the setters only store values,
 * which the next Arrange uses.
 */
#include "mechanics/CakeStackLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"

void CakeStackLayout::SetPictureAspect(float aspect) {
    // Arrange divides by the aspect, so zero and infinity must not get in; NaN fails the
    // comparison.
    if (aspect > 0.0f && std::isfinite(aspect)) {
        pictureAspect_ = aspect;
    }
}

void CakeStackLayout::SetStep(float step) {
    if (step > 0.0f && std::isfinite(step)) {
        step_ = step;
    }
}

void CakeStackLayout::Arrange(const std::vector<engine::RectTransform*>& children,
                              const engine::Rect& content) {
    const float count = static_cast<float>(children.size());
    // A stack of n pictures of height h stands h * (1 + step * (n - 1)) tall.
    const float heightForStack = content.height / (1.0f + step_ * (count - 1.0f));
    // For example, 3 children, step 0.5 and aspect 2 in a 200 by 100 area: the width allows height
    // 100, the stack only 50, so each is 100 by 50 with bottoms at 0, 25 and 50.
    const float height = std::max(0.0f, std::min(content.width / pictureAspect_, heightForStack));
    const float width = height * pictureAspect_;
    const float left = content.x + (content.width - width) * 0.5f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float bottom = content.y + static_cast<float>(i) * step_ * height;
        children[i]->PlaceInParent({left, bottom, width, height});
    }
}
