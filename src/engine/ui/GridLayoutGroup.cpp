/*
 * Works out a column count from the constraint or the available width, then places the children as
 * a block of equal cells, filling each row before the next. Positions are computed with y up, so
 * rows step downwards from the block's top edge.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiWarning.h"

namespace engine {
namespace {

// Slack for a row that fits exactly, so that rounding in the sizes never drops a column.
constexpr float FIT_TOLERANCE = 0.001f;

}  // namespace

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    // A refused call leaves both settings as they were. ColumnCount divides by the count, so it
    // must never be 0.
    if (count < 1) {
        WarnRefused(*this, "Grid layout", "constraint count", std::to_string(count), "it must be at least 1");
        return;
    }
    constraint_ = constraint;
    constraintCount_ = count;
}

int GridLayoutGroup::ColumnCount(int childCount) const {
    switch (constraint_) {
        case GridConstraint::FixedColumnCount:
            return constraintCount_;
        case GridConstraint::FixedRowCount:
            // Rounds up so that the rows suffice: 7 children in 3 rows need (7 + 2) / 3 = 3
            // columns.
            return std::max(1, (childCount + constraintCount_ - 1) / constraintCount_);
        case GridConstraint::Flexible:
            break;
    }
    const float pitch = cellSize_.x + spacing_.x;
    if (pitch <= 0.0f) {
        return std::max(1, childCount);
    }
    // The last column has no spacing after it, so one is added to the width. Cells of 100 spaced
    // by 10 in a width of 320 give 330 / 110 = 3.
    const float width = ContentArea().width + spacing_.x + FIT_TOLERANCE;
    return std::max(1, static_cast<int>(std::floor(width / pitch)));
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const Rect& content) {
    const int count = static_cast<int>(children.size());
    // Capped so that a part-filled single row is aligned by the columns it uses.
    const int columns = std::min(ColumnCount(count), count);
    const int rows = (count + columns - 1) / columns;
    const glm::vec2 block(
        static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x,
        static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y);
    const glm::vec2 alignment = AlignmentFraction(childAlignment());
    const float left = content.x + (content.width - block.x) * alignment.x;
    const float top = content.yMax() - (content.height - block.y) * (1.0f - alignment.y);
    for (int i = 0; i < count; ++i) {
        const auto column = static_cast<float>(i % columns);
        const auto row = static_cast<float>(i / columns);
        const float x = left + column * (cellSize_.x + spacing_.x);
        // The cell's lower edge: with top 200, height 50 and spacing 10, row 1 starts at 200 - 50
        // - 60 = 90.
        const float y = top - cellSize_.y - row * (cellSize_.y + spacing_.y);
        children[static_cast<std::size_t>(i)]->PlaceInParent({x, y, cellSize_.x, cellSize_.y});
    }
}

}  // namespace engine
