/*
 * Drives the orders panels through the running game, from the lobby and the start tap to a cake
 * finished with real taps, and reads back which cards show, what is on them and how they react.
 * The lobby and the level each have a panel with an OrdersView of its own, so a test must pick the
 * one it means. The in-play view has no current cards until its panel comes up, so most tests call
 * PlayLevel first. Refused card numbers are recognised by the errors they log.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "flow/FlowTestKit.h"
#include "mechanics/CakeStackLayout.h"
#include "mechanics/LayerPictureSet.h"
#include "mechanics/OrdersCanvas.h"
#include "mechanics/OrdersPanelBuilder.h"
#include "mechanics/OrdersView.h"

namespace flow_testing {
namespace {

// OrdersFive: five targets, Default, the first one (Pink on Blue) made by moving the Pink layer onto the Blue
// plate; target 1 wants a candy Red on top, target 2 a candy Yellow at the bottom. OrdersSix: six targets of
// an Ordered level, numbered 0 to 5.
MainSettings OrdersSettings(const std::string& level) {
    MainSettings settings = FlowSettings();
    settings.levelNames = {level};
    return settings;
}

class OrdersPanelTest : public GameTest {
  protected:
    // Boots into the level and plays until the in-play screen and its orders panel are up.
    void PlayLevel(const std::string& level, std::shared_ptr<const LayerPictureSet> icons = nullptr) {
        MainSettings settings = OrdersSettings(level);
        // A null set leaves the cards with their own pictures, which is what most tests want.
        settings.orderCardIcons = std::move(icons);
        BootToLobby(std::move(settings));
        const double start = TapStartButton();
        // The panel comes up two seconds after the start tap; the extra frame makes sure that
        // moment has been passed.
        StepTo(start + 2.0 + engine::HeadlessRunner::FRAME_SECONDS);
        ASSERT_TRUE(Shown(Screens().canvasOrders));
    }

    // OrdersFive: moves the Pink layer onto the Blue plate with real taps and steps until the cake is found.
    void FinishTheFirstCake() {
        // A failed ASSERT leaves only this helper and not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        StackPosition& blue = *CurrentLevel().stackPositions[0];
        StackLayer& pink = *CurrentLevel().stackPositions[1]->stackLayers.back();
        // Both points are found before the first tap and may be empty, so they are checked before
        // use.
        const auto layerPoint = tapper.PointOn(*pink.layerCollider);
        const auto platePoint = tapper.PointOn(*blue.stackPositionCollider);
        ASSERT_TRUE(layerPoint && platePoint);
        tapper.Tap(*layerPoint);
        tapper.Tap(*platePoint);
        // The plate gives up this flag when it recognises a finished cake, so the helper returns
        // at the start of the completion sequence, not at its end.
        ASSERT_TRUE(StepUntil([&] { return !blue._isStackCompleteAvailable; }, 1.0))
            << "the cake never finished";
    }

    static OrdersView& ViewOf(const engine::Ref<engine::GameObject>& panel) {
        return *panel->GetComponent<OrdersCanvas>()->ordersView;
    }
    OrdersView& InPlay() { return ViewOf(Screens().canvasOrders); }

    // A card counts only if its parents are active too, so a hidden panel gives an empty list.
    std::vector<int> ShownCards() {
        std::vector<int> shown;
        const OrdersView& view = InPlay();
        for (std::size_t i = 0; i < view.orderGroups.size(); ++i) {
            if (view.orderGroups[i].orderWrapper->activeInHierarchy()) {
                shown.push_back(static_cast<int>(i));
            }
        }
        return shown;
    }

    // A card has picture slots that a small cake leaves unused; those are switched off and not
    // counted.
    static std::size_t ShownImages(const OrderGroup& group) {
        std::size_t count = 0;
        for (const engine::Ref<engine::UiImage>& image : group.cakeLayerImages) {
            count += image->gameObject().activeInHierarchy() ? 1 : 0;
        }
        return count;
    }

    // Looks at errors only, so the same words in an ordinary log line do not count.
    std::size_t ErrorsMentioning(const std::string& text) const {
        std::size_t count = 0;
        for (const engine::LogEntry& entry : logged.entries()) {
            count +=
                entry.level == engine::LogLevel::Error && entry.text.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Compares the image pointers, not the pixels, and asks for plain white as the colour, so that
    // the picture appears untinted.
    static bool Shows(const engine::Ref<engine::UiImage>& image, const engine::Sprite& picture) {
        return image->gameObject().activeInHierarchy() && image->sprite().image == picture.image &&
               image->color() == glm::vec4(1.0f);
    }
};

struct CardChoiceCase {
    std::string level;
    // The cards shown, in panel order, and how many cards are in use.
    std::vector<int> cards;
    // Can be larger than the number of cards shown: OrdersFive has eight in use but shows five.
    std::size_t inUse;
    bool loggedSix;

    // Gives failure messages the level's name; without it GoogleTest would print the bytes of the
    // struct.
    friend void PrintTo(const CardChoiceCase& c, std::ostream* out) { *out << c.level; }
};

class OrdersCardChoiceTest : public OrdersPanelTest, public ::testing::WithParamInterface<CardChoiceCase> {};

TEST_P(OrdersCardChoiceTest, EachTargetGetsItsCardInTargetOrderAndThePanelStaysUp) {
    const CardChoiceCase& c = GetParam();
    PlayLevel(c.level);
    // Some frames on: the panel was switched on and filled in one go and stays shown.
    runner.Advance(0.5);

    OrdersView& view = InPlay();
    EXPECT_TRUE(view.ordersWrapper->activeInHierarchy());
    EXPECT_EQ(ShownCards(), c.cards);
    ASSERT_EQ(view.currentOrders.size(), c.inUse);
    for (std::size_t t = 0; t < c.cards.size(); ++t) {
        // Target numbers and card numbers can differ. In OrdersSix, target 3 sits on card 5, so
        // lookups by target must go through currentOrders and not through orders.
        EXPECT_EQ(view.currentOrders[t], view.orders[static_cast<std::size_t>(c.cards[t])]) << "target " << t;
        EXPECT_EQ(Screens().GetOrder(static_cast<std::int32_t>(t)), view.currentOrders[t].get());
        EXPECT_EQ(ShownImages(view.currentOrderGroups[t]), CurrentLevel().levelTargets[t].cakeIDs.size());
    }
    EXPECT_EQ(logged.Contains("You have 6 orders"), c.loggedSix);
}

// Six targets skip cards 3 and 4 and leave exactly six in use, while five targets take the first
// five cards and keep all eight in use.
INSTANTIATE_TEST_SUITE_P(Levels, OrdersCardChoiceTest,
                         ::testing::Values(CardChoiceCase{"OrdersSix", {0, 1, 2, 5, 6, 7}, 6, true},
                                           CardChoiceCase{"OrdersFive", {0, 1, 2, 3, 4}, 8, false}),
                         [](const ::testing::TestParamInfo<CardChoiceCase>& run) { return run.param.level; });

TEST_F(OrdersPanelTest, CandyEntriesShowTheMergedPictureOfTheirColourAndPlainOnesThePlainPicture) {
    PlayLevel("OrdersFive");
    OrdersView& view = InPlay();
    const std::vector<LevelTarget>& targets = CurrentLevel().levelTargets;
    for (std::size_t t = 0; t < targets.size(); ++t) {
        const LevelTarget& target = targets[t];
        for (std::size_t k = 0; k < target.cakeIDs.size(); ++k) {
            // Cake IDs start at 1 and the picture lists at 0, so ID 1 means picture 0.
            const auto color = static_cast<std::size_t>(target.cakeIDs[k] - 1);
            const bool candy = target.stackLayerUpgrades[k] == StackLayerUpgrade::Candies;
            const engine::Sprite& wanted =
                candy ? view.cakeLayerSpritesMerged[color] : view.cakeLayerSprites[color];
            EXPECT_TRUE(Shows(view.currentOrderGroups[t].cakeLayerImages[k], wanted))
                << "target " << t << ", layer " << k;
        }
    }
    // If both lists held the same pictures, the loop above could not tell a candy layer from a
    // plain one.
    EXPECT_NE(view.cakeLayerSprites[0].image, view.cakeLayerSpritesMerged[0].image);
}

TEST_F(OrdersPanelTest, WithTheCakeIconsTheCardsShowThemStackedInTheirShape) {
    LayerPictureSet icons;
    for (int color = 0; color < COLOR_TYPE_COUNT; ++color) {
        // Each entry gets an image of its own. They all have the same size and content, but the
        // comparison by pointer still tells them apart.
        icons.plain.push_back(engine::Sprite::Whole(std::make_shared<engine::Image>(8, 8)));
        icons.candy.push_back(engine::Sprite::Whole(std::make_shared<engine::Image>(8, 8)));
    }
    icons.aspect = 1.5f;
    icons.step = 0.4f;
    // Copying the set copies the image pointers, not the images, so the local set can still be
    // compared with what the cards show.
    PlayLevel("OrdersFive", std::make_shared<const LayerPictureSet>(icons));
    const OrderGroup& card = InPlay().currentOrderGroups[1];
    const LevelTarget& target = CurrentLevel().levelTargets[1];
    for (std::size_t k = 0; k < target.cakeIDs.size(); ++k) {
        const auto color = static_cast<std::size_t>(target.cakeIDs[k] - 1);
        const bool candy = target.stackLayerUpgrades[k] == StackLayerUpgrade::Candies;
        EXPECT_TRUE(Shows(card.cakeLayerImages[k], candy ? icons.candy[color] : icons.plain[color])) << k;
    }
    // The stack layout sits two levels above the layer's image, so this path must follow any
    // change in how the card is built.
    const auto* stack =
        card.cakeLayerImages[0]->transform().parent()->parent()->gameObject().GetComponent<CakeStackLayout>();
    ASSERT_NE(stack, nullptr);
    // Exact comparison is right here, as both values are only handed on and not calculated.
    EXPECT_EQ(stack->pictureAspect(), 1.5f);
    EXPECT_EQ(stack->step(), 0.4f);
}

TEST_F(OrdersPanelTest, OnlyOrderedLevelsNumberTheirCardsFromOne) {
    PlayLevel("OrdersSix");
    for (std::size_t t = 0; t < 6; ++t) {
        const Order& card = *InPlay().currentOrders[t];
        EXPECT_TRUE(card.orderNumberGroup->activeInHierarchy());
        // Target IDs start at 0 and the printed numbers at 1, so IDs 0 to 5 appear as 1 to 6.
        EXPECT_EQ(card.orderNumberText->text(), std::to_string(CurrentLevel().levelTargets[t].targetID + 1));
    }
    // States the first number outright, so the test does not rest only on a formula that uses the
    // level's own IDs.
    EXPECT_EQ(InPlay().currentOrders[0]->orderNumberText->text(), "1");
}

TEST_F(OrdersPanelTest, ADefaultLevelShowsNoOrderNumbers) {
    PlayLevel("OrdersFive");
    // Goes through all the cards of the panel, including those without a target.
    for (const engine::Ref<Order>& card : InPlay().orders) {
        EXPECT_FALSE(card->orderNumberGroup->activeInHierarchy());
    }
}

TEST_F(OrdersPanelTest, TheLobbyPanelIsUpButEmptyUntilTheCustomersOrderFillsItWithABounce) {
    BootToLobby(OrdersSettings("OrdersFive"));
    ASSERT_TRUE(Shown(Screens().canvasOrdersLobby));
    OrdersView& lobby = ViewOf(Screens().canvasOrdersLobby);
    EXPECT_FALSE(Shown(Screens().canvasOrders));
    // The canvas itself is already shown at this point; it is the missing cards and the inactive
    // wrapper that make it look empty.
    ASSERT_TRUE(lobby.currentOrders.empty()) << "the customer is still on the way";
    EXPECT_FALSE(lobby.ordersWrapper->activeSelf());

    // Called directly, so the test need not wait for the customer to arrive and order.
    Screens().ShowLobbyOrdersCanvas();
    EXPECT_TRUE(lobby.ordersWrapper->activeInHierarchy());
    EXPECT_EQ(lobby.currentOrders.size(), lobby.orders.size());
    ASSERT_TRUE(lobby.orderAnimator);
    EXPECT_TRUE(lobby.orderAnimator->IsInState(OrdersView::LOBBY_ORDERS_BOUNCE_STATE));
    // Filling the lobby's preview leaves the in-play panel alone.
    EXPECT_TRUE(ViewOf(Screens().canvasOrders).currentOrders.empty());
}

TEST_F(OrdersPanelTest, AFinishedCakeFillsItsCardFromSevenTenthsAndAnimatesItAtOneAndAFifthSeconds) {
    PlayLevel("OrdersFive");
    ASSERT_NO_FATAL_FAILURE(FinishTheFirstCake());
    // All times below count from the moment the plate recognised the cake, on the clock that
    // ignores the time scale.
    const double checked = engine.time().unscaledTime();

    const Order& card = *InPlay().currentOrders[0];
    StepTo(checked + 0.69);
    EXPECT_FALSE(card.orderSlider->gameObject().activeInHierarchy());
    StepTo(checked + 0.73);
    EXPECT_TRUE(card.orderSlider->gameObject().activeInHierarchy());
    // The bar takes about half a second to fill. Some 0.03 s after its start an even fill would
    // stand near 0.06, so a value between 0 and 0.2 shows it growing from empty.
    EXPECT_GT(card.orderSlider->value(), 0.0f);
    EXPECT_LT(card.orderSlider->value(), 0.2f);
    StepTo(checked + 1.19);
    // The bar and the animation are tied together: just before 1.2 s neither is finished, and just
    // after it the bar is full and the animation has started.
    EXPECT_LT(card.orderSlider->value(), 1.0f);
    EXPECT_FALSE(card.orderAnimator->IsInState(Order::ORDER_COMPLETE_STATE));
    StepTo(checked + 1.23);
    EXPECT_EQ(card.orderSlider->value(), 1.0f);
    EXPECT_TRUE(card.orderAnimator->IsInState(Order::ORDER_COMPLETE_STATE));
    // The other cards stay as they were.
    EXPECT_FALSE(InPlay().currentOrders[1]->orderSlider->gameObject().activeInHierarchy());
    // Every lookup on the way must have found its card; a refused number would have left an error
    // here.
    EXPECT_EQ(ErrorsMentioning("order card"), 0u);
}

// Taps work from the start tap on, while the in-play panel only comes up two seconds later: a cake finished
// before then still gets its card, filled and animated once the panel shows.
TEST_F(OrdersPanelTest, ACakeFinishedBeforeThePanelComesUpStillFillsItsCard) {
    BootToLobby(OrdersSettings("OrdersFive"));
    const double start = TapStartButton();
    ASSERT_NO_FATAL_FAILURE(FinishTheFirstCake());
    // Makes sure the cake really was finished well before the panel is due at two seconds, or the
    // test would only repeat the ordinary case.
    ASSERT_LT(engine.time().unscaledTime(), start + 1.0);

    // Half a second after the panel is due, the bar must already be full. That is too short for
    // the usual half-second wait and the fill to begin only when the panel appears.
    StepTo(start + 2.5);
    ASSERT_TRUE(Shown(Screens().canvasOrders));
    EXPECT_EQ(ShownCards(), (std::vector<int>{0, 1, 2, 3, 4}));
    const Order& card = *InPlay().currentOrders[0];
    EXPECT_EQ(card.orderSlider->value(), 1.0f);
    EXPECT_TRUE(card.orderAnimator->IsInState(Order::ORDER_COMPLETE_STATE));
    EXPECT_EQ(ErrorsMentioning("order card"), 0u);
}

TEST_F(OrdersPanelTest, ACardsWorldPointShowsUnderTheCardAtThePanelsDistanceFromTheCamera) {
    PlayLevel("OrdersSix");
    // Brings the card positions up to date before they are read, since screen centres depend on
    // the layout.
    engine.ui().UpdateLayout();
    const engine::Camera& camera = *InPlay().ordersCanvas->worldCamera();
    EXPECT_EQ(&camera, engine::Camera::main());
    // The first card, one from the middle and the last. ID 5 sits on panel card 7, so this also
    // covers targets whose card has another number.
    for (const std::int32_t id : {0, 2, 5}) {
        const Order& card = *InPlay().currentOrders[static_cast<std::size_t>(id)];
        const glm::vec3 world = Screens().GetOrderUIPosition(id);
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        const glm::vec2 centre = engine::RectTransform::Of(card.gameObject()).screenCenter();
        EXPECT_NEAR(screen.x, centre.x, 0.5f) << "card " << id;
        EXPECT_NEAR(screen.y, centre.y, 0.5f) << "card " << id;
        // The depth must be the canvas's plane distance, so that an object sent to this point ends
        // up on the panel and not in front of it or behind it.
        EXPECT_NEAR(screen.z, OrdersPanelBuilder::PLANE_DISTANCE, 0.01f) << "card " << id;
    }
}

TEST_F(OrdersPanelTest, CardsOutsideThoseInUseAreRefusedWithAnErrorInsteadOfACrash) {
    PlayLevel("OrdersFive");
    // One number below the range, the first one past the eight cards in use, and one far outside.
    // Numbers 5 to 7 are missing because those cards are in use even though they are hidden.
    for (const std::int32_t id : {-1, 8, 100}) {
        logged.Clear();
        EXPECT_EQ(Screens().GetOrder(id), nullptr) << id;
        EXPECT_EQ(Screens().GetOrderUIPosition(id), glm::vec3(0.0f)) << id;
        InPlay().OrderCompleted(id);
        // Three calls were made and each must log one error. The space after the number keeps 8
        // from also matching a number such as 80.
        EXPECT_EQ(ErrorsMentioning("no order card " + std::to_string(id) + " "), 3u) << id;
    }
}

}  // namespace
}  // namespace flow_testing
