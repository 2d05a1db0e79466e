#pragma once

#include <algorithm>

#include "engine/ui/LayoutGroup.h"

// Lines the order cards up from left to right, `spacing` apart and centred as a block: each as tall as the
// content area and as wide as an equal share of the row, but never wider than `maxCardWidth`, so that a few
// cards keep a card's shape and many still fit.
class OrderCardRowLayout final : public engine::LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = std::max(0.0f, spacing); }
    float maxCardWidth() const { return maxCardWidth_; }
    void SetMaxCardWidth(float width) { maxCardWidth_ = std::max(0.0f, width); }

  private:
    void Arrange(const std::vector<engine::RectTransform*>& children, const engine::Rect& content) override;

    float spacing_ = 0.0f;
    float maxCardWidth_ = 200.0f;
};
