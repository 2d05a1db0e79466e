/*
 * Plays moves on small hand-built boards and checks what follows a drop: which plates hold a
 * finished cake, how the count reaches the win, how ordered levels take their targets in turn, and
 * how finished cakes act on locks and bees. The usual path is MakeBoard, then Play, then a
 * comparison of the event names and the returned state. Event order is part of the rules, so the
 * name strings are compared whole. Plates list their layers bottom first but targets top first,
 * and layer ids run through the plates in order, bottom up.
 */
#include <gtest/gtest.h>

#include "RulesTestKit.h"
#include "rules/CompletionRules.h"
#include "rules/SpecialLayerRules.h"

namespace rules_testing {
namespace {

using C = ColorType;
using rules::Move;

// Shared plain layers. They are const, so R.Candy() or R.Key(7) yields a changed layer for one
// board and leaves R plain for the next test.
const LayerSpec R = Lay(C::Red);
const LayerSpec B = Lay(C::Blue);
const LayerSpec G = Lay(C::Green);

TEST(HoldsCakeTest, MatchesCountThenUpgradeAndColourPositionByPosition) {
    // The target [Red, Blue] lists its top first: blue at the bottom, red on top.
    const rules::BoardState board =
        MakeBoard({.plates = {{{B, R}}, {{R, B}}, {{B, R, G}}, {{B, R.Candy()}}}, .targets = {{{R, B}}}});
    const rules::Target& target = board.level->targets[0];
    EXPECT_TRUE(rules::HoldsCake(board.plates[0].layers, target));
    EXPECT_FALSE(rules::HoldsCake(board.plates[1].layers, target));
    // The two lower layers match the target, but three layers against two is already a mismatch.
    EXPECT_FALSE(rules::HoldsCake(board.plates[2].layers, target));
    EXPECT_FALSE(rules::HoldsCake(board.plates[3].layers, target)) << "candy where plain is asked";
    // An empty plate is no cake even for a target without layers, although both counts are zero.
    EXPECT_FALSE(rules::HoldsCake({}, rules::Target{}));
}

// Red lands on blue and completes [Red, Blue]. For a single layer the check runs at the drop, so
// "cake" comes before "step", and the plate is cleared only after the step.
TEST(CakeCheckTest, ADropThatFinishesACakeCountsItAndFreesThePlate) {
    const rules::BoardState board =
        MakeBoard({.plates = {{{B}}, {{R}}}, .targets = {{{R, B}}}, .stackWinAmount = 2});
    const rules::ApplyResult result = Play(board, {.plate = 1, .order = 1, .target = 0});
    EXPECT_EQ(EventNames(result.events), "lifted dropped cake step cleared");
    const auto cakes = EventsOf<rules::CakeCompleted>(result.events);
    EXPECT_EQ(cakes[0].plate, 0);
    // Ids stay with their layers: blue was 0 on plate 0, and red is still 1 after leaving plate 1.
    EXPECT_EQ(cakes[0].layers, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(result.state.matchingListsCount, 1);
    EXPECT_EQ(Colours(result.state), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(result.state.plates[0].mayComplete);
    // One cake of the two needed, so the level goes on.
    EXPECT_FALSE(result.state.won);
}

// Green and red move together here, and for a group "step" comes before "cake". The win still
// precedes the clearing of the plate.
TEST(CakeCheckTest, AGroupIsCheckedAfterItsStepIsCounted) {
    const rules::BoardState board =
        MakeBoard({.plates = {{{B}}, {{R, G}}}, .targets = {{{G, R, B}}}, .stackWinAmount = 1});
    const rules::ApplyResult result = Play(board, {.plate = 1, .order = 1, .target = 0});
    EXPECT_EQ(EventNames(result.events), "lifted dropped step cake won cleared");
}

// Three reds on one plate would otherwise merge into a candy layer, as in the next test. The check
// comes first and takes them as the cake, so no "merged" event may appear.
TEST(CakeCheckTest, AFinishedPlateRunsNoMerge) {
    const rules::BoardState board = MakeBoard({.plates = {{{R}}, {{R, R}}}, .targets = {{{R, R, R}}}});
    const rules::ApplyResult result = Play(board, {.plate = 0, .order = 1, .target = 1});
    EXPECT_EQ(EventNames(result.events), "lifted dropped cake won step cleared");
}

// The target is one candy red. The check at the drop sees three plain reds and finds nothing; the
// merge that makes the candy comes after it, so the count stays 0 until another move asks for a
// check.
TEST(CakeCheckTest, ACakeThatOnlyAMergeCompletesIsFoundByTheNextMovesCheck) {
    const rules::BoardState board =
        MakeBoard({.plates = {{{R}}, {{R, R}}, {{G}}, {}}, .targets = {{{R.Candy()}}}, .stackWinAmount = 1});
    const rules::ApplyResult merge = Play(board, {.plate = 0, .order = 1, .target = 1});
    EXPECT_EQ(Colours(merge.state)[1], "Red*");
    EXPECT_EQ(merge.state.matchingListsCount, 0);
    // This move touches only plates 2 and 3, yet the cake on plate 1 is found: a check looks
    // beyond the plates of the move.
    const rules::ApplyResult next = Play(merge.state, {.plate = 2, .order = 1, .target = 3});
    EXPECT_EQ(next.state.matchingListsCount, 1);
    EXPECT_TRUE(next.state.won);
}

// Lifting green off the top leaves blue and red on plate 0, which is the target. The cake is
// therefore reported for the source plate, not for plate 1 where green landed.
TEST(CakeCheckTest, TheSourcePlateIsCheckedWithoutTheLayersLiftedFromIt) {
    const rules::BoardState board = MakeBoard({.plates = {{{B, R, G}}, {}}, .targets = {{{R, B}}}});
    const rules::ApplyResult result = Play(board, {.plate = 0, .order = 3, .target = 1});
    EXPECT_EQ(EventsOf<rules::CakeCompleted>(result.events).at(0).plate, 0);
}

TEST(WinTest, TheCheckThatMakesTheCountEqualToTheGoalWins) {
    // Two single-layer cakes: a move that leaves both plates as they are finishes two at once.
    const LevelSpec layout{.plates = {{{R}}, {{R}}, {{G}}, {}}, .targets = {{{R}}}, .stackWinAmount = 1};
    // Green goes to the empty plate, so both reds complete in one check and the count jumps from 0
    // to 2. The win needs the count to equal the goal of 1, so play continues.
    const rules::ApplyResult both = Play(MakeBoard(layout), {.plate = 2, .order = 1, .target = 3});
    EXPECT_EQ(both.state.matchingListsCount, 2);
    EXPECT_FALSE(both.state.won) << "a check that passes the goal never wins";
    EXPECT_FALSE(rules::LegalMoves(both.state).empty());

    // Green now covers the red on plate 0, which leaves plate 1 as the only cake: the count is
    // exactly 1, the level is won and no move remains legal.
    const rules::ApplyResult one = Play(MakeBoard(layout), {.plate = 2, .order = 1, .target = 0});
    EXPECT_EQ(one.state.matchingListsCount, 1);
    EXPECT_TRUE(one.state.won);
    EXPECT_TRUE(rules::LegalMoves(one.state).empty());
}

TEST(WinTest, TheLastStepStillWinsAndOtherwiseLoses) {
    // With one step allowed, the first move is also the last. The winning drop is checked before
    // its step is counted, so running out of steps can't turn it into a loss.
    const LevelSpec layout{.plates = {{{B}}, {{R}}, {{G}}}, .targets = {{{R, B}}}, .maximumSteps = 1};
    const rules::ApplyResult win = Play(MakeBoard(layout), {.plate = 1, .order = 1, .target = 0});
    EXPECT_TRUE(win.state.won);
    EXPECT_FALSE(win.state.lost);
    // Green on blue makes no cake, so the same single step ends the level.
    const rules::ApplyResult lose = Play(MakeBoard(layout), {.plate = 2, .order = 1, .target = 0});
    EXPECT_EQ(EventNames(lose.events), "lifted dropped step lost");
    EXPECT_TRUE(lose.state.lost);
    // Red onto blue would be a valid move on a running level; here it is refused because the level
    // is already lost.
    EXPECT_EQ(rules::Apply(lose.state, {.plate = 1, .order = 1, .target = 0}).refusal,
              rules::Refusal::LevelOver);
}

// Green on blue builds target 1 on plate 0 while red on plate 2 already holds target 0. Outside
// ordered levels one check counts both, giving 2. In an ordered level target 1 is not yet due when
// that check runs, so only red counts.
TEST(OrderedLevelTest, ATargetOnlyCompletesInItsTurn) {
    for (const LevelType type : {LevelType::Default, LevelType::Ordered, LevelType::Challenge}) {
        const rules::BoardState board =
            MakeBoard({.plates = {{{B}}, {{G}}, {{R}}, {}, {{Lay(C::Yellow)}}},
                       .targets = {{.layers = {R}, .targetID = 0}, {.layers = {G, B}, .targetID = 1}},
                       .stackWinAmount = 2,
                       .levelType = type});
        // Target 1 built first.
        const rules::ApplyResult early = Play(board, {.plate = 1, .order = 1, .target = 0});
        const bool ordered = type == LevelType::Ordered;
        EXPECT_EQ(early.state.matchingListsCount, ordered ? 1 : 2) << EnumName(type);
        if (ordered) {
            // Target 0 finished at that check; the waiting plate completes at the next one.
            EXPECT_EQ(Colours(early.state)[0], "Blue Green");
            // Moving yellow to an empty plate changes neither cake; it only brings the next check,
            // which now finds target 1 due on plate 0.
            const rules::ApplyResult next = Play(early.state, {.plate = 4, .order = 1, .target = 3});
            EXPECT_EQ(next.state.matchingListsCount, 2);
            EXPECT_TRUE(next.state.won);
        }
    }
}

// Every layer a group puts down asks for a check of its own, all of them a moment after the drop: the
// cake that waits for the one the first check finished is found by the second. A single layer asks once.
TEST(OrderedLevelTest, EachLayerOfAGroupChecksOnceSoTheNextCakeDueCompletesInTheSameMove) {
    // Target 0 is red over green and target 1 is a lone blue, which waits on plate 1 from the
    // start. Both cases finish target 0 with their move; only the number of layers dropped, two or
    // one, decides whether blue gets a check as well.
    const std::vector<TargetSpec> targets = {{.layers = {R, G}, .targetID = 0},
                                             {.layers = {B}, .targetID = 1}};
    const struct {
        const char* name;
        std::vector<PlateSpec> plates;
        // Cakes counted after the one move. Two equals stackWinAmount, so this number also tells
        // whether the level is won.
        std::int32_t cakes;
    } cases[] = {{"group of two", {{}, {{B}}, {{G, R}}}, 2}, {"single layer", {{{G}}, {{B}}, {{R}}}, 1}};
    for (const auto& c : cases) {
        const rules::BoardState board = MakeBoard(
            {.plates = c.plates, .targets = targets, .stackWinAmount = 2, .levelType = LevelType::Ordered});
        const rules::ApplyResult result = Play(board, {.plate = 2, .order = 1, .target = 0});
        EXPECT_EQ(result.state.matchingListsCount, c.cakes) << c.name;
        EXPECT_EQ(result.state.won, c.cakes == 2) << c.name;
        EXPECT_EQ(EventsOf<rules::CakeCompleted>(result.events).size(), static_cast<std::size_t>(c.cakes))
            << c.name;
    }
}

// One move leads to one check with two red plates. Plate 0 is counted and plate 1 is finished and
// cleared without adding to the count, hence "uncounted" and two "cleared" events. The bee count
// of 1 drops to 0 and frees its layer in that same check.
TEST(OrderedLevelTest, ASecondCakeInOneCheckIsFinishedUncountedWhileBeesAndTheWinStillCount) {
    // Plates 0 and 1 both hold target 0 once the move is made; plate 0's keyed cake is the one counted.
    const rules::BoardState board =
        MakeBoard({.plates = {{{R.Key(7)}}, {{R.Key(8)}}, {{G.Bees(1)}}, {{B.Locked(8)}}, {{G}}, {}},
                   .targets = {{.layers = {R}, .targetID = 0}},
                   .stackWinAmount = 1,
                   .levelType = LevelType::Ordered});
    const rules::ApplyResult result = Play(board, {.plate = 4, .order = 1, .target = 5});
    EXPECT_EQ(EventNames(result.events), "lifted dropped cake uncounted bees freed won step cleared cleared");
    EXPECT_EQ(result.state.matchingListsCount, 1);
    EXPECT_TRUE(result.state.won);
    EXPECT_EQ(result.state.plates[3].layers[0].kind, StackLayerType::Locked)
        << "the uncounted key is not used";
    EXPECT_EQ(Colours(result.state)[1], "");
}

// The last argument is the targetID now due, and the result is a position in the target list, or
// -1. The list is stored out of turn on purpose: targetID 0 stands at position 1, so mixing up the
// two numbers would fail.
TEST(OrderedLevelTest, MatchingTargetAcceptsOnlyTheTargetWhoseTurnItIs) {
    const rules::BoardState board =
        MakeBoard({.plates = {{{R}}},
                   .targets = {{.layers = {R}, .targetID = 1}, {.layers = {R}, .targetID = 0}},
                   .levelType = LevelType::Ordered});
    EXPECT_EQ(rules::MatchingTarget(board.plates[0], *board.level, 0), 1);
    EXPECT_EQ(rules::MatchingTarget(board.plates[0], *board.level, 1), 0);
    EXPECT_EQ(rules::MatchingTarget(board.plates[0], *board.level, 2), -1);
}

// Red lands on blue, and the finished cake sends key 5 and then key 6. Both fit layer 2, which
// goes from a double lock to a single one and then to an open layer. The goal of 5 cakes keeps the
// level running.
TEST(KeyTest, AFinishedKeyOpensEveryMatchingLockOnTheBoardTopKeyFirst) {
    // The cake [Red key 5 over Blue key 6]; plate 2 a double lock (5, 6), plate 3 a lock opened by its
    // second identifier, plate 4 a lock no key matches.
    const rules::BoardState board = MakeBoard({.plates = {{{B.Key(6)}},
                                                          {{R.Key(5)}},
                                                          {{G.DoubleLocked(5, 6)}},
                                                          {{G.DoubleLocked(9, 9), G.Locked(4)}},
                                                          {{G.Locked(3)}}},
                                               .targets = {{{R, B}}},
                                               .stackWinAmount = 5});
    // Layer ids: 0 B key 6, 1 R key 5, 2 double (5, 6), 3 double (9, 9), 4 locked 4, 5 locked 3.
    const rules::ApplyResult result = Play(board, {.plate = 1, .order = 1, .target = 0});
    const auto keys = EventsOf<rules::KeySent>(result.events);
    // Stops the test here on a wrong count, because the lines below index both entries.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].keyLayer, 1) << "the top layer's key first";
    EXPECT_EQ(keys[0].lockedLayer, 2);
    EXPECT_EQ(keys[0].lock, 1);
    EXPECT_EQ(keys[1].keyLayer, 0);
    EXPECT_EQ(keys[1].lock, 2);
    const auto opened = EventsOf<rules::LockOpened>(result.events);
    // The event carries the kind the layer has after that key: still Locked after the first,
    // Default after the second.
    EXPECT_EQ(opened[0].kind, StackLayerType::Locked);
    EXPECT_EQ(opened[1].kind, StackLayerType::Default);
    EXPECT_EQ(opened[1].lockAmount, 0);
    EXPECT_EQ(result.state.plates[2].layers[0].kind, StackLayerType::Default);
    EXPECT_EQ(result.state.plates[3].layers[1].kind, StackLayerType::Locked);
    EXPECT_EQ(result.state.plates[4].layers[0].kind, StackLayerType::Locked);
}

// Both locks have identifier 9, but a single key 9 is sent, so only one lock may open.
TEST(KeyTest, ADoubleLockWithEqualIdentifiersStepsDownOneLockAKey) {
    rules::BoardState board =
        MakeBoard({.plates = {{{R.Key(9)}}, {{G.DoubleLocked(9, 9)}}, {{G.Locked(2).Key(0)}}},
                   .targets = {{{R}}},
                   .stackWinAmount = 3});
    rules::Layer& lockedLayer = board.plates[1].layers[0];
    const rules::LayerInfo& info = board.Info(lockedLayer.id);
    // Identifier 9 fits both locks; the first one is reported.
    EXPECT_EQ(rules::LockOpenedBy(lockedLayer, info, 9), 1);
    EXPECT_EQ(rules::LockOpenedBy(board.plates[2].layers[0], board.Info(2), 2), 1);
    EXPECT_EQ(rules::LockOpenedBy(board.plates[2].layers[0], board.Info(2), 0), 2)
        << "a Locked layer's second id";
    // The move only triggers a check: red on plate 0 is already a cake, and its key reaches the
    // double lock although another layer was just dropped on top of it.
    const rules::ApplyResult result = Play(board, {.plate = 2, .order = 1, .target = 1});
    EXPECT_EQ(result.state.matchingListsCount, 1);
    EXPECT_EQ(result.state.plates[1].layers[0].kind, StackLayerType::Locked);
}

// Green lands on the layer with 2 bees, and both reds complete in the check. One countdown per
// check leaves 1; one per cake would have left 0 and freed it.
TEST(BeeTest, OneCountdownACheckThatFinishesAnyCake) {
    const rules::BoardState board =
        MakeBoard({.plates = {{{R}}, {{R}}, {{G.Bees(2)}}, {{B.Bees(0)}}, {{G}}, {}},
                   .targets = {{{R}}},
                   .stackWinAmount = 5});
    const rules::ApplyResult quiet = Play(board, {.plate = 4, .order = 1, .target = 2});
    // Two cakes in that check; the bees count down once and the layer whose count was 0 is freed.
    EXPECT_EQ(quiet.state.matchingListsCount, 2);
    EXPECT_EQ(quiet.state.plates[2].layers[0].beeNumber, 1);
    EXPECT_EQ(quiet.state.plates[2].layers[0].kind, StackLayerType::Bees);
    EXPECT_EQ(quiet.state.plates[3].layers[0].kind, StackLayerType::Default);
    EXPECT_TRUE(rules::Lift(quiet.state, 3, 1).Lifted());
    // Moves the layer just freed, which shows it can be lifted again, and leaves no red to
    // complete.
    const rules::ApplyResult none = Play(quiet.state, {.plate = 3, .order = 1, .target = 5});
    EXPECT_TRUE(EventsOf<rules::BeesCounted>(none.events).empty()) << "no cake, no countdown";
}

}  // namespace
}  // namespace rules_testing
