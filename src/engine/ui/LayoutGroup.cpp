/*
 * Feeds a layout group's Arrange: a layout pass collects the active children that have a
 * rectangle, then passes them on with the padded content area.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiLayoutPass.h"

namespace engine {

void LayoutGroup::Rebuild() {
    UiLayoutPass::Run(transform());
}

Rect LayoutGroup::ContentArea() const {
    const Rect own = rectTransform().rect();
    // Only left and bottom move the origin, while both sides shrink the size: width 200 with 10
    // left and 20 right gives x + 10 and width 170.
    return {own.x + padding_.left, own.y + padding_.bottom, own.width - padding_.left - padding_.right,
            own.height - padding_.bottom - padding_.top};
}

std::vector<RectTransform*> LayoutGroup::ArrangedChildren() const {
    std::vector<RectTransform*> children;
    for (const Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) {
            continue;
        }
        if (auto* rect = child->gameObject().GetComponent<RectTransform>()) {
            children.push_back(rect);
        }
    }
    return children;
}

void LayoutGroup::LayoutChildren() {
    const std::vector<RectTransform*> children = ArrangedChildren();
    // LinearLayoutGroup divides by the number of children, so an empty list must not reach
    // Arrange.
    if (!children.empty()) {
        Arrange(children, ContentArea());
    }
}

}  // namespace engine
