#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "look/BoardPicture.h"
#include "mechanics/WaitingOrderMark.h"

namespace look_testing {
namespace {

class WaitingOrderMarkTest : public BoardPictureTest {
  protected:
    void Move(StackLayer& layer, StackPosition& onto) {
        for (const engine::Collider* target : {layer.layerCollider.get(), onto.stackPositionCollider.get()}) {
            const std::optional<glm::vec2> point = tapper.PointOn(*target);
            ASSERT_TRUE(point);
            tapper.Tap(*point);
            runner.Advance(0.4);
        }
        runner.Advance(SETTLE);
    }

    // The number each plate's mark shows, or nothing where it is hidden.
    std::vector<std::optional<std::string>> Marks() {
        std::vector<std::optional<std::string>> marks;
        for (const engine::Ref<StackPosition>& plate : CurrentLevel().stackPositions) {
            const auto* waiting = plate->gameObject().GetComponent<WaitingOrderMark>();
            marks.push_back(Shown(waiting->mark) ? std::optional(waiting->orderNumber->text())
                                                 : std::nullopt);
        }
        return marks;
    }

    static constexpr double SETTLE = 2.0;
};

TEST_F(WaitingOrderMarkTest, ALaterOrdersCakeShowsItsNumberUntilTheCheckTakesIt) {
    PlayLevel("LookOrdered");
    using Marked = std::vector<std::optional<std::string>>;
    // Plate 0 holds the second order's cake from the start.
    EXPECT_EQ(Marks(), (Marked{"2", {}, {}, {}, {}}));

    // The first order's cake is finished elsewhere: the second is due, and waits for the next check.
    Move(LayerOf(2, 1), Plate(1));
    ASSERT_EQ(CurrentLevel().matchingListsCount, 1);
    EXPECT_EQ(Marks(), (Marked{"2", {}, {}, {}, {}}));

    // Any drop runs the check, which takes it.
    Move(LayerOf(4, 1), Plate(3));
    EXPECT_EQ(CurrentLevel().matchingListsCount, 2);
    EXPECT_EQ(Marks(), (Marked{{}, {}, {}, {}, {}}));
}

}  // namespace
}  // namespace look_testing
