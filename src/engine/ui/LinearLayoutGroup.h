#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines its children up along one axis, `spacing` apart: left to right (horizontal) or top to bottom
// (vertical). A controlled size is set by the group: along the line the children share the space equally,
// across it they fill it; an uncontrolled size is the child's own. The block of children is aligned in the
// content area by the child alignment, and so is each child across the line.
class LinearLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }

    bool controlChildWidth() const { return controlChildWidth_; }
    bool controlChildHeight() const { return controlChildHeight_; }
    void SetControlChildSize(bool width, bool height) {
        controlChildWidth_ = width;
        controlChildHeight_ = height;
    }

  protected:
    explicit LinearLayoutGroup(UiAxis axis) : axis_(axis) {}

  private:
    void Arrange(const std::vector<RectTransform*>& children, const Rect& content) override;

    UiAxis axis_;
    float spacing_ = 0.0f;
    bool controlChildWidth_ = false;
    bool controlChildHeight_ = false;
};

}  // namespace engine
