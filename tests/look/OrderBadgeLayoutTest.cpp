/*
 * Boots the game at several portrait screen sizes, opens a level with six orders and checks that
 * no card's number covers the tick of another card in the same row. The test goes through the
 * lobby as a player would, then brings the rectangles of numbers and ticks into their row's space
 * and compares them. The screen size comes from the test parameter, so each size is a test of its
 * own with a freshly booted game.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "flow/FlowTestKit.h"
#include "look/BoardPicture.h"
#include "mechanics/Order.h"
#include "mechanics/OrdersCanvas.h"
#include "mechanics/OrdersView.h"

namespace look_testing {
namespace {

// Portrait phones and tablets, from the narrowest aspect to the widest.
constexpr std::array<glm::ivec2, 8> SCREEN_SIZES{{{540, 960},
                                                  {720, 1280},
                                                  {1080, 1920},
                                                  {1080, 2340},
                                                  {1170, 2532},
                                                  {1440, 3200},
                                                  {1536, 2048},
                                                  {1668, 2224}}};

class OrderBadgeLayoutTest : public flow_testing::GameTest, public ::testing::WithParamInterface<glm::ivec2> {
  protected:
    // The element's rectangle in the space of the cards' row, at its full size (a hidden mark springs in
    // from nothing).
    static engine::Rect InRow(engine::GameObject& element, const engine::Transform& row) {
        // The rectangle starts in the element's own space, and the local position of the element
        // and of each parent below the row is added. A left edge of -20 on an element at 30 in a
        // card at 100 ends at 110. Scale and rotation are left out, and `row` must be an ancestor,
        // or the sum runs on to the root.
        engine::Rect area = engine::RectTransform::Of(element).rect();
        for (const engine::Transform* at = &element.transform(); at != nullptr && at != &row;
             at = at->parent()) {
            area.x += at->localPosition().x;
            area.y += at->localPosition().y;
        }
        return area;
    }

    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        // Strict comparisons: rectangles that merely touch, such as one ending at 10 and one
        // starting at 10, do not overlap.
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }
};

TEST_P(OrderBadgeLayoutTest, NoOrderNumberCoversAnotherCardsTick) {
    // Set before the scenes are registered and booted, so the lobby and the level start out at
    // this size.
    engine.screen().SetSize(GetParam().x, GetParam().y);
    MainSettings settings = flow_testing::FlowSettings();
    // The only level listed, so that the start button leads to it; the six cards expected below
    // depend on it.
    settings.levelNames = {"LookOrderedSix"};
    auto gameplay = std::make_shared<const GameplaySettingsSO>();
    GameScenes::Register(engine, std::make_shared<const MainSettings>(std::move(settings)), gameplay,
                         GameScenes::LevelFolder(LOOK_LEVELS, gameplay));
    GameScenes::Boot(engine);
    // The start button can be tapped only once the lobby is up. The wait afterwards gives the
    // level time to open and the cards time to take their places.
    ASSERT_TRUE(StepUntil([this] { return LobbyIsUp(); }, BOOT_TIMEOUT));
    TapStartButton();
    runner.Advance(4.0);

    const std::vector<engine::Ref<Order>>& cards =
        Screens().canvasOrders->GetComponent<OrdersCanvas>()->ordersView->currentOrders;
    ASSERT_EQ(cards.size(), 6u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const engine::Transform& row = *cards[i]->transform().parent();
        ASSERT_TRUE(Shown(cards[i]->orderNumberGroup)) << "card " << i;
        const engine::Rect badge = InRow(*cards[i]->orderNumberGroup, row);
        // Runs over all cards rather than only the later ones, because number i on tick j and
        // number j on tick i are different overlaps.
        for (std::size_t j = 0; j < cards.size(); ++j) {
            // Rectangles are comparable only within one row's space, so cards under another parent
            // are skipped.
            if (j != i && cards[j]->transform().parent() == &row) {
                EXPECT_FALSE(Overlap(badge, InRow(*cards[j]->orderComplete, row)))
                    << "card " << i << "'s number covers card " << j << "'s tick";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OrderBadgeLayoutTest, ::testing::ValuesIn(SCREEN_SIZES),
                         [](const ::testing::TestParamInfo<glm::ivec2>& size) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, hence an "x" between the numbers, as in 1080x1920.
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

}  // namespace
}  // namespace look_testing
