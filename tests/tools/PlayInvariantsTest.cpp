/*
 * Feeds hand-built GameObservation sequences to a PlayInvariants checker and compares its answer,
 * silence or a sentence naming the broken rule, with what each case expects. No game runs here:
 * time, states, layers and progress are plain fields. Cases grow from the snapshot Playing
 * returns, with Then deriving later moments as changed copies. The table tests go through
 * ExpectCases, which starts a new checker for each case, because the checker judges an observation
 * against those it was given before. The restart test drives a checker directly.
 */
#include "tools/PlayInvariants.h"

#include <functional>

#include <gtest/gtest.h>

namespace torte {
namespace {

using State = GameManager::GameState;
// The expected messages call layerID 7 Pink and 2 Blue, so these numbers have to stay in step with
// the colour names the checker prints.
constexpr std::int32_t PINK = 7;
constexpr std::int32_t BLUE = 2;

// A level in play: three Pink layers and three Blue ones, each on a plate, two steps of a budget of five.
GameObservation Playing() {
    GameObservation seen;
    seen.time = 10.0;
    // The manager and level pairs tell one scene's objects from the next scene's. Cases that move
    // on to a fresh scene put {3, 1} and {4, 1} in their place.
    seen.manager = {1, 1};
    seen.state = State::Gameplay;
    seen.level = {2, 1};
    seen.currentSteps = 2;
    seen.maximumSteps = 5;
    // Indexes 0 to 2 are Pink and 3 to 5 are Blue. The cases pick layers by these indexes and the
    // messages quote them, as in "layer 4 (Blue)", so a new order here would break them.
    for (std::int32_t id : {PINK, PINK, PINK, BLUE, BLUE, BLUE}) {
        seen.layers.push_back({.alive = true, .layerID = id, .placesOnPlates = 1});
    }
    seen.coins = 100;
    seen.storedLevelNumber = 3;
    return seen;
}

// Returns a changed copy and leaves the earlier observation as it was, so one snapshot can be the
// base of several cases. The seconds add up along a chain: from Playing at 10.0, a win 4 s later
// is at 14.0 and a level stored 1 s after that at 15.0.
GameObservation Then(const GameObservation& before, double seconds,
                     const std::function<void(GameObservation&)>& change) {
    GameObservation after = before;
    after.time += seconds;
    change(after);
    return after;
}

struct Case {
    const char* name;
    // In time order and at least one, since the last is read without a check. All before the last
    // have to pass, so a broken rule has to show exactly at the end.
    std::vector<GameObservation> observations;
    // Part of the sentence the last observation breaks; empty when every rule holds.
    const char* broken;
};

void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A checker shared between cases would compare the first observation of one case with the
        // last of the case before it.
        PlayInvariants invariants;
        for (std::size_t i = 0; i + 1 < test.observations.size(); ++i) {
            // A failure here returns from the whole function, so the remaining cases of the table
            // do not run; the index and the trace name the place.
            ASSERT_EQ(invariants.Check(test.observations[i]), std::nullopt) << "observation " << i;
        }
        const std::optional<std::string> broken = invariants.Check(test.observations.back());
        if (std::string(test.broken).empty()) {
            EXPECT_EQ(broken, std::nullopt);
        } else {
            // Has to stop the function on failure, as the next line dereferences the optional.
            ASSERT_TRUE(broken.has_value());
            EXPECT_NE(broken->find(test.broken), std::string::npos) << *broken;
        }
    }
}

// Each case is a single observation, so these rules have to be judged without an earlier one to
// compare with. A layer in play needs exactly one place. A finished layer may have none, but two
// places break the rule for it as well.
TEST(PlayInvariantsTest, EveryLayerInPlayIsOnExactlyOnePlace) {
    const GameObservation start = Playing();
    ExpectCases({
        {"all in place", {start}, ""},
        {"on two plates",
         {Then(start, 0, [](auto& s) { s.layers[1].placesOnPlates = 2; })},
         "layer 1 (Pink) is in play but on 2 places"},
        {"on none",
         {Then(start, 0, [](auto& s) { s.layers[4].placesOnPlates = 0; })},
         "layer 4 (Blue) is in play but on 0 places"},
        {"finished and gone from its plate",
         {Then(start, 0, [](auto& s) { s.layers[0] = {.alive = true, .layerID = PINK, .finished = true}; })},
         ""},
        {"finished on two plates",
         {Then(start, 0,
               [](auto& s) {
                   s.layers[0] = {.alive = true, .layerID = PINK, .finished = true, .placesOnPlates = 2};
               })},
         "finished cake but on 2 places"},
        {"a plate holds a destroyed layer",
         {Then(start, 0, [](auto& s) { s.strayPlaces = 1; })},
         "1 places on the plates hold a destroyed layer"},
    });
}

// Compares neighbouring observations of one level. The parity of layers leaving play is counted
// per colour: layers 2 and 5 together make two, yet that is one Pink and one Blue, so the case
// breaks. The candy case runs backwards, from a changed first observation to the plain start.
TEST(PlayInvariantsTest, LayersLeavePlayOnlyByMergesAndCakes) {
    const GameObservation start = Playing();
    const auto destroy = [](std::initializer_list<std::size_t> indexes) {
        // The captured list does not own its numbers; they live until the end of the full
        // expression that calls destroy. The result therefore has to be used right there, as an
        // argument of Then, and not kept in a variable.
        return [indexes](GameObservation& s) {
            for (std::size_t i : indexes) {
                // Empties the slot instead of erasing it, so the list keeps its length and the
                // other layers keep their indexes.
                s.layers[i] = {};
            }
        };
    };
    // The layer keeps its one place on a plate here, which is accepted too: the cases built on
    // this need it to pass as their middle observation.
    const GameObservation finished = Then(start, 1, [](auto& s) { s.layers[5].finished = true; });
    ExpectCases({
        {"a merge takes two", {start, Then(start, 1, destroy({1, 2}))}, ""},
        {"one layer alone",
         {start, Then(start, 1, destroy({2}))},
         "an odd number of Pink layers left play at once (1)"},
        {"one of each colour", {start, Then(start, 1, destroy({2, 5}))}, "an odd number of Blue layers"},
        {"a finished layer destroyed",
         {start, finished, Then(finished, 1, destroy({5}))},
         "layer 5 (Blue) was destroyed after its cake was finished"},
        {"back from a cake",
         {start, finished, Then(finished, 1, [](auto& s) { s.layers[5].finished = false; })},
         "came back into play"},
        {"a new colour",
         {start, Then(start, 1, [](auto& s) { s.layers[0].layerID = BLUE; })},
         "layer 0 (Pink) changed its colour to layer 0 (Blue)"},
        {"candy lost",
         {Then(start, 0, [](auto& s) { s.layers[0].upgrade = StackLayerUpgrade::Candies; }), start},
         "layer 0 (Pink) lost its candy"},
        {"a layer more",
         {start,
          Then(start, 1,
               [](auto& s) { s.layers.push_back({.alive = true, .layerID = BLUE, .placesOnPlates = 1}); })},
         "list of layers went from 6 to 7"},
        // Another main scene's level starts from its own layers.
        {"the next level",
         {start, Then(start, 1,
                      [](auto& s) {
                          s.manager = {3, 1};
                          s.level = {4, 1};
                          s.layers.resize(2);
                          // A count falling from 2 to 0 would be reported within one level, as a
                          // fall from 2 to 1 is; the new manager and level make it a fresh start.
                          s.currentSteps = 0;
                      })},
         ""},
    });
}

TEST(PlayInvariantsTest, TheGameStateFollowsItsTransitions) {
    // Adds no time, so the observations share the time 10.0 and the transitions are judged by
    // their order alone.
    const auto in = [](State state) { return Then(Playing(), 0, [state](auto& s) { s.state = state; }); };
    // Back in Gameplay under another manager. Win to Gameplay is a broken rule for one manager but
    // passes when the manager changes; a new manager first seen in Lose does not.
    const GameObservation nextScene = Then(Playing(), 1, [](auto& s) { s.manager = {3, 1}; });
    ExpectCases({
        {"menu to gameplay", {in(State::Menu), in(State::Gameplay)}, ""},
        {"gameplay to menu", {Playing(), in(State::Menu)}, "from Gameplay to Menu"},
        {"gameplay to win", {Playing(), in(State::Gameplay), in(State::Win)}, ""},
        {"gameplay to lose", {Playing(), in(State::Gameplay), in(State::Lose)}, ""},
        {"win to gameplay",
         {Playing(), in(State::Win), in(State::Gameplay)},
         "the game state went from Win to Gameplay"},
        {"lose to win", {Playing(), in(State::Lose), in(State::Win)}, "from Lose to Win"},
        {"menu to lose", {in(State::Menu), in(State::Lose)}, "from Menu to Lose"},
        {"won, then a fresh scene", {Playing(), in(State::Win), nextScene}, ""},
        {"a fresh scene already lost",
         {Playing(), in(State::Gameplay), Then(nextScene, 0, [](auto& s) { s.state = State::Lose; })},
         "first seen in the state Lose"},
    });
}

TEST(PlayInvariantsTest, StepsPassTheBudgetOnlyInTheGraceOrAPendingWin) {
    // The budget of five is used up at 10.0, and the grace runs from there: a sixth step at 10.5
    // passes and one at 11.5 is reported.
    const GameObservation spent = Then(Playing(), 0, [](auto& s) { s.currentSteps = 5; });
    const auto step = [](const GameObservation& before, double seconds) {
        return Then(before, seconds, [](auto& s) { ++s.currentSteps; });
    };
    // Won at the same moment the budget ran out. A step 3.0 s later still passes, one 4.5 s later
    // counts as made after the win.
    const GameObservation pendingWin = Then(spent, 0, [](auto& s) { s.state = State::Win; });
    // A loss leaves no such room: a step 0.1 s after it is reported.
    const GameObservation lost = Then(spent, 1.0, [](auto& s) { s.state = State::Lose; });
    ExpectCases({
        {"within the grace", {Playing(), spent, step(spent, 0.5)}, ""},
        {"after the grace",
         {Playing(), spent, step(spent, 1.5)},
         "step 6 of a budget of 5 was counted after the grace"},
        {"while a win is pending", {Playing(), pendingWin, step(pendingWin, 3.0)}, ""},
        {"after the win",
         {Playing(), pendingWin, step(pendingWin, 4.5)},
         "a step was counted after the level was won"},
        {"after the loss",
         {Playing(), spent, lost, step(lost, 0.1)},
         "a step was counted after the level was lost"},
        {"counted back",
         {Playing(), Then(Playing(), 1, [](auto& s) { s.currentSteps = 1; })},
         "the step count went down from 2 to 1"},
        {"negative",
         {Then(Playing(), 0, [](auto& s) { s.currentSteps = -1; })},
         "the step count is negative"},
    });
}

TEST(PlayInvariantsTest, ProgressOnlyGrowsByWinsAndSurvivesARestart) {
    // The win is at 14.0 with the stored level still 3. It permits one raise by exactly one, in
    // the same observation or a later one; 3 to 5 is reported even after a win.
    const GameObservation won = Then(Playing(), 4, [](auto& s) { s.state = State::Win; });
    const auto stored = [](const GameObservation& before, std::int32_t level) {
        return Then(before, 1, [level](auto& s) { s.storedLevelNumber = level; });
    };
    const GameObservation raised = stored(won, 4);
    // Keeps the raised level 4 and returns to Gameplay under a new manager. The next win can then
    // raise it to 5, which the first win alone does not allow.
    const GameObservation nextScene = Then(raised, 2, [](auto& s) {
        s.manager = {3, 1};
        s.state = State::Gameplay;
    });
    ExpectCases({
        {"raised by the win", {Playing(), won, raised}, ""},
        {"raised in the frame of the win",
         {Playing(), Then(won, 0, [](auto& s) { s.storedLevelNumber = 4; })},
         ""},
        {"without a win",
         {Playing(), stored(Playing(), 4)},
         "the stored level went from 3 to 4 without a win"},
        {"twice for one win", {Playing(), won, raised, stored(raised, 5)}, "from 4 to 5 without a win"},
        {"by two", {Playing(), won, stored(won, 5)}, "from 3 to 5 at once"},
        {"fallen", {Playing(), stored(Playing(), 2)}, "from 3 to 2: it fell"},
        {"negative coins", {Then(Playing(), 0, [](auto& s) { s.coins = -5; })}, "the coins are negative: -5"},
        {"the next level won too",
         {Playing(), won, raised, nextScene,
          Then(nextScene, 4,
               [](auto& s) {
                   s.state = State::Win;
                   s.storedLevelNumber = 5;
               })},
         ""},
    });
}

TEST(PlayInvariantsTest, ARestartKeepsCoinsAndTheStoredLevel) {
    // The first entry spells out std::tuple so that the element type can be deduced from it; the
    // braced entries after it are converted to that type.
    for (const auto& [name, coins, storedLevel, holds] :
         {std::tuple{"kept", 100, 3, true}, {"coins lost", 0, 3, false}, {"level lost", 100, 1, false}}) {
        SCOPED_TRACE(name);
        PlayInvariants invariants;
        ASSERT_EQ(invariants.Check(Playing()), std::nullopt);
        // Announces that the next observation comes from a new start. It has no level in play,
        // unlike the one before, yet the coins and the stored level still have to match: 100 and
        // 3.
        invariants.Restarted();
        GameObservation booted;
        booted.coins = coins;
        booted.storedLevelNumber = storedLevel;
        const std::optional<std::string> broken = invariants.Check(booted);
        EXPECT_EQ(broken.has_value(), !holds) << broken.value_or("");
        if (broken) {
            EXPECT_NE(broken->find("a restart changed"), std::string::npos) << *broken;
        }
    }
}

}  // namespace
}  // namespace torte
