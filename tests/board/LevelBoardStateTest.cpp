/*
 * Builds a rules::BoardState from one JSON level and checks it two ways: against values written
 * out by hand, and against the Level that the game loads from the same document. Both tests start
 * from LevelWithEverything and pass it to DescribeLevelDocument and then BoardStateOf. The second
 * also writes the document into the fixture's temporary folder and loads it as a scene. Per-plate
 * data sits in state.plates, while fixed facts about a layer are looked up in state.level by layer
 * id.
 */
#include <algorithm>

#include "LevelLoadTestKit.h"
#include "board/LevelBoardState.h"
#include "board/LevelDescriptionFile.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "support/TempFolder.h"

namespace board_testing {
namespace {

using nlohmann::json;

// The document's name field, the file's name without its extension and the scene passed to Load
// all have to be this same text, or the reader refuses the file.
constexpr const char* SCENE = "RulesBoard";

// Two lock groups on plate 0 (the single and the double locks of one plate are apart), a key, bees, a plate
// that never merges and a target with more upgrades than layers.
json LevelWithEverything() {
    // Ids follow from this layout: plate 0 holds 0 to 4, plate 1 is empty, plate 2 holds 5 and 6.
    // Changing the order or number of layers shifts the hand-written ids in the first test.
    return json::parse(R"({
      "name": "RulesBoard",
      "levelSO": {
        "levelTargets": [
          { "targetID": 4, "stackLayerColorType": ["Red", "Blue"],
            "stackLayerUpgrades": ["Candies", "Default", "Candies"] }
        ],
        "maximumAllowedSteps": 9,
        "currentLevelType": "Challenge"
      },
      "stackWinAmount": 3,
      "stackPositions": [
        { "stackLayers": [
            { "stackLayerColorType": "Pink", "stackLayerType": "Locked", "lockID_1": 1, "lockAmount": 1 },
            { "stackLayerColorType": "Blue", "stackLayerType": "DoubleLocked", "lockID_1": 2, "lockID_2": 3,
              "lockAmount": 2, "isMainLock": true, "lockType": "FourLayers", "lockColor2": "Green" },
            { "stackLayerColorType": "Red", "stackLayerUpgrade": "Candies" },
            { "stackLayerColorType": "Pink", "stackLayerType": "Locked", "lockID_1": 1, "isMainLock": true },
            { "stackLayerColorType": "Blue", "stackLayerType": "DoubleLocked", "lockID_1": 2, "lockID_2": 3 }
          ] },
        { "stackLayers": [] },
        { "mergeEnabled": false, "stackLayers": [
            { "stackLayerColorType": "Violet", "hasKey": true, "keyID": 2, "keyColor": "Orange" },
            { "stackLayerColorType": "Yellow", "stackLayerType": "Bees", "beeNumber": 2, "showBeeNumber": true }
          ] }
      ]
    })");
}

class LevelBoardStateTest : public LevelLoadTest {
  protected:
    // The folder member is constructed before this body runs, so its path exists when the loader
    // is set up.
    LevelBoardStateTest() { UseLevelFolder(folder.path()); }

    engine::testing::TempFolder folder;
};

TEST_F(LevelBoardStateTest, TheRulesBoardHoldsTheLevelAsTheAuthoringRefreshLaysItOut) {
    const rules::BoardState state =
        BoardStateOf(DescribeLevelDocument("RulesBoard.json", LevelWithEverything()));
    const rules::LevelRules& level = *state.level;

    // These sizes are asserted, not just expected, because the indexing below would run past the
    // vectors if they were too small.
    ASSERT_EQ(state.plates.size(), 3u);
    ASSERT_EQ(state.plates[0].layers.size(), 5u);
    EXPECT_TRUE(state.plates[1].layers.empty());
    EXPECT_TRUE(state.plates[0].mergeEnabled);
    EXPECT_FALSE(state.plates[2].mergeEnabled);
    // Ids run plate by plate, bottom first; orders count from the bottom.
    for (std::int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(state.plates[0].layers[static_cast<std::size_t>(i)].id, i);
        EXPECT_EQ(state.plates[0].layers[static_cast<std::size_t>(i)].stackOrder, i + 1);
    }
    // The empty plate uses up no id: five layers on plate 0 take 0 to 4, so the second layer of
    // plate 2 is 5 + 1 = 6.
    EXPECT_EQ(state.plates[2].layers[1].id, 6);
    EXPECT_EQ(state.plates[0].layers[2].layerID, 10);
    EXPECT_EQ(state.plates[0].layers[2].upgrade, StackLayerUpgrade::Candies);
    EXPECT_EQ(state.plates[0].layers[1].kind, StackLayerType::DoubleLocked);
    EXPECT_EQ(state.plates[0].layers[1].lockAmount, 2);
    EXPECT_EQ(state.plates[2].layers[1].kind, StackLayerType::Bees);
    EXPECT_EQ(state.plates[2].layers[1].beeNumber, 2);
    EXPECT_EQ(level.layers[1].lockID_2, 3);
    EXPECT_EQ(level.layers[1].lockType, LockType::FourLayers);
    EXPECT_EQ(level.layers[1].lockColor2, ColorType::Green);
    EXPECT_TRUE(level.layers[3].isMainLock);
    // level.layers is one flat list indexed by layer id, so index 5 is the bottom layer of plate
    // 2.
    EXPECT_TRUE(level.layers[5].hasKey);
    EXPECT_EQ(level.layers[5].keyID, 2);
    EXPECT_EQ(level.layers[5].keyColor, ColorType::Orange);
    EXPECT_TRUE(level.layers[6].showBeeNumber);
    // Every layer of a plate of the same lock kind, bottom first; other kinds have no group.
    EXPECT_EQ(level.layers[0].lockConnectedLayers, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(level.layers[3].lockConnectedLayers, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(level.layers[4].lockConnectedLayers, (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(level.layers[2].lockConnectedLayers.empty());

    ASSERT_EQ(level.targets.size(), 1u);
    EXPECT_EQ(level.targets[0].targetID, 4);
    EXPECT_EQ(level.targets[0].cakeIDs, (std::vector<std::int32_t>{10, 2}));
    // The target has two colours and three upgrades; the third one is cut off so that both lists
    // keep one entry per layer.
    EXPECT_EQ(level.targets[0].upgrades,
              (std::vector<StackLayerUpgrade>{StackLayerUpgrade::Candies, StackLayerUpgrade::Default}));
    EXPECT_EQ(level.levelType, LevelType::Challenge);
    EXPECT_EQ(level.maximumSteps, 9);
    EXPECT_EQ(level.stackWinAmount, 3);
    EXPECT_EQ(state.currentSteps, 0);
    EXPECT_EQ(state.matchingListsCount, 0);
}

// The ids and lock groups are those of the level the game lays out from the same file.
TEST_F(LevelBoardStateTest, IdsAndLockGroupsAreThoseOfTheLaidOutLevel) {
    const json document = LevelWithEverything();
    const rules::BoardState state = BoardStateOf(DescribeLevelDocument("RulesBoard.json", document));
    folder.Write(std::string(SCENE) + ".json", document.dump());
    ASSERT_TRUE(Load(SCENE).succeeded());
    const Level& level = *LoadedLevel(SCENE);

    // A layer's id is its index in level.stackLayers. A layer missing from that list would give
    // the list's size, which is 7 here and matches no id.
    const auto idOf = [&level](const engine::Ref<StackLayer>& layer) {
        return static_cast<std::int32_t>(
            std::find(level.stackLayers.begin(), level.stackLayers.end(), layer) - level.stackLayers.begin());
    };
    for (std::size_t p = 0; p < state.plates.size(); ++p) {
        const auto& laidOut = level.stackPositions[p]->GetStackLayers();
        ASSERT_EQ(laidOut.size(), state.plates[p].layers.size());
        for (std::size_t i = 0; i < laidOut.size(); ++i) {
            const rules::Layer& layer = state.plates[p].layers[i];
            EXPECT_EQ(idOf(laidOut[i]), layer.id);
            EXPECT_EQ(laidOut[i]->layerID, layer.layerID);
            std::vector<std::int32_t> group;
            for (const engine::Ref<StackLayer>& member : laidOut[i]->GetConnectedLayers()) {
                group.push_back(idOf(member));
            }
            // Vectors compare element by element, so the groups must agree in order as well as in
            // members.
            EXPECT_EQ(group, state.Info(layer.id).lockConnectedLayers) << "layer " << layer.id;
        }
    }
}

}  // namespace
}  // namespace board_testing
