/*
 * Works out a UI element's size and place from its parent's rectangle, and maps the element
 * between its own space, the world and the screen. Sizes are computed up the hierarchy on each
 * request, but the position is stored in the Transform and counts from anchorReference_. A change
 * of anchors, pivot or size therefore walks the subtree to move the stored positions to their new
 * references. The screen queries go through the element's root canvas and give an empty or zero
 * result without one.
 */
#include "engine/core/RectTransform.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Below this cosine between the line of sight and an element's plane the two count as parallel.
constexpr float EDGE_ON_TOLERANCE = 1e-6f;

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* own = object.GetComponent<RectTransform>()) {
        return *own;
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    if (min == anchorMin_ && max == anchorMax_) {
        return;
    }
    anchorMin_ = min;
    anchorMax_ = max;
    engine().ui().CountLayoutChange();
    ReanchorSubtree();
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
    if (pivot == pivot_) {
        return;
    }
    pivot_ = pivot;
    engine().ui().CountLayoutChange();
    // The children are affected as well: their parent space is measured from this pivot, so their
    // reference points shift with it.
    ReanchorSubtree();
}

glm::vec2 RectTransform::anchoredPosition() const {
    // Derived from the Transform, so a direct write to the local position shows up here.
    return glm::vec2(transform().localPosition()) - anchorReference_;
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    const glm::vec2 local = anchorReference_ + position;
    transform().SetLocalPosition({local, transform().localPosition().z});
}

void RectTransform::SetSizeDelta(const glm::vec2& sizeDelta) {
    if (sizeDelta == sizeDelta_) {
        return;
    }
    sizeDelta_ = sizeDelta;
    engine().ui().CountLayoutChange();
    // The children's rectangles and anchor points follow this one's size.
    ReanchorSubtree();
}

glm::vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? parent->size() : glm::vec2(0.0f);
}

glm::vec2 RectTransform::size() const {
    // With a parent 200 wide, anchors from 0.25 to 0.75 and a sizeDelta of 10, the width is 200 *
    // 0.5 + 10 = 110. Under a root's zero parent size only sizeDelta remains.
    return ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::SetSize(const glm::vec2& size) {
    SetSizeDelta(size - ParentSize() * (anchorMax_ - anchorMin_));
}

void RectTransform::SetSize(UiAxis axis, float size) {
    glm::vec2 wanted = this->size();
    wanted[axis == UiAxis::Horizontal ? 0 : 1] = size;
    SetSize(wanted);
}

Rect RectTransform::rect() const {
    const glm::vec2 extent = size();
    // The origin is the pivot: a pivot of 0.25 on a width of 100 gives x from -25 to 75.
    const glm::vec2 min = -pivot_ * extent;
    return {min.x, min.y, extent.x, extent.y};
}

void RectTransform::PlaceInParent(const Rect& area) {
    SetSize(area.size());
    if (const RectTransform* parent = parentRect()) {
        // Finds where the pivot falls in the area, then counts it from the anchors' reference. An
        // area starting at x = -50 and 40 wide, with a centred pivot, puts the pivot at -30; with
        // the reference at -100 the anchored x is 70. A root is only sized, not moved.
        SetAnchoredPosition(area.position() + pivot_ * area.size() - AnchorReference(*parent));
    }
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (parent == nullptr) {
        return nullptr;
    }
    // Sizes and positions ask for it all the way up the hierarchy, over and over: the last answer stands
    // while it is still the rectangle of the parent.
    if (RectTransform* known = parentRect_.get(); known != nullptr && &known->transform() == parent) {
        return known;
    }
    // Reached when nothing is remembered, the remembered rectangle was destroyed, or the element
    // has a new parent. A null answer is not remembered, so a parent without a rectangle is
    // searched again on each call.
    RectTransform* found = parent->gameObject().GetComponent<RectTransform>();
    parentRect_ = found;
    return found;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* node = &transform(); node != nullptr; node = node->parent()) {
        for (Canvas* candidate : node->gameObject().GetComponents<Canvas>()) {
            if (candidate->isActiveAndEnabled()) {
                // The walk goes on after a match, so a live canvas higher up replaces this one.
                found = candidate;
            }
        }
    }
    return found;
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    const Rect local = rect();
    return {transform().TransformPoint({local.x, local.y, 0.0f}),
            transform().TransformPoint({local.x, local.yMax(), 0.0f}),
            transform().TransformPoint({local.xMax(), local.yMax(), 0.0f}),
            transform().TransformPoint({local.xMax(), local.y, 0.0f})};
}

Rect RectTransform::screenRect() const {
    const Canvas* shownBy = canvas();
    if (shownBy == nullptr) {
        return {};
    }
    glm::vec2 min(0.0f);
    glm::vec2 max(0.0f);
    // The first corner sets both bounds; starting them from (0, 0) would stretch the box to the
    // screen's origin.
    bool first = true;
    for (const glm::vec3& corner : worldCorners()) {
        const glm::vec2 point = shownBy->WorldToScreenPoint(corner);
        min = first ? point : glm::min(min, point);
        max = first ? point : glm::max(max, point);
        first = false;
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

glm::vec2 RectTransform::screenCenter() const {
    const Canvas* shownBy = canvas();
    if (shownBy == nullptr) {
        return glm::vec2(0.0f);
    }
    const Rect local = rect();
    // Taken from the rectangle, since the Transform's position is the pivot, which may be off
    // centre.
    const glm::vec2 middle = local.position() + local.size() * 0.5f;
    return shownBy->WorldToScreenPoint(transform().TransformPoint({middle, 0.0f}));
}

std::optional<glm::vec2> RectTransform::ScreenToLocalPoint(const glm::vec2& screen) const {
    const Canvas* shownBy = canvas();
    if (shownBy == nullptr) {
        return std::nullopt;
    }
    const Ray sight = shownBy->ScreenPointToRay(screen);
    const glm::vec3 normal = transform().TransformDirection({0.0f, 0.0f, 1.0f});
    const float facing = glm::dot(normal, sight.direction());
    // Guards the division below, which would blow up as the line of sight nears the plane's
    // direction.
    if (std::abs(facing) < EDGE_ON_TOLERANCE) {
        return std::nullopt;
    }
    // Intersects the line of sight with the plane through the pivot. If the plane lies 10 away
    // along the normal and facing is 0.5, the ray travels 20 to reach it; a negative result means
    // the plane is behind the ray's origin.
    const float distance = glm::dot(transform().position() - sight.origin(), normal) / facing;
    if (distance < 0.0f) {
        return std::nullopt;
    }
    return glm::vec2(transform().InverseTransformPoint(sight.GetPoint(distance)));
}

glm::vec2 RectTransform::AnchorReference(const RectTransform& parent) const {
    const Rect area = parent.rect();
    // The pivot picks a point between the anchors: anchors 0 and 1 with a pivot of 0.25 give 0.25,
    // and in a parent 200 wide starting at x = -100 the reference is -50.
    const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return area.position() + area.size() * anchor;
}

void RectTransform::Reanchor() {
    const RectTransform* parent = parentRect();
    if (parent == nullptr) {
        return;
    }
    const glm::vec2 reference = AnchorReference(*parent);
    // Unchanged references are left alone, so that repeated passes never drift the position.
    if (reference == anchorReference_) {
        return;
    }
    // Must be read before the reference changes, because it is computed from it. With an anchored
    // x of 70, a reference moving from -100 to -150 takes the local x from -30 to -80.
    const glm::vec2 anchored = anchoredPosition();
    anchorReference_ = reference;
    SetAnchoredPosition(anchored);
}

// Goes on to the children even when this element's own reference stayed the same, since its size
// or pivot may have changed theirs. A child without a rectangle ends its branch: a rectangle
// directly below it is a root and takes nothing from above.
void RectTransform::ReanchorSubtree() {
    Reanchor();
    for (const Transform* child : transform().children()) {
        if (auto* childRect = child->gameObject().GetComponent<RectTransform>()) {
            childRect->ReanchorSubtree();
        }
    }
}

}  // namespace engine
