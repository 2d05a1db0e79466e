#include <gtest/gtest.h>

#include "RulesTestKit.h"
#include "rules/BoardKey.h"

namespace rules_testing {
namespace {

using C = ColorType;

// A board with something of everything a key must keep: a candy layer, locks, bees, blocked layers of an
// over-full plate and a plate renumbered after a lift from under a layer.
rules::BoardState EverythingBoard(LevelType type) {
    std::vector<LayerSpec> tall;
    for (int i = 0; i < 8; ++i) {
        tall.push_back(Lay(i % 2 == 0 ? C::Red : C::Green));
    }
    rules::BoardState board = MakeBoard(
        {.plates = {{tall},
                    {{Lay(C::Blue).Locked(1), Lay(C::Yellow), Lay(C::Blue).Locked(1)}},
                    {{Lay(C::White).Candy(), Lay(C::Pink).Bees(3), Lay(C::Blue).DoubleLocked(4, 5)}},
                    {{Lay(C::Orange)}},
                    {},
                    {.layers = {}, .mergeEnabled = false}},
         .targets = {},
         .maximumSteps = 20,
         .levelType = type});
    board = Play(board, {.plate = 3, .order = 1, .target = 0}).state;
    return Play(board, {.plate = 1, .order = 3, .target = 4}).state;
}

TEST(BoardKeyTest, ABoardReadBackFromItsKeyIsTheSameBoard) {
    for (const LevelType type : {LevelType::Default, LevelType::Ordered}) {
        const rules::BoardState board = EverythingBoard(type);
        ASSERT_FALSE(board.plates[0].layers[0].canBePicked);
        ASSERT_EQ(board.plates[1].layers[0].stackOrder, 1);
        rules::BoardKey keys(board);
        std::string key;
        keys.Encode(board, key);
        rules::BoardState decoded;
        keys.Decode(key, board.currentSteps, decoded);
        std::string again;
        keys.Encode(decoded, again);
        EXPECT_EQ(again, key) << EnumName(type);
        if (type == LevelType::Ordered) {
            EXPECT_TRUE(rules::SameBoard(decoded, board)) << "plates keep their places";
        }
    }
}

TEST(BoardKeyTest, PlatesThatOnlySwapPlacesAreOneBoardUnlessTheLevelIsOrdered) {
    for (const LevelType type : {LevelType::Default, LevelType::Challenge, LevelType::Ordered}) {
        const rules::BoardState board = MakeBoard(
            {.plates = {{{Lay(C::Red)}}, {{Lay(C::Blue)}}, {}, {}}, .targets = {}, .levelType = type});
        rules::BoardState swapped = board;
        std::swap(swapped.plates[0], swapped.plates[1]);
        rules::BoardKey keys(board);
        std::string key;
        std::string swappedKey;
        keys.Encode(board, key);
        keys.Encode(swapped, swappedKey);
        EXPECT_EQ(key == swappedKey, type != LevelType::Ordered) << EnumName(type);
    }
}

TEST(BoardKeyTest, APlateThatMergesIsNotOneThatDoesNot) {
    const rules::BoardState board =
        MakeBoard({.plates = {{{Lay(C::Red)}}, {.layers = {}, .mergeEnabled = false}, {}}, .targets = {}});
    rules::BoardState onMerging = Play(board, {.plate = 0, .order = 1, .target = 2}).state;
    rules::BoardState onOther = Play(board, {.plate = 0, .order = 1, .target = 1}).state;
    rules::BoardKey keys(board);
    std::string a;
    std::string b;
    keys.Encode(onMerging, a);
    keys.Encode(onOther, b);
    EXPECT_NE(a, b);
}

// Swapping two layers of a colour is the same board when the level made them alike, and another board when
// one of them carries a key or is held by a lock.
TEST(BoardKeyTest, LayersTheLevelMadeAlikeAreWrittenAlike) {
    const struct {
        const char* name;
        LayerSpec other;
        bool sameBoard;
    } cases[] = {{"plain", Lay(C::Red), true},
                 {"with a key", Lay(C::Red).Key(3), false},
                 {"locked", Lay(C::Red).Locked(3), false},
                 {"candy", Lay(C::Red).Candy(), false}};
    for (const auto& c : cases) {
        const rules::BoardState board = MakeBoard(
            {.plates = {{{Lay(C::Red), Lay(C::Blue)}}, {{c.other, Lay(C::Green)}}, {}}, .targets = {}});
        rules::BoardState swapped = board;
        // Both stand at the bottom, so each keeps its stack order.
        std::swap(swapped.plates[0].layers[0], swapped.plates[1].layers[0]);
        rules::BoardKey keys(board);
        std::string key;
        std::string swappedKey;
        keys.Encode(board, key);
        keys.Encode(swapped, swappedKey);
        EXPECT_EQ(key == swappedKey, c.sameBoard) << c.name;
    }
}

}  // namespace
}  // namespace rules_testing
