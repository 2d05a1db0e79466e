/*
 * Checks how a loaded board becomes tappable and how its layers are rebuilt from a layout. The
 * fixture loads two plates with three layers and keeps references to the Level and its
 * LevelLayers. The collider tests switch plates and layers on and tap the screen. The layout tests
 * work on levelPositionLayers, where each entry pairs a plate with its colours, and then look at
 * what InitializeLayers puts on the plates.
 */
#include <string>
#include <vector>

#include "MovesTestKit.h"
#include "board/LevelLayers.h"

namespace board_testing {
namespace {

using nlohmann::json;

// Layers are listed bottom first, so Pink is on top of Blue on plate 0, and Red is alone on plate
// 1.
const json BOARD = json::parse(R"([
  { "position": [-2.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Blue" }, { "stackLayerColorType": "Pink" } ] },
  { "position": [2.0, 0.0], "stackLayers": [ { "stackLayerColorType": "Red" } ] }
])");

class LevelBoardSetupTest : public MovesTest {
  protected:
    // layout is read out of level, so level must stay declared before it: members are initialised
    // in the order of declaration.
    LevelBoardSetupTest() : level(LoadBoard(BOARD, 5, false)), layout(*level.levelLayers) {}

    // The flags follow the order of the level's own list, so a test can compare them by position.
    std::vector<bool> PlateColliders() {
        std::vector<bool> enabled;
        for (const engine::Ref<StackPosition>& plate : level.stackPositions) {
            enabled.push_back(plate->stackPositionCollider->enabled());
        }
        return enabled;
    }
    std::vector<bool> LayerColliders() {
        std::vector<bool> enabled;
        for (const engine::Ref<StackLayer>& layer : level.stackLayers) {
            enabled.push_back(layer->layerCollider->enabled());
        }
        return enabled;
    }

    Level& level;
    LevelLayers& layout;
};

TEST_F(LevelBoardSetupTest, TheBoardIsTappableOnlyOnceItsCollidersAreSwitchedOn) {
    EXPECT_EQ(PlateColliders(), (std::vector<bool>{false, false}));
    EXPECT_EQ(LayerColliders(), (std::vector<bool>{false, false, false}));
    // Aims at the upper face of Pink, the top layer, by adding one layer height to its position.
    // Making a vec2 of the screen point drops its depth.
    const glm::vec2 topOfFirstPlate(camera->WorldToScreenPoint(LayerAt(0, 2).transform().position() +
                                                               glm::vec3(0.0f, CAKE_LAYER_HEIGHT, 0.0f)));
    Tap(topOfFirstPlate);
    EXPECT_EQ(clickChecker->currentObject.get(), nullptr);

    level.EnableStackPositions();
    // Plates and layers are switched by separate calls, and enabling the plates must leave the
    // layers as they were.
    EXPECT_EQ(PlateColliders(), (std::vector<bool>{true, true}));
    EXPECT_EQ(LayerColliders(), (std::vector<bool>{false, false, false}));
    level.EnableStackLayers();
    EXPECT_EQ(LayerColliders(), (std::vector<bool>{true, true, true}));

    Tap(topOfFirstPlate);
    // The plate's collider is on as well by now, yet the tap has to pick the layer on top.
    EXPECT_EQ(clickChecker->currentObject.get(), &LayerAt(0, 2).gameObject());
}

TEST_F(LevelBoardSetupTest, ActivatingTheBoardSwitchesOnPlatesAndLayersAndTheCounterShowsTheBudget) {
    level.ActivateLayersAndStacks();
    level.SetStepsText();
    EXPECT_EQ(PlateColliders(), (std::vector<bool>{true, true}));
    EXPECT_EQ(LayerColliders(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(stepText->text(), "MOVES 5");
    EXPECT_EQ(level.GetMaximumStepAmount(), 5);
}

TEST_F(LevelBoardSetupTest, GetStackPositionsEmptiesThePlatesIntoAFreshLayout) {
    // The fresh layout keeps the plates in the level's order but carries no colours over: the
    // entries start empty and the plates lose their layers.
    layout.GetStackPositions();
    ASSERT_EQ(layout.stackPositions.size(), 2u);
    ASSERT_EQ(layout.levelPositionLayers.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(layout.stackPositions[i], level.stackPositions[i]);
        EXPECT_EQ(layout.levelPositionLayers[i].stackPosition, level.stackPositions[i]);
        EXPECT_TRUE(layout.levelPositionLayers[i].stackLayerColorType.empty());
        EXPECT_EQ(level.stackPositions[i]->GetStackLayerAmount(), 0);
    }
}

TEST_F(LevelBoardSetupTest, InitializeLayersReplacesTheLayersByTheLayoutsColoursBottomFirst) {
    // A copy of the list is needed, because InitializeLayers fills allStackLayers anew. The copied
    // references read null once their objects are destroyed.
    const std::vector<engine::Ref<engine::GameObject>> oldLayers = layout.allStackLayers;
    layout.levelPositionLayers[0].stackLayerColorType = {ColorType::Red, ColorType::Red, ColorType::Violet};
    layout.levelPositionLayers[1].stackLayerColorType = {ColorType::Green};
    layout.InitializeLayers();

    for (const engine::Ref<engine::GameObject>& old : oldLayers) {
        EXPECT_EQ(old.get(), nullptr);
    }
    EXPECT_EQ(ColorsOn(0), (std::vector<std::string>{"Red", "Red", "Violet"}));
    EXPECT_EQ(ColorsOn(1), (std::vector<std::string>{"Green"}));
    ASSERT_EQ(layout.allStackLayers.size(), 4u);
    // The list runs plate by plate and bottom first: indices 0 to 2 are plate 0's three layers,
    // and index 3 is the single layer of plate 1.
    EXPECT_EQ(layout.allStackLayers[2].get(), &LayerAt(0, 3).gameObject());
    EXPECT_EQ(layout.allStackLayers[3].get(), &LayerAt(1, 1).gameObject());
    for (int order = 1; order <= 3; ++order) {
        const StackLayer& layer = LayerAt(0, order);
        EXPECT_EQ(layer.GetStackOrder(), order);
        EXPECT_EQ(layer.GetStackPosition(), &PlateAt(0));
        EXPECT_FALSE(layer.layerCollider->enabled());
        EXPECT_EQ(layer.transform().parent(), &level.transform());
        const glm::vec3 expected =
            PlateAt(0).transform().position() + glm::vec3(0.0f, RestingHeight(order), 0.0f);
        EXPECT_NEAR(glm::distance(layer.transform().position(), expected), 0.0f, 1e-5f) << order;
    }
    // A layer's ID is its colour's enum value plus one, so the colour with value 0 has ID 1.
    EXPECT_EQ(LayerAt(0, 3).GetLayerID(), static_cast<int>(ColorType::Violet) + 1);
}

TEST_F(LevelBoardSetupTest, InitializeLayersWithoutATemplateLeavesTheBoardAndSaysSo) {
    layout.stackLayerTemplate = engine::ObjectTemplate();
    // Asks for Green where Red lies, so that a rebuild in spite of the empty template would show
    // in the colours on plate 1.
    layout.levelPositionLayers[1].stackLayerColorType = {ColorType::Green};
    layout.InitializeLayers();

    EXPECT_EQ(ColorsOn(0), (std::vector<std::string>{"Blue", "Pink"}));
    EXPECT_EQ(ColorsOn(1), (std::vector<std::string>{"Red"}));
    EXPECT_EQ(layout.allStackLayers.size(), 3u);
    EXPECT_TRUE(logged.Contains("No stack layer template on MovesBoard: layers left as they are"));
}

}  // namespace
}  // namespace board_testing
