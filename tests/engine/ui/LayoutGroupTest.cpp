/*
 * Checks where the horizontal, vertical and grid layout groups put their children, by comparing
 * rectangles with ones worked out by hand. The fixture makes a canvas with one group on it; a test
 * fills children, adds a layout component to the group, steps a frame so that the layout runs, and
 * hands ExpectPlaced the rectangles wanted, in the order the children were added. Changed settings
 * are read back after the next frame, or at once after Rebuild.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/UiTestKit.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::testing {
namespace {

::testing::AssertionResult SameRect(const Rect& actual, const Rect& expected) {
    // Some expected values are thirds rounded to three decimals, such as 196.667, so an exact
    // comparison would fail.
    constexpr float tolerance = 0.01f;
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.width - expected.width) <= tolerance &&
        std::abs(actual.height - expected.height) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height
           << "), wanted (" << expected.x << ", " << expected.y << ", " << expected.width << ", "
           << expected.height << ")";
}

// A 400 x 300 group with its pivot at its bottom left, so that its children's rectangles read from there.
class LayoutGroupTest : public UiTest {
  protected:
    LayoutGroupTest() : canvas(AddCanvas()) {
        group = &AddElement("Group", canvas.gameObject(), {.pivot = {0.0f, 0.0f}, .size = {400.0f, 300.0f}});
    }

    // Children with different anchors and pivots, which the groups must keep.
    void AddChildren() {
        children.push_back(&AddElement("First", group->gameObject(), {.size = {100.0f, 50.0f}}));
        // Anchored to the group's upper left with its pivot at its own bottom right, so a group
        // that placed the pivot instead of the edges would be 60 off across.
        children.push_back(
            &AddElement("Second", group->gameObject(),
                        {{0.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {60.0f, 80.0f}}));
        RectTransform& stretched = AddElement("Third", group->gameObject(), {{0.0f, 0.0f}, {1.0f, 1.0f}});
        // Between stretched anchors the size is the parent's plus sizeDelta, so 40 x 40 here means
        // a sizeDelta of -360 x -260; SetSize takes the final size instead.
        stretched.SetSize({40.0f, 40.0f});
        children.push_back(&stretched);
        // Inactive and not put in children: a group that still counted it would shift the others
        // by its 500 units.
        AddElement("Hidden", group->gameObject(), {.size = {500.0f, 500.0f}}).gameObject().SetActive(false);
    }

    // A child's rectangle in the group's space (from its bottom left).
    static Rect InGroup(const RectTransform& child) {
        // rect() is measured from the child's own pivot, and localPosition puts that pivot in the
        // group's space. Second, with its pivot on its right edge, has own.x = -60; with the pivot
        // at 175 its left edge is at 115.
        const Rect own = child.rect();
        const glm::vec3 pivot = child.transform().localPosition();
        return {pivot.x + own.x, pivot.y + own.y, own.width, own.height};
    }

    void ExpectPlaced(const std::vector<Rect>& expected) {
        // A failed assertion leaves only this helper, before children[i] could run past the end;
        // the calling test goes on.
        ASSERT_EQ(children.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(SameRect(InGroup(*children[i]), expected[i])) << children[i]->gameObject().name();
        }
    }

    Canvas& canvas;
    RectTransform* group = nullptr;
    // Not owned; the order matches the expected rectangles index by index.
    std::vector<RectTransform*> children;
};

// One setting of a line group and the rectangles it should give; controlSize is applied to width
// and height alike.
struct LineCase {
    std::string name;
    UiAlignment alignment;
    bool controlSize;
    std::vector<Rect> placed;
};

// 160 of the width is left over, so the centred line starts at 10 + 80 = 90 and the right-hand one
// at 10 + 160 = 170. Upwards each child is aligned by itself: First, 50 tall in 230, is centred at
// 40 + 90 = 130. Controlled children share the width less two gaps, (370 - 10) / 3 = 120, and take
// the full height.
TEST_F(LayoutGroupTest, HorizontalGroupLinesChildrenUpInsideThePaddingAtTheSpacing) {
    AddChildren();
    auto& line = group->gameObject().AddComponent<HorizontalLayoutGroup>();
    line.SetPadding({.left = 10.0f, .right = 20.0f, .top = 30.0f, .bottom = 40.0f});
    line.SetSpacing(5.0f);
    // The content area runs from (10, 40) to (380, 270); the children take 210 of its 370 across.
    const std::vector<LineCase> cases = {
        {"upper left",
         UiAlignment::UpperLeft,
         false,
         {{10, 220, 100, 50}, {115, 190, 60, 80}, {180, 230, 40, 40}}},
        {"middle centre",
         UiAlignment::MiddleCenter,
         false,
         {{90, 130, 100, 50}, {195, 115, 60, 80}, {260, 135, 40, 40}}},
        {"lower right",
         UiAlignment::LowerRight,
         false,
         {{170, 40, 100, 50}, {275, 40, 60, 80}, {340, 40, 40, 40}}},
        {"sizes controlled",
         UiAlignment::UpperLeft,
         true,
         {{10, 40, 120, 230}, {135, 40, 120, 230}, {260, 40, 120, 230}}},
    };
    // The cases share the same children, and controlling sizes overwrites theirs, so that case has
    // to come last.
    for (const LineCase& layout : cases) {
        SCOPED_TRACE(layout.name);
        line.SetChildAlignment(layout.alignment);
        line.SetControlChildSize(layout.controlSize, layout.controlSize);
        runner.StepFrame();
        ExpectPlaced(layout.placed);
    }
}

// The children and gaps take 180 of the 230 in height. From the top, First starts at 270 - 50 =
// 220; aligned low, the stack moves down by the remaining 50, to 170. Controlled heights are (230
// - 10) / 3 = 73.333.
TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenFromTheTop) {
    AddChildren();
    auto& column = group->gameObject().AddComponent<VerticalLayoutGroup>();
    column.SetPadding({.left = 10.0f, .right = 20.0f, .top = 30.0f, .bottom = 40.0f});
    column.SetSpacing(5.0f);
    const std::vector<LineCase> cases = {
        {"upper left",
         UiAlignment::UpperLeft,
         false,
         {{10, 220, 100, 50}, {10, 135, 60, 80}, {10, 90, 40, 40}}},
        {"lower right",
         UiAlignment::LowerRight,
         false,
         {{280, 170, 100, 50}, {320, 85, 60, 80}, {340, 40, 40, 40}}},
        {"sizes controlled",
         UiAlignment::UpperLeft,
         true,
         {{10, 196.667f, 370, 73.333f}, {10, 118.333f, 370, 73.333f}, {10, 40, 370, 73.333f}}},
    };
    for (const LineCase& layout : cases) {
        SCOPED_TRACE(layout.name);
        column.SetChildAlignment(layout.alignment);
        column.SetControlChildSize(layout.controlSize, layout.controlSize);
        runner.StepFrame();
        ExpectPlaced(layout.placed);
    }
}

TEST_F(LayoutGroupTest, GridFillsRowsAndWrapsWhenTheColumnsAreFull) {
    for (int i = 0; i < 5; ++i) {
        children.push_back(&AddElement("Cell " + std::to_string(i), group->gameObject(), {}));
    }
    auto& grid = group->gameObject().AddComponent<GridLayoutGroup>();
    grid.SetPadding({10.0f, 10.0f, 10.0f, 10.0f});
    grid.SetSpacing({10.0f, 10.0f});
    grid.SetCellSize({100.0f, 50.0f});

    // 380 across holds three 100-wide cells 10 apart.
    runner.StepFrame();
    // Three cells take 320 with their gaps; a fourth would need 430.
    EXPECT_EQ(grid.ColumnCount(5), 3);
    ExpectPlaced({{10, 240, 100, 50},
                  {120, 240, 100, 50},
                  {230, 240, 100, 50},
                  {10, 180, 100, 50},
                  {120, 180, 100, 50}});

    // Two columns make three rows, a block of 210 x 170 in the 380 x 280 content area. Centring
    // leaves 85 on the left and 55 above, so the first cell is at (10 + 85, 290 - 55 - 50) = (95,
    // 185). The odd fifth cell stays in the left column and is not centred in its row.
    grid.SetConstraint(GridConstraint::FixedColumnCount, 2);
    grid.SetChildAlignment(UiAlignment::MiddleCenter);
    runner.StepFrame();
    ExpectPlaced({{95, 185, 100, 50},
                  {205, 185, 100, 50},
                  {95, 125, 100, 50},
                  {205, 125, 100, 50},
                  {95, 65, 100, 50}});

    grid.SetConstraint(GridConstraint::FixedRowCount, 2);
    grid.SetChildAlignment(UiAlignment::UpperLeft);
    runner.StepFrame();
    // Five cells over two rows round up to three columns.
    EXPECT_EQ(grid.ColumnCount(5), 3);

    grid.SetConstraint(GridConstraint::FixedColumnCount, 0);
    // The refused call leaves the 2 of the previous constraint in place.
    EXPECT_EQ(grid.constraintCount(), 2);
    EXPECT_TRUE(logged.Contains("Grid layout Group: constraint count 0 refused; it must be at least 1"));
}

TEST_F(LayoutGroupTest, RebuildPlacesChildrenShownOrHiddenSinceTheLastFrame) {
    AddChildren();
    auto& line = group->gameObject().AddComponent<HorizontalLayoutGroup>();
    runner.StepFrame();
    EXPECT_TRUE(SameRect(InGroup(*children[1]), {100, 220, 60, 80}));

    children[0]->gameObject().SetActive(false);
    // No frame is stepped after hiding First, so the move from 100 to 0 is the work of Rebuild
    // alone.
    line.Rebuild();
    EXPECT_TRUE(SameRect(InGroup(*children[1]), {0, 220, 60, 80}));
    // The canvas shows at half scale and the group's pivot stands at (270, 480) on screen, so y is
    // 480 + 220 / 2 = 590.
    EXPECT_TRUE(SameRect(children[1]->screenRect(), {270, 590, 30, 40}));
}

}  // namespace
}  // namespace engine::testing
