/*
 * Checks what a player sees while layers are lifted: which plates carry a drop mark, and that the
 * glow reaches past the lifted group on all four sides. The tests tap through the fixture's
 * helpers, which wait after each tap, and then read the marks or compare drawn pictures. Each tap
 * builds on the state the last one left, so the order of the taps matters.
 */
#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "board/ClickChecker.h"
#include "board/DropTargetMark.h"
#include "look/BoardPicture.h"

namespace look_testing {
namespace {

class LiftLookTest : public BoardPictureTest {
  protected:
    // A finger on the layer where it shows, and time for the lift to rise.
    void TapLayer(StackLayer& layer) {
        const std::optional<glm::vec2> point = tapper.PointOn(*layer.layerCollider);
        // Stops the helper before an empty point is dereferenced. The assertion returns from this
        // function only, not from the test that called it.
        ASSERT_TRUE(point) << "the layer cannot be tapped";
        tapper.Tap(*point);
        runner.Advance(LIFT_WAIT);
    }
    void TapPlate(StackPosition& plate) {
        const std::optional<glm::vec2> point = tapper.PointOn(*plate.stackPositionCollider);
        ASSERT_TRUE(point) << "the plate cannot be tapped";
        tapper.Tap(*point);
        runner.Advance(LIFT_WAIT);
    }

    // One flag for each plate in the level's own order, so a whole row can be compared at once and
    // a wrong number of plates fails too.
    std::vector<bool> MarkedPlates() {
        std::vector<bool> marked;
        for (const engine::Ref<StackPosition>& plate : CurrentLevel().stackPositions) {
            marked.push_back(Shown(plate->gameObject().GetComponent<DropTargetMark>()->mark));
        }
        return marked;
    }

    static constexpr double LIFT_WAIT = 0.4;
};

TEST_F(LiftLookTest, WhileLayersAreUpEveryOtherPlateIsMarkedAndTheMarksGoWithTheDrop) {
    PlayLevel("LookInLine");
    const std::vector<bool> none(6, false);
    EXPECT_EQ(MarkedPlates(), none);

    TapLayer(LayerOf(1, 1));
    // The single false at index 1 is the plate the layer was lifted from.
    EXPECT_EQ(MarkedPlates(), (std::vector<bool>{true, false, true, true, true, true}));
    // Put back on its own plate: nothing is up, nothing is marked.
    TapPlate(Plate(1));
    EXPECT_EQ(MarkedPlates(), none);

    // The second way to end a lift: a drop on another plate, where the first was a return to the
    // same one. The marks must go in both cases.
    TapLayer(LayerOf(1, 2));
    TapPlate(Plate(2));
    EXPECT_EQ(Plate(2).stackLayers.size(), 1u);
    EXPECT_EQ(MarkedPlates(), none);
}

TEST_F(LiftLookTest, TheLiftGlowShowsAllRoundTheLiftedGroup) {
    PlayLevel("LookInLine");
    TapLayer(LayerOf(0, 4));
    // A tap on layer 4 is expected to lift the layers above it as well, so 4 to 6 must all glow.
    std::vector<StackLayer*> lifted;
    for (std::size_t order = 4; order <= 6; ++order) {
        lifted.push_back(&LayerOf(0, order));
        ASSERT_TRUE(Shown(lifted.back()->stackLayerOutline)) << "layer " << order;
    }
    // The glowing picture has to come before the outlines are switched off. The test advances no
    // time between the two pictures, so the lifted pose stays and the outlines are what differs.
    const engine::Image glowing = Draw();
    for (StackLayer* layer : lifted) {
        layer->stackLayerOutline->SetActive(false);
    }
    const engine::Image plain = Draw();
    const PixelMask glow = Differences(plain, glowing);
    ASSERT_FALSE(glow.empty());

    // The group's outline on screen, and the glow beyond it on every side.
    PixelMask group;
    for (StackLayer* layer : lifted) {
        const PixelMask own = OwnPixels(*layer);
        group.insert(group.end(), own.begin(), own.end());
    }
    ASSERT_FALSE(group.empty());
    // A pixel index counts along rows from the top, so the remainder by WIDTH is the column and
    // the quotient the row. The smallest index is therefore the topmost pixel but not necessarily
    // the leftmost, hence the two searches with their own comparisons.
    const auto column = [](std::size_t index) { return static_cast<int>(index % WIDTH); };
    const auto row = [](std::size_t index) { return static_cast<int>(index / WIDTH); };
    const auto [left, right] = std::minmax_element(
        group.begin(), group.end(), [&](std::size_t a, std::size_t b) { return column(a) < column(b); });
    const auto [top, bottom] = std::minmax_element(
        group.begin(), group.end(), [&](std::size_t a, std::size_t b) { return row(a) < row(b); });
    // One glow pixel strictly outside the group's edge is enough for a side. The edges are
    // iterators into `group`, which must not change from here on.
    const auto beyond = [&](auto outside) { return std::any_of(glow.begin(), glow.end(), outside); };
    EXPECT_TRUE(beyond([&](std::size_t i) { return column(i) < column(*left); })) << "left";
    EXPECT_TRUE(beyond([&](std::size_t i) { return column(i) > column(*right); })) << "right";
    EXPECT_TRUE(beyond([&](std::size_t i) { return row(i) < row(*top); })) << "above";
    EXPECT_TRUE(beyond([&](std::size_t i) { return row(i) > row(*bottom); })) << "below";
}

}  // namespace
}  // namespace look_testing
