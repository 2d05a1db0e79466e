#pragma once

#include <vector>

#include "engine/base/GeometryTypes.h"
#include "engine/core/LayoutController.h"
#include "engine/core/UiTypes.h"

namespace engine {

// Places the children of its element inside the element's rectangle less the padding, in each layout pass
// or at once with Rebuild. The children it places are the active ones with a rectangle, in hierarchy
// order; their anchors and pivots stay as they are, their anchored positions and sizes are set.
class LayoutGroup : public LayoutController {
  public:
    const UiPadding& padding() const { return padding_; }
    void SetPadding(const UiPadding& padding) { padding_ = padding; }

    // Where the children sit when they do not fill the space.
    UiAlignment childAlignment() const { return childAlignment_; }
    void SetChildAlignment(UiAlignment alignment) { childAlignment_ = alignment; }

    // Lays out this element's hierarchy now (this group, its children and every group below them), so that
    // the rectangles are right before the next frame, e.g. right after showing or hiding children.
    void Rebuild();

  protected:
    LayoutGroup() = default;

    // The element's rectangle less the padding, in its own space.
    Rect ContentArea() const;
    // `children` is never empty.
    virtual void Arrange(const std::vector<RectTransform*>& children, const Rect& content) = 0;

  private:
    void LayoutChildren() final;
    std::vector<RectTransform*> ArrangedChildren() const;

    UiPadding padding_;
    UiAlignment childAlignment_ = UiAlignment::UpperLeft;
};

}  // namespace engine
