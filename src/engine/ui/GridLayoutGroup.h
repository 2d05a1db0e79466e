#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Puts its children in cells of one size, row by row from the top left, `spacing` apart, starting a new row
// when the columns are full. Every child takes the cell size. The block of cells is aligned in the content
// area by the child alignment.
class GridLayoutGroup final : public LayoutGroup {
  public:
    GridLayoutGroup() = default;

    const glm::vec2& cellSize() const { return cellSize_; }
    void SetCellSize(const glm::vec2& size) { cellSize_ = size; }
    const glm::vec2& spacing() const { return spacing_; }
    void SetSpacing(const glm::vec2& spacing) { spacing_ = spacing; }

    GridConstraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    // The count must be at least 1; anything else is refused with a warning.
    void SetConstraint(GridConstraint constraint, int count = 1);

    // The number of columns the grid uses for this many children.
    int ColumnCount(int childCount) const;

  private:
    void Arrange(const std::vector<RectTransform*>& children, const Rect& content) override;

    glm::vec2 cellSize_{100.0f};
    glm::vec2 spacing_{0.0f};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 1;
};

}  // namespace engine
