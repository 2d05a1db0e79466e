/*
 * Flattens the object trees of the canvases into lists of graphics in drawing order, and finds the
 * graphic under a screen point from those lists. Alpha, raycast blocking and the clip rectangle
 * are worked out on the way down and stored with each element, so neither drawing nor Raycast has
 * to climb the tree. The lists hold plain pointers and describe the objects as they were at the
 * last Collect.
 */
#include "engine/core/UiFrame.h"

#include <algorithm>

#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Graphic.h"
#include "engine/core/RectMask.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Selectable.h"

namespace engine {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    // Holding right and top at or above left and bottom gives areas that do not meet a size of
    // zero, not a negative one: 0 to 10 and 20 to 30 give left 20 and width 0.
    const float right = std::max(left, std::min(a.xMax(), b.xMax()));
    const float top = std::max(bottom, std::min(a.yMax(), b.yMax()));
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

void UiFrame::Collect(const std::vector<Canvas*>& canvasesInDrawOrder) {
    canvases_.clear();
    for (Canvas* canvas : canvasesInDrawOrder) {
        UiFrameCanvas& shown = canvases_.emplace_back();
        shown.canvas = canvas;
        Visit(canvas->transform(), {}, shown.elements);
    }
}

// Inherited is passed by value, so what a node changes reaches its children but not its siblings.
// A parent is added before its children, which therefore draw on top of it.
void UiFrame::Visit(Transform& node, Inherited inherited, std::vector<UiFrameElement>& out) {
    GameObject& object = node.gameObject();
    // Checking the object's own flag is enough below the canvas, since an inactive parent has
    // already ended the walk.
    if (!object.activeSelf()) {
        return;
    }
    // Groups count for the object itself, whatever order the components come in, and masks only for what
    // lies below it.
    object.ForEachComponentOf<CanvasGroup>([&inherited](const CanvasGroup& group) {
        if (group.enabled()) {
            // A group that ignores its parents starts again from alpha 1 and blocking on: with 0.5
            // inherited and 0.5 of its own the result is 0.5, otherwise 0.25. The clip rectangle
            // is kept either way.
            const bool fresh = group.ignoreParentGroups();
            inherited.alpha = (fresh ? 1.0f : inherited.alpha) * group.alpha();
            inherited.blocksRaycasts = (fresh || inherited.blocksRaycasts) && group.blocksRaycasts();
        }
    });
    object.ForEachComponentOf<Graphic>([&inherited, &out](Graphic& graphic) {
        if (graphic.enabled()) {
            out.push_back({&graphic, inherited.alpha, inherited.blocksRaycasts, inherited.clip});
        }
    });
    object.ForEachComponentOf<Selectable>([](Selectable& control) {
        if (control.enabled()) {
            control.ApplyLook();
        }
    });
    bool masks = false;
    object.ForEachComponentOf<RectMask>([&masks](const RectMask& mask) { masks = masks || mask.enabled(); });
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (masks && rect != nullptr) {
        const Rect area = rect->screenRect();
        // Nested masks can only narrow the area. This comes after the object's own graphics were
        // added, so they keep the clip from above.
        inherited.clip = inherited.clip ? Intersection(*inherited.clip, area) : area;
    }
    for (Transform* child : node.children()) {
        Visit(*child, inherited, out);
    }
}

Graphic* UiFrame::Raycast(const glm::vec2& screen) const {
    // Walks canvases and elements backwards, so the one drawn last, on top, is found first.
    for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
        for (auto element = canvas->elements.rbegin(); element != canvas->elements.rend(); ++element) {
            if (!element->graphic->raycastTarget() || !element->blocksRaycasts) {
                continue;
            }
            if (element->clip && !element->clip->Contains(screen)) {
                continue;
            }
            const RectTransform& rect = element->graphic->rectTransform();
            const std::optional<glm::vec2> local = rect.ScreenToLocalPoint(screen);
            // The test is made in the element's own space, so a turned or scaled rectangle is hit
            // by its true shape. A point that has no local position counts as a miss.
            if (local && rect.rect().Contains(*local)) {
                return element->graphic;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
