/*
 * Shares the row's width among the cards and places them left to right.
 */
#include "mechanics/OrderCardRowLayout.h"

#include <algorithm>

#include "engine/core/RectTransform.h"

void OrderCardRowLayout::Arrange(const std::vector<engine::RectTransform*>& children,
                                 const engine::Rect& content) {
    const float count = static_cast<float>(children.size());
    // Four cards in a width of 1000 with spacing 20 get a share of 235, capped to 200 by default;
    // they total 860, so the first starts 70 in.
    const float share = (content.width - spacing_ * (count - 1.0f)) / count;
    const float width = std::max(0.0f, std::min(maxCardWidth_, share));
    const float total = width * count + spacing_ * (count - 1.0f);
    float left = content.x + (content.width - total) * 0.5f;
    for (engine::RectTransform* card : children) {
        card->PlaceInParent({left, content.y, width, content.height});
        left += width + spacing_;
    }
}
