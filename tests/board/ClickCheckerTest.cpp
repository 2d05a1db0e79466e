/*
 * Checks what the tap controller lifts, puts back and drops, using taps on a fresh six-plate board
 * for each test. The first tap takes a layer in hand together with those above it, and a second
 * tap either puts them back for free or moves them to another plate as one step. Layers move over
 * time, so heights are compared only after a settling wait, while the controller's own state can
 * be read straight after a tap. The parameterised suites describe their taps as data, and the
 * single tests cover drops, refused taps and disabling the controller.
 */
#include <functional>
#include <string>
#include <vector>

#include "MovesTestKit.h"
#include "support/CaseName.h"

namespace board_testing {
namespace {

using nlohmann::json;
using Colors = std::vector<std::string>;

// Two rows of plates: in front [Blue, Red, Green], [Yellow] and an empty plate; behind a bee-covered layer
// on [Pink], and two plates with lock groups.
const json BOARD = json::parse(R"([
  { "position": [-3.0, 2.0], "stackLayers": [
      { "stackLayerColorType": "Blue" }, { "stackLayerColorType": "Red" }, { "stackLayerColorType": "Green" } ] },
  { "position": [0.0, 2.0], "stackLayers": [ { "stackLayerColorType": "Yellow" } ] },
  { "position": [3.0, 2.0], "stackLayers": [] },
  { "position": [-3.0, -2.5], "stackLayers": [
      { "stackLayerColorType": "Pink" },
      { "stackLayerColorType": "Yellow", "stackLayerType": "Bees", "beeNumber": 2 } ] },
  { "position": [0.0, -2.5], "stackLayers": [
      { "stackLayerColorType": "Orange", "stackLayerType": "Locked" },
      { "stackLayerColorType": "Violet", "stackLayerType": "Locked" }, { "stackLayerColorType": "White" } ] },
  { "position": [3.0, -2.5], "stackLayers": [
      { "stackLayerColorType": "Brown" }, { "stackLayerColorType": "Orange", "stackLayerType": "Locked" },
      { "stackLayerColorType": "Violet", "stackLayerType": "Locked" } ] }
])");

// A layer in hand hovers one layer height above its resting place. Members of a group all rise by
// this same amount, which keeps their spacing.
constexpr float LIFT = CAKE_LAYER_HEIGHT;
// Heights and scales are floats reached through motion, so they are compared within a margin
// instead of for equality.
constexpr float TOLERANCE = 1e-4f;

class ClickCheckerTest : public MovesTest {
  protected:
    // GoogleTest builds a new fixture for each test and each parameter, so no case sees layers
    // moved by another.
    ClickCheckerTest() { LoadBoard(BOARD); }

    // Long enough for a lift or a put-back.
    void SettleLift() { runner.Advance(0.2); }
    // Long enough for flights across the board and their landings.
    void SettleDrop() { runner.Advance(1.5); }
};

struct SecondTapCase {
    const char* name;
    // Takes the board as an argument because the cases are built before any fixture exists to
    // capture.
    std::function<void(MovesTest&)> tap;
    bool tutorial;
    // False means the layer must still be in hand, raised and outlined after the tap.
    bool putsBack;
};

class SecondTapTest : public ClickCheckerTest, public ::testing::WithParamInterface<SecondTapCase> {};

// Outside a tutorial all four taps put the layer back. In a tutorial, tapping the lifted layer
// itself or empty space keeps it up, while its plate or another layer of that plate still puts it
// back.
TEST_P(SecondTapTest, PutsTheLiftedLayerBackOrKeepsItUpWithoutCountingAStep) {
    const SecondTapCase& c = GetParam();
    // Set before the first tap, so the lift is also checked in tutorial mode.
    clickChecker->SetTutorialStatus(c.tutorial);
    TapLayer(0, 3);
    SettleLift();
    ASSERT_NEAR(Height(0, 3), RestingHeight(3) + LIFT, TOLERANCE);
    EXPECT_TRUE(LayerAt(0, 3).stackLayerOutline->activeSelf());
    EXPECT_EQ(clickChecker->currentObject.get(), &LayerAt(0, 3).gameObject());
    // A single layer is held through currentObject alone; for a group this list has the tapped
    // layer and those it carries.
    EXPECT_TRUE(clickChecker->movingLayers.empty());

    c.tap(*this);
    SettleLift();
    EXPECT_NEAR(Height(0, 3), RestingHeight(3) + (c.putsBack ? 0.0f : LIFT), TOLERANCE);
    EXPECT_EQ(clickChecker->currentObject.get() == nullptr, c.putsBack);
    EXPECT_EQ(LayerAt(0, 3).stackLayerOutline->activeSelf(), !c.putsBack);
    EXPECT_NEAR(LayerAt(0, 3).transform().localScale().x, 1.0f, TOLERANCE);
    EXPECT_EQ(ColorsOn(0), (Colors{"Blue", "Red", "Green"}));
    // The budget starts at ten, so an unchanged text shows that lifting and putting back cost
    // nothing, where a drop would leave 9.
    EXPECT_EQ(StepsTaken(), 0);
    EXPECT_EQ(stepText->text(), "MOVES 10");
}

INSTANTIATE_TEST_SUITE_P(
    Taps, SecondTapTest,
    ::testing::Values(
        SecondTapCase{"the lifted layer", [](MovesTest& board) { board.TapLayer(0, 3); }, false, true},
        SecondTapCase{"another layer of its plate", [](MovesTest& board) { board.TapLayer(0, 1); }, false,
                      true},
        SecondTapCase{"its own plate", [](MovesTest& board) { board.TapPlate(0); }, false, true},
        SecondTapCase{"empty space", [](MovesTest& board) { board.TapEmpty(); }, false, true},
        SecondTapCase{"the lifted layer in a tutorial", [](MovesTest& board) { board.TapLayer(0, 3); }, true,
                      false},
        SecondTapCase{"empty space in a tutorial", [](MovesTest& board) { board.TapEmpty(); }, true, false},
        SecondTapCase{"another layer of its plate in a tutorial",
                      [](MovesTest& board) { board.TapLayer(0, 2); }, true, true},
        SecondTapCase{"its own plate in a tutorial", [](MovesTest& board) { board.TapPlate(0); }, true,
                      true}),
    engine::testing::ByCaseName());

// Each tap toggles between lifted and put back, and there is one more tap than there are gaps:
// {0.04} is two taps and ends down, {0.03, 0.03} is three and ends lifted.
struct QuickTapsCase {
    const char* name;
    // The stack order tapped on plate 0 each time: it lifts that layer and the ones it carries.
    int order;
    // Seconds between one tap and the next, each shorter than a lift takes.
    std::vector<double> gaps;
    bool endsLifted;
};

class QuickTapsTest : public ClickCheckerTest, public ::testing::WithParamInterface<QuickTapsCase> {};

// A tap that comes while the last lift or put-back is still moving must end where a patient one would: a
// put-back in the layer's place, not one lift below wherever it had got to, which sank it into the layer
// under it.
TEST_P(QuickTapsTest, EndAtTheHeightsOfTapsThatWaitForEachOther) {
    const QuickTapsCase& c = GetParam();
    TapLayer(0, c.order);
    for (const double gap : c.gaps) {
        runner.Advance(gap);
        TapLayer(0, c.order);
    }
    // Only the last tap is given time to settle; the earlier motions are cut short by the tap
    // after them.
    SettleLift();
    // Runs from the tapped layer to the top one, so a tap on order 2 also checks that layer 3 came
    // along and ended in its own place.
    for (int order = c.order; order <= 3; ++order) {
        EXPECT_NEAR(Height(0, order), RestingHeight(order) + (c.endsLifted ? LIFT : 0.0f), TOLERANCE)
            << "layer " << order;
        EXPECT_NEAR(LayerAt(0, order).transform().localScale().x, 1.0f, TOLERANCE) << "layer " << order;
    }
    EXPECT_EQ(clickChecker->currentObject.get() != nullptr, c.endsLifted);
    EXPECT_EQ(ColorsOn(0), (Colors{"Blue", "Red", "Green"}));
    EXPECT_EQ(StepsTaken(), 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, QuickTapsTest,
                         ::testing::Values(QuickTapsCase{"put back while rising", 3, {0.04}, false},
                                           QuickTapsCase{
                                               "lifted again while going down", 3, {0.2, 0.04}, true},
                                           QuickTapsCase{"three quick taps", 3, {0.03, 0.03}, true},
                                           QuickTapsCase{"a group put back while rising", 2, {0.04}, false}),
                         engine::testing::ByCaseName());

TEST_F(ClickCheckerTest, ADropThroughEvenTheBottomLayerOfAnotherPlateLandsOnTopAsOneStepWithPopAndHaptic) {
    TapLayer(1, 1);
    EXPECT_EQ(HapticCount(), 1u);
    EXPECT_EQ(PopCount(), 1u);
    // The tapped layer only selects the plate: Yellow goes above Green as order 4, not next to
    // Blue at order 1.
    TapLayer(0, 1);
    SettleDrop();

    EXPECT_EQ(ColorsOn(0), (Colors{"Blue", "Red", "Green", "Yellow"}));
    EXPECT_TRUE(ColorsOn(1).empty());
    EXPECT_NEAR(Height(0, 4), RestingHeight(4), TOLERANCE);
    EXPECT_EQ(LayerAt(0, 4).GetStackOrder(), 4);
    EXPECT_FALSE(LayerAt(0, 4).stackLayerOutline->activeSelf());
    EXPECT_EQ(clickChecker->currentObject.get(), nullptr);
    EXPECT_EQ(StepsTaken(), 1);
    EXPECT_EQ(stepText->text(), "MOVES 9");
    // One haptic and one pop came from the lift, the second of each from the drop.
    EXPECT_EQ(HapticCount(), 2u);
    EXPECT_EQ(engine.haptics().records().back().type, engine::HapticType::LightImpact);
    EXPECT_EQ(PopCount(), 2u);
}

TEST_F(ClickCheckerTest, ADropOnAPlatesOwnColliderIsOneStepWithoutPopOrHaptic) {
    TapLayer(1, 1);
    TapPlate(2);
    SettleDrop();

    EXPECT_EQ(ColorsOn(2), (Colors{"Yellow"}));
    EXPECT_NEAR(Height(2, 1), RestingHeight(1), TOLERANCE);
    EXPECT_EQ(StepsTaken(), 1);
    EXPECT_EQ(stepText->text(), "MOVES 9");
    // Still the single haptic and pop of the lift; a drop through the plate's collider adds
    // neither.
    EXPECT_EQ(HapticCount(), 1u);
    EXPECT_EQ(PopCount(), 1u);
}

struct GroupDropCase {
    const char* name;
    std::function<void(MovesTest&)> drop;
    int plate;
    // Bottom first, with the layers the plate already held before the ones moved onto it.
    Colors expected;
};

class GroupDropTest : public ClickCheckerTest, public ::testing::WithParamInterface<GroupDropCase> {};

TEST_P(GroupDropTest, AGroupMoveIsOneStepAndKeepsItsOrder) {
    const GroupDropCase& c = GetParam();
    TapLayer(0, 1);
    ASSERT_EQ(clickChecker->movingLayers.size(), 3u);
    c.drop(*this);
    // Read before any time passes: the controller lets go of the group at the drop tap, without
    // waiting for the layers to land.
    EXPECT_FALSE(clickChecker->GetStackMovingStatus());
    EXPECT_TRUE(clickChecker->movingLayers.empty());
    EXPECT_EQ(clickChecker->currentObject.get(), nullptr);
    SettleDrop();

    EXPECT_EQ(ColorsOn(c.plate), c.expected);
    EXPECT_TRUE(ColorsOn(0).empty());
    // Includes layers that were there before: on plate 1, Yellow keeps order 1 and the moved three
    // take 2 to 4.
    for (int order = 1; order <= static_cast<int>(c.expected.size()); ++order) {
        EXPECT_EQ(LayerAt(c.plate, order).GetStackOrder(), order);
        EXPECT_NEAR(Height(c.plate, order), RestingHeight(order), TOLERANCE) << order;
    }
    EXPECT_EQ(StepsTaken(), 1);
    EXPECT_EQ(stepText->text(), "MOVES 9");
}

INSTANTIATE_TEST_SUITE_P(Drops, GroupDropTest,
                         ::testing::Values(GroupDropCase{"onto an empty plate",
                                                         [](MovesTest& board) { board.TapPlate(2); },
                                                         2,
                                                         {"Blue", "Red", "Green"}},
                                           GroupDropCase{"through a layer",
                                                         [](MovesTest& board) { board.TapLayer(1, 1); },
                                                         1,
                                                         {"Yellow", "Blue", "Red", "Green"}}),
                         engine::testing::ByCaseName());

TEST_F(ClickCheckerTest, TapsOnNothingLiftableChangeNothing) {
    // These run in turn on one board with no reset, so each tap must leave nothing in hand for the
    // next.
    const std::vector<std::pair<const char*, std::function<void()>>> taps{
        {"empty space", [this] { TapEmpty(); }},
        {"a plate", [this] { TapPlate(2); }},
        {"a bee-covered layer", [this] { TapLayer(3, 2); }},
        {"a layer of a finished cake",
         [this] {
             // The mark stays on the layer, so this case comes last.
             LayerAt(1, 1).SetIsFinishedStackStatus(true);
             TapLayer(1, 1);
         }},
    };
    for (const auto& [name, tap] : taps) {
        tap();
        SettleLift();
        EXPECT_EQ(clickChecker->currentObject.get(), nullptr) << name;
        EXPECT_EQ(HapticCount(), 0u) << name;
        EXPECT_NEAR(Height(3, 2), RestingHeight(2), TOLERANCE) << name;
        EXPECT_NEAR(Height(1, 1), RestingHeight(1), TOLERANCE) << name;
    }
}

// Bees stop a layer from being lifted, not from being a drop target: the moved Yellow lands above
// the covered one as order 3.
TEST_F(ClickCheckerTest, ABeeCoveredLayerTakesADropOntoItsPlate) {
    TapLayer(1, 1);
    TapLayer(3, 2);
    SettleDrop();

    EXPECT_EQ(ColorsOn(3), (Colors{"Pink", "Yellow", "Yellow"}));
    EXPECT_EQ(StepsTaken(), 1);
}

TEST_F(ClickCheckerTest, TapsAreHeardOnlyWhileTheControllerIsEnabled) {
    clickChecker->SetEnabled(false);
    TapLayer(0, 3);
    SettleLift();
    EXPECT_EQ(clickChecker->currentObject.get(), nullptr);

    // The tap made while disabled must be lost, not kept for later: had it lifted the layer, this
    // second tap would put it back down.
    clickChecker->SetEnabled(true);
    TapLayer(0, 3);
    SettleLift();
    EXPECT_NEAR(Height(0, 3), RestingHeight(3) + LIFT, TOLERANCE);
}

}  // namespace
}  // namespace board_testing
