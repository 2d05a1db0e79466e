/*
 * Turns the screen's safe area into anchors, as fractions of the parent's screen rectangle, and
 * clears offset and extra size. It does nothing without a parent rectangle or while that has no
 * area, which would mean dividing by zero.
 */
#include "engine/ui/SafeAreaFitter.h"

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"

namespace engine {

void SafeAreaFitter::LayoutSelf() {
    RectTransform& rect = rectTransform();
    const RectTransform* parent = rect.parentRect();
    if (parent == nullptr) {
        return;
    }
    const Rect area = parent->screenRect();
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    const Rect& safe = engine().screen().safeArea();
    // A parent 1000 high from 0 with a safe area from 50 to 900 gives anchors 0.05 and 0.9. Using
    // min as the lower bound for max keeps the anchors from crossing when the two areas do not
    // overlap.
    const glm::vec2 min = glm::clamp((safe.position() - area.position()) / area.size(), 0.0f, 1.0f);
    const glm::vec2 max =
        glm::clamp((safe.position() + safe.size() - area.position()) / area.size(), min, glm::vec2(1.0f));
    // Each setter is called only when its value differs, so a settled element is not written again
    // in every pass.
    if (rect.anchorMin() != min || rect.anchorMax() != max) {
        rect.SetAnchors(min, max);
    }
    if (rect.sizeDelta() != glm::vec2(0.0f)) {
        rect.SetSizeDelta(glm::vec2(0.0f));
    }
    if (rect.anchoredPosition() != glm::vec2(0.0f)) {
        rect.SetAnchoredPosition(glm::vec2(0.0f));
    }
}

}  // namespace engine
