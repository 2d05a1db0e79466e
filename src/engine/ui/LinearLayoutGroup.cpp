/*
 * Places a group's children one after another along its axis. A first pass fixes each child's size
 * and adds up the length of the whole line; a second walks a pen along the line from the aligned
 * start and places each child. One routine serves both axes by indexing vectors with 0 for x and 1
 * for y.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/RectTransform.h"

namespace engine {

void LinearLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const Rect& content) {
    const bool horizontal = axis_ == UiAxis::Horizontal;
    const int along = horizontal ? 0 : 1;
    const int across = 1 - along;
    const bool controlAlong = horizontal ? controlChildWidth_ : controlChildHeight_;
    const bool controlAcross = horizontal ? controlChildHeight_ : controlChildWidth_;
    const float count = static_cast<float>(children.size());
    const glm::vec2 space = content.size();
    // Gaps come off before the split: 320 wide with spacing 10 and 3 children gives (320 - 20) / 3
    // = 100 each. When the gaps alone exceed the space, the share stops at 0 instead of turning
    // negative.
    const float share = std::max(0.0f, (space[along] - spacing_ * (count - 1.0f)) / count);

    std::vector<glm::vec2> sizes;
    float total = spacing_ * (count - 1.0f);
    for (const RectTransform* child : children) {
        glm::vec2 size = child->size();
        if (controlAlong) {
            size[along] = share;
        }
        if (controlAcross) {
            size[across] = space[across];
        }
        total += size[along];
        sizes.push_back(size);
    }

    const glm::vec2 alignment = AlignmentFraction(childAlignment());
    // Horizontal lines run from the left edge, vertical ones from the top edge.
    const float freeAlong = space[along] - total;
    // The pen is the left edge of the next child in a row, but the top edge in a column, where y
    // falls; hence the corner below is pen - size.y. If the children are longer than the space,
    // freeAlong is negative and the line overflows according to the alignment.
    float pen =
        horizontal ? content.x + freeAlong * alignment.x : content.yMax() - freeAlong * (1.0f - alignment.y);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 size = sizes[i];
        glm::vec2 corner;
        if (horizontal) {
            corner = {pen, content.y + (space.y - size.y) * alignment.y};
            pen += size.x + spacing_;
        } else {
            corner = {content.x + (space.x - size.x) * alignment.x, pen - size.y};
            pen -= size.y + spacing_;
        }
        children[i]->PlaceInParent({corner.x, corner.y, size.x, size.y});
    }
}

}  // namespace engine
