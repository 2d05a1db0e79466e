#pragma once

#include <array>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/GeometryTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/UiTypes.h"

namespace engine {

class Canvas;
class GameObject;

// The rectangle of a UI element, laid out inside its parent's rectangle. Its anchors are fractions of the
// parent's rectangle (0 to 1 on each axis); its size is the anchors' spread over the parent's size plus
// `sizeDelta`; its pivot (fractions of its own size) is the point that sits at `anchoredPosition` from the
// reference point the anchors give it. Sizes and positions are in canvas units.
//
// The element's Transform carries the result: its local x and y are the pivot's place in the parent's
// space (relative to the parent's pivot), so rotating and scaling the Transform turns and scales the
// element, and writing the Transform's local position moves the anchored position with it. The z is left
// alone. A new rectangle takes the object's local x and y as its anchored position.
//
// A rectangle whose parent object has none is a root: its size is `sizeDelta` and its Transform is its
// own. A canvas drives its root rectangle (Canvas.h).
class RectTransform final : public Component {
  public:
    static constexpr float DEFAULT_SIZE = 100.0f;

    RectTransform() = default;

    // The object's rectangle, added when it has none.
    static RectTransform& Of(GameObject& object);

    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    void SetAnchorMin(const glm::vec2& anchor) { SetAnchors(anchor, anchorMax_); }
    void SetAnchorMax(const glm::vec2& anchor) { SetAnchors(anchorMin_, anchor); }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);

    const glm::vec2& pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& pivot);

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);

    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const glm::vec2& sizeDelta);

    // The rectangle's width and height.
    glm::vec2 size() const;
    // Sets `sizeDelta` so that the size comes out as given with the current anchors.
    void SetSize(const glm::vec2& size);
    void SetSize(UiAxis axis, float size);

    // In the element's own units, relative to its pivot.
    Rect rect() const;
    // Moves and sizes the element so that its rectangle covers `area`, given in the parent's rectangle
    // space (relative to the parent's pivot), keeping its anchors and pivot. Layout controllers use it.
    void PlaceInParent(const Rect& area);

    // The parent's rectangle, or null for a root.
    RectTransform* parentRect() const;
    // The root canvas that draws this element (the outermost live canvas above it or on it), or null.
    Canvas* canvas() const;

    // Bottom left, top left, top right, bottom right, in world space. For a screen-space overlay canvas,
    // world x and y are screen pixels.
    std::array<glm::vec3, 4> worldCorners() const;
    // The smallest screen rectangle (pixels, origin at the bottom left) holding the element as its canvas
    // shows it; an empty rectangle when no canvas draws it.
    Rect screenRect() const;
    // Where the centre of the element shows on the screen, in pixels; (0, 0) when no canvas draws it.
    glm::vec2 screenCenter() const;
    // The point of the element's plane that shows at this screen pixel, in the element's own space (the
    // space of rect()); none when no canvas draws it or its plane is edge-on or behind the camera there.
    std::optional<glm::vec2> ScreenToLocalPoint(const glm::vec2& screen) const;

  private:
    friend class Canvas;
    friend class UiLayoutPass;

    // Re-places the element at its anchored position after its parent or anchors changed.
    void Reanchor();
    // Reanchor this element and every element below it.
    void ReanchorSubtree();
    glm::vec2 AnchorReference(const RectTransform& parent) const;
    glm::vec2 ParentSize() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{DEFAULT_SIZE};
    // The point in the parent's space that the anchored position counts from, as last placed.
    glm::vec2 anchorReference_{0.0f};
    mutable Ref<RectTransform> parentRect_;
};

}  // namespace engine
