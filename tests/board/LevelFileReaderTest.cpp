/*
 * Writes JSON levels into a temporary folder, loads them through the game's level reader and
 * checks either the board that results or the error that refuses them. ExampleLevel supplies a
 * valid document; the good-path tests load it whole or slightly changed, while LevelBadFileTest
 * runs once per BAD_FILES row, lets the row spoil the document and expects its exact message. The
 * last test writes raw text for problems that a parsed document cannot show. A refused load must
 * finish, report the file's path and leave no stack layers in the engine.
 */
#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>

#include "LevelLoadTestKit.h"
#include "board/LevelLayers.h"
#include "board/LevelSettings.h"
#include "board/LevelTutorialController.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "board/TutorialLayer.h"
#include "support/TempFolder.h"

namespace board_testing {
namespace {

using nlohmann::json;

// The level of the file format's own example, with a second locked layer on top of plate 0.
json ExampleLevel(const std::string& name) {
    // Layers are listed bottom first, so stack order 1 is the first entry. Tutorial pairs are
    // [plate, stack order] with plates from 0 and orders from 1: [0, 6] is the White layer and [1,
    // 1] the Violet one. Several rows of BAD_FILES rely on these positions, such as layer 2 being
    // a lock and layer 4 the bees.
    json level = json::parse(R"({
      "levelSO": {
        "levelTargets": [
          { "targetID": 0, "stackLayerColorType": ["Red", "Blue"], "stackLayerUpgrades": ["Default", "Candies"] }
        ],
        "maximumAllowedSteps": 12,
        "currentLevelType": "Default"
      },
      "stackWinAmount": 2,
      "stackPositions": [
        { "stackLayers": [
            { "stackLayerColorType": "Blue" },
            { "stackLayerColorType": "Red", "stackLayerUpgrade": "Candies" },
            { "stackLayerColorType": "Pink", "stackLayerType": "Locked", "isMainLock": true, "lockType": "TwoLayers",
              "lockColor1": "Pink", "lockID_1": 1, "lockAmount": 1 },
            { "stackLayerColorType": "Green", "hasKey": true, "keyID": 1, "keyColor": "Pink" },
            { "stackLayerColorType": "Yellow", "stackLayerType": "Bees", "beeNumber": 2, "showBeeNumber": true },
            { "stackLayerColorType": "White", "tutorialID": 1 },
            { "stackLayerColorType": "Pink", "stackLayerType": "Locked", "lockColor1": "Pink", "lockID_1": 1 }
          ] },
        { "mergeEnabled": false, "position": [0.0, -5.0], "stackLayers": [ { "stackLayerColorType": "Violet" } ] }
      ],
      "levelTutorialController": { "layers1": [[0, 6]], "layers2": [[1, 1], [0, 1]], "layers3": [], "layers4": [] }
    })");
    // The name must equal the name of the file the level is written to, otherwise the reader
    // refuses it.
    level["name"] = name;
    return level;
}

class LevelFileReaderTest : public LevelLoadTest {
  protected:
    LevelFileReaderTest() { UseLevelFolder(folder.path()); }

    void Write(const std::string& scene, const json& document) const {
        folder.Write(scene + ".json", document.dump(2));
    }

    engine::testing::TempFolder folder;
};

TEST_F(LevelFileReaderTest, ExampleLevelBuildsItsBoardAsAuthored) {
    Write("Level_07", ExampleLevel("Level_07"));

    const engine::AsyncOperation load = Load("Level_07");

    ASSERT_TRUE(load.succeeded()) << load.error();
    Level* level = LoadedLevel("Level_07");
    ASSERT_NE(level, nullptr);
    engine::GameObject& root = level->gameObject();
    EXPECT_EQ(root.scene(), load.scene());
    const auto* settings = root.GetComponent<LevelSettings>();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(root.GetComponent<LevelLayers>(), nullptr);
    EXPECT_EQ(level->levelLayers.get(), root.GetComponent<LevelLayers>());

    EXPECT_EQ(level->maximumSteps, 12);
    EXPECT_EQ(settings->GetMaximumAllowedSteps(), 12);
    EXPECT_EQ(level->stackWinAmount, 2);
    EXPECT_EQ(level->currentSteps, 0);
    EXPECT_EQ(level->currentLevelType, LevelType::Default);
    ASSERT_EQ(level->levelTargets.size(), 1u);
    EXPECT_EQ(level->levelTargets[0].cakeIDs, (std::vector<std::int32_t>{10, 2}));
    EXPECT_EQ(level->levelTargets[0].stackLayerUpgrades,
              (std::vector<StackLayerUpgrade>{StackLayerUpgrade::Default, StackLayerUpgrade::Candies}));
    EXPECT_EQ(settings->GetLevelTargets()[0].cakeIDs, level->levelTargets[0].cakeIDs);

    ASSERT_EQ(level->stackPositions.size(), 2u);
    // Plate 0 has no position and stands on the circle of radius 5 at angle 0, which is z = 5.
    // Plate 1 gives [0.0, -5.0], read as x and z with y at 0.
    const std::vector<glm::vec3> platePositions{{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -5.0f}};
    for (std::size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE("plate " + std::to_string(p));
        StackPosition& plate = *level->stackPositions[p];
        EXPECT_EQ(plate.GetPositionID(), static_cast<std::int32_t>(p));
        EXPECT_EQ(plate.level.get(), level);
        EXPECT_FLOAT_EQ(plate.stackOffset, 0.35f);
        EXPECT_NEAR(glm::distance(plate.transform().position(), platePositions[p]), 0.0f, 1e-5f);
        ASSERT_TRUE(plate.stackPositionCollider);
        EXPECT_FALSE(plate.stackPositionCollider->enabled());
    }
    EXPECT_TRUE(level->stackPositions[0]->mergeEnabled);
    EXPECT_FALSE(level->stackPositions[1]->mergeEnabled);

    // Layer ids follow the colour: each equals the colour's place, counted from one, in the list
    // that the unknown ColorType message prints. Blue is second and gives 2, Red is tenth and
    // gives 10, and both Pink layers give 7, so a layer id does not identify a single layer.
    const std::vector<std::int32_t> expectedIDs{2, 10, 7, 5, 12, 11, 7, 13};
    ASSERT_EQ(level->stackLayers.size(), expectedIDs.size());
    for (std::size_t i = 0; i < expectedIDs.size(); ++i) {
        SCOPED_TRACE("layer " + std::to_string(i));
        StackLayer& layer = *level->stackLayers[i];
        // level->stackLayers runs plate by plate: indices 0 to 6 are plate 0 with orders 1 to 7,
        // and index 7 is plate 1, where the order starts again at 1.
        const StackPosition& plate = *level->stackPositions[i < 7 ? 0 : 1];
        const int order = i < 7 ? static_cast<int>(i) + 1 : 1;
        EXPECT_EQ(layer.GetLayerID(), expectedIDs[i]);
        EXPECT_EQ(layer.GetStackPosition(), &plate);
        EXPECT_EQ(layer.GetStackOrder(), order);
        EXPECT_EQ(plate.GetStackLayers()[static_cast<std::size_t>(order - 1)],
                  engine::Ref<StackLayer>(layer));
        // The bottom layer lies at the plate's own height and each further one 0.35 higher, the
        // plate's stackOffset: order 5 gives 0.35 * 4 = 1.4.
        EXPECT_NEAR(layer.transform().position().y, 0.35f * static_cast<float>(order - 1), 1e-5f);
        EXPECT_NEAR(layer.transform().position().z, plate.transform().position().z, 1e-5f);
        // A freshly loaded board has the colliders of its plates and layers switched off, although
        // the layers already answer CanBePicked with true.
        EXPECT_FALSE(layer.layerCollider->enabled());
        EXPECT_TRUE(layer.CanBePicked());
        // LevelLayers keeps the game objects in the same order as level->stackLayers, so an index
        // means the same layer in both.
        EXPECT_EQ(level->levelLayers->allStackLayers[i].get(), &layer.gameObject());
    }

    StackLayer& candy = *level->stackLayers[1];
    EXPECT_EQ(candy.GetStackLayerUpgrade(), StackLayerUpgrade::Candies);
    EXPECT_TRUE(candy.stackLayerCandies->activeSelf());
    StackLayer& mainLock = *level->stackLayers[2];
    EXPECT_TRUE(mainLock.IsLocked());
    EXPECT_TRUE(mainLock.isMainLock);
    EXPECT_EQ(mainLock.lockColor1, ColorType::Pink);
    EXPECT_EQ(mainLock.lockID_1, 1);
    EXPECT_EQ(mainLock.lockAmount, 1);
    StackLayer& otherLock = *level->stackLayers[6];
    // A layer is not in its own group, so the two locks on this plate each list just the other.
    EXPECT_EQ(mainLock.GetConnectedLayers(), (std::vector<engine::Ref<StackLayer>>{otherLock}));
    EXPECT_EQ(otherLock.GetConnectedLayers(), (std::vector<engine::Ref<StackLayer>>{mainLock}));
    StackLayer& keyed = *level->stackLayers[3];
    EXPECT_TRUE(keyed.IsKeyed());
    EXPECT_EQ(keyed.GetKeyID(), 1);
    EXPECT_TRUE(keyed.keyWrapper->activeSelf());
    // The material follows keyColor and not the layer's own Green. Pink is at index 6 of the
    // colour list when counted from zero.
    EXPECT_EQ(keyed.keyMeshRenderer->material(), keyed.stackLayerSettings[6]->keyMaterial);
    StackLayer& bees = *level->stackLayers[4];
    EXPECT_EQ(bees.GetStackType(), StackLayerType::Bees);
    EXPECT_EQ(bees.beeNumber, 2);
    EXPECT_TRUE(bees.showBeeNumber);
    EXPECT_FALSE(level->stackLayers[0]->keyWrapper->activeSelf());

    const auto* tutorialLayer = level->stackLayers[5]->gameObject().GetComponent<TutorialLayer>();
    ASSERT_NE(tutorialLayer, nullptr);
    EXPECT_EQ(tutorialLayer->GetTutorialID(), 1);
    EXPECT_EQ(level->stackLayers[0]->gameObject().GetComponent<TutorialLayer>(), nullptr);
    const auto* tutorial = root.GetComponent<LevelTutorialController>();
    ASSERT_NE(tutorial, nullptr);
    using Layers = LevelTutorialController::Layers;
    // GetLayers counts the lists from 1, so 1 is layers1. Pairs resolve in the order written:
    // layers2 holds [1, 1] and [0, 1], giving stackLayers[7] and then stackLayers[0].
    EXPECT_EQ(tutorial->GetLayers(1), (Layers{level->stackLayers[5]}));
    EXPECT_EQ(tutorial->GetLayers(2), (Layers{level->stackLayers[7], level->stackLayers[0]}));
    EXPECT_TRUE(tutorial->GetLayers(4).empty());
}

TEST_F(LevelFileReaderTest, PlatesWithoutPositionStandOnTheCircleByIndex) {
    json level = ExampleLevel("Circle");
    // The tutorial pairs would name layers that the emptied plates no longer hold, and the reader
    // refuses such a pair.
    level.erase("levelTutorialController");
    // An empty object is a valid plate: stackLayers, position and mergeEnabled may each be left
    // out.
    level["stackPositions"] = json::array({json::object(), json::object(), json::object()});
    // Ordered requires target ids that run from 0 without gaps, which the example's single target
    // with id 0 meets.
    level["levelSO"]["currentLevelType"] = "Ordered";
    level["levelSO"]["levelTargets"][0].erase("stackLayerUpgrades");
    Write("Circle", level);

    ASSERT_TRUE(Load("Circle").succeeded());

    Level& loaded = *LoadedLevel("Circle");
    EXPECT_EQ(loaded.currentLevelType, LevelType::Ordered);
    // Left-out upgrades are filled in as Default, one for each of the target's two layers.
    EXPECT_EQ(loaded.levelTargets[0].stackLayerUpgrades,
              std::vector<StackLayerUpgrade>(2, StackLayerUpgrade::Default));
    EXPECT_EQ(loaded.gameObject().GetComponent<LevelTutorialController>(), nullptr);
    ASSERT_EQ(loaded.stackPositions.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The circle starts at +z and turns towards +x, divided by the number of plates. Plate 1
        // of 3 stands at 120 degrees: x = 5 * sin = 4.33, z = 5 * cos = -2.5.
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / 3.0f;
        const glm::vec3 expected{5.0f * std::sin(angle), 0.0f, 5.0f * std::cos(angle)};
        EXPECT_NEAR(glm::distance(loaded.stackPositions[i]->transform().position(), expected), 0.0f, 1e-5f)
            << i;
        EXPECT_EQ(loaded.stackPositions[i]->GetStackLayerAmount(), 0);
    }
    EXPECT_TRUE(loaded.stackLayers.empty());
}

// One row of the refusal table. The scene serves as file name, document name and test name, so it
// must be unique and made of characters GoogleTest accepts. The message is the text after the file
// path and the colon.
struct BadFile {
    const char* scene;
    std::function<void(json&)> spoil;
    const char* message;
};

json& FirstLayer(json& level) {
    return level["stackPositions"][0]["stackLayers"][0];
}

// A row should break one rule and leave the rest valid, because the message is compared in full
// and a second mistake could be reported in its place. A message starts with the path to the value
// at fault, with array indices from 0.
const BadFile BAD_FILES[] = {
    {"UnknownKey", [](json& l) { l["colour"] = "Red"; }, "colour: unknown key"},
    {"UnknownLayerKey", [](json& l) { FirstLayer(l)["layerID"] = 2; },
     "stackPositions[0].stackLayers[0].layerID: unknown key"},
    {"UnknownTargetKey",
     [](json& l) {
         l["levelSO"]["levelTargets"][0]["cakeIDs"] = json::array({10, 2});
     },
     "levelSO.levelTargets[0].cakeIDs: unknown key"},
    {"StepsAsText", [](json& l) { l["levelSO"]["maximumAllowedSteps"] = "12"; },
     "levelSO.maximumAllowedSteps: expected an integer, got a string"},
    {"FractionalWinAmount", [](json& l) { l["stackWinAmount"] = 1.5; },
     "stackWinAmount: expected an integer, got 1.5"},
    {"MergeAsNumber", [](json& l) { l["stackPositions"][1]["mergeEnabled"] = 1; },
     "stackPositions[1].mergeEnabled: expected a boolean, got 1"},
    {"LayersAsObject", [](json& l) { l["stackPositions"][1]["stackLayers"] = json::object(); },
     "stackPositions[1].stackLayers: expected an array, got an object"},
    {"LayerAsNull", [](json& l) { l["stackPositions"][0]["stackLayers"][2] = nullptr; },
     "stackPositions[0].stackLayers[2]: expected an object, got null"},
    {"KeyIDTooLarge", [](json& l) { FirstLayer(l)["keyID"] = 3000000000u; },
     "stackPositions[0].stackLayers[0].keyID: 3000000000 is out of range"},
    {"UnknownLayerColour", [](json& l) { FirstLayer(l)["stackLayerColorType"] = "Teal"; },
     "stackPositions[0].stackLayers[0].stackLayerColorType: unknown ColorType \"Teal\" (one of Black, Blue, "
     "BlueLight, Brown, Green, Orange, Pink, PinkLight, Purple, Red, White, Yellow, Violet)"},
    {"UnknownTargetColour",
     [](json& l) { l["levelSO"]["levelTargets"][0]["stackLayerColorType"][1] = "blue"; },
     "levelSO.levelTargets[0].stackLayerColorType[1]: unknown ColorType \"blue\" (one of Black, Blue, "
     "BlueLight, "
     "Brown, Green, Orange, Pink, PinkLight, Purple, Red, White, Yellow, Violet)"},
    {"UnknownLockType", [](json& l) { l["stackPositions"][0]["stackLayers"][2]["lockType"] = "ThreeLayers"; },
     "stackPositions[0].stackLayers[2].lockType: unknown LockType \"ThreeLayers\" (one of TwoLayers, "
     "TreeLayers, "
     "FourLayers)"},
    {"UnknownLevelType", [](json& l) { l["levelSO"]["currentLevelType"] = "Timed"; },
     "levelSO.currentLevelType: unknown LevelType \"Timed\" (one of Default, Ordered, Challenge)"},
    {"UnknownUpgrade",
     [](json& l) { l["levelSO"]["levelTargets"][0]["stackLayerUpgrades"][0] = "Sprinkles"; },
     "levelSO.levelTargets[0].stackLayerUpgrades[0]: unknown StackLayerUpgrade \"Sprinkles\" (one of "
     "Default, "
     "Candies)"},
    {"ElevenPlates",
     [](json& l) {
         // The pairs in this section point at layers that vanish with the old plates, so it goes
         // too; otherwise the file would hold a second mistake.
         l.erase("levelTutorialController");
         l["stackPositions"] = json::array();
         for (int i = 0; i < 11; ++i) {
             l["stackPositions"].push_back(json::object());
         }
     },
     "stackPositions: 11 entries; at most 10 are allowed"},
    {"ThirtyOneLayersOnAPlate",
     [](json& l) {
         l["stackPositions"][1]["stackLayers"] = json::array();
         for (int i = 0; i < 31; ++i) {
             l["stackPositions"][1]["stackLayers"].push_back({{"stackLayerColorType", "Red"}});
         }
     },
     "stackPositions[1].stackLayers: 31 entries; at most 30 are allowed"},
    {"NoPlates",
     [](json& l) {
         l.erase("levelTutorialController");
         l["stackPositions"] = json::array();
     },
     "stackPositions: a level needs at least one plate"},
    {"EmptyTarget", [](json& l) { l["levelSO"]["levelTargets"][0]["stackLayerColorType"] = json::array(); },
     "levelSO.levelTargets[0].stackLayerColorType: a target needs at least one layer"},
    {"NoTargets", [](json& l) { l["levelSO"]["levelTargets"] = json::array(); },
     "levelSO.levelTargets: a level needs at least one target"},
    {"ShortUpgrades", [](json& l) { l["levelSO"]["levelTargets"][0]["stackLayerUpgrades"] = {"Default"}; },
     "levelSO.levelTargets[0].stackLayerUpgrades: 1 entries for 2 layers; give one per layer"},
    {"NoBudget", [](json& l) { l["levelSO"]["maximumAllowedSteps"] = 0; },
     "levelSO.maximumAllowedSteps: must be from 1 to 9999, not 0"},
    {"BudgetPastTheCounter", [](json& l) { l["levelSO"]["maximumAllowedSteps"] = 10000; },
     "levelSO.maximumAllowedSteps: must be from 1 to 9999, not 10000"},
    {"NoGoal", [](json& l) { l["stackWinAmount"] = -1; }, "stackWinAmount: must be from 1 to 999, not -1"},
    {"LargestTargetID", [](json& l) { l["levelSO"]["levelTargets"][0]["targetID"] = 2147483647; },
     "levelSO.levelTargets[0].targetID: must be from 0 to 9999, not 2147483647"},
    {"NegativeTargetID", [](json& l) { l["levelSO"]["levelTargets"][0]["targetID"] = -1; },
     "levelSO.levelTargets[0].targetID: must be from 0 to 9999, not -1"},
    {"TwoTargetsOfOneID",
     [](json& l) { l["levelSO"]["levelTargets"].push_back(l["levelSO"]["levelTargets"][0]); },
     "levelSO.levelTargets[1].targetID: 0 is the id of another target too; ids must be unique"},
    {"OrderedTargetsSkippingAnID",
     [](json& l) {
         // The copied target becomes id 2, leaving 0 and 2 where two ordered targets need 0 and 1.
         // The ids are still unique, so the row does not trip the duplicate check.
         json& targets = l["levelSO"]["levelTargets"];
         targets.push_back(targets[0]);
         targets[1]["targetID"] = 2;
         l["levelSO"]["currentLevelType"] = "Ordered";
     },
     "levelSO.levelTargets[1].targetID: 2 is out of order: the 2 targets of an Ordered level are numbered 0 "
     "to 1, the order they are finished in"},
    {"BeeCountBelowZero",
     [](json& l) { l["stackPositions"][0]["stackLayers"][4]["beeNumber"] = -2147483648ll; },
     "stackPositions[0].stackLayers[4].beeNumber: must be from 0 to 99, not -2147483648"},
    {"ThreeLocksOnALayer", [](json& l) { l["stackPositions"][0]["stackLayers"][2]["lockAmount"] = 3; },
     "stackPositions[0].stackLayers[2].lockAmount: must be from 0 to 2, not 3"},
    {"MissingPlates", [](json& l) { l.erase("stackPositions"); }, "stackPositions: missing"},
    {"MissingLayerColour", [](json& l) { FirstLayer(l).erase("stackLayerColorType"); },
     "stackPositions[0].stackLayers[0].stackLayerColorType: missing"},
    {"PositionWithOneNumber", [](json& l) { l["stackPositions"][1]["position"] = {1.0}; },
     "stackPositions[1].position: expected [x, z], got 1 numbers"},
    {"PositionAsText",
     [](json& l) {
         l["stackPositions"][1]["position"] = {1.0, "far"};
     },
     "stackPositions[1].position[1]: expected a number, got a string"},
    {"TutorialOrderPastTheTop",
     [](json& l) {
         l["levelTutorialController"]["layers3"] = {{1, 2}};
     },
     "levelTutorialController.layers3[0]: no layer of stack order 2 on plate 1 (it holds 1)"},
    {"TutorialOrderZero",
     [](json& l) {
         l["levelTutorialController"]["layers1"] = {{0, 0}};
     },
     "levelTutorialController.layers1[0]: no layer of stack order 0 on plate 0 (it holds 7)"},
    {"TutorialPlateMissing",
     [](json& l) {
         // Plates count from 0, so plate 2 is the first one past a level of two. The pair before
         // it stays valid, which is why the message names layers2[1].
         l["levelTutorialController"]["layers2"][1] = {2, 1};
     },
     "levelTutorialController.layers2[1]: no plate 2 (the level has 2)"},
    {"TutorialPairTooShort", [](json& l) { l["levelTutorialController"]["layers4"] = {json::array({0})}; },
     "levelTutorialController.layers4[0]: expected [plate, stack order], got 1 numbers"},
    {"TutorialUnknownList", [](json& l) { l["levelTutorialController"]["layers5"] = json::array(); },
     "levelTutorialController.layers5: unknown key"},
    {"NameOfAnotherScene", [](json& l) { l["name"] = "Level_02"; },
     "name: \"Level_02\" does not match the file, which must hold the scene \"NameOfAnotherScene\""},
    {"NotAnObject",
     [](json& l) {
         l = json::array({1, 2});
     },
     "document: expected an object, got an array"},
};

class LevelBadFileTest : public LevelFileReaderTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(LevelBadFileTest, IsRefusedWithItsLineAndLeavesNothing) {
    const BadFile& bad = GetParam();
    json level = ExampleLevel(bad.scene);
    // Spoiling comes after the name is set, so that the NameOfAnotherScene row can overwrite it.
    bad.spoil(level);
    Write(bad.scene, level);
    // The engine may hold scenes before the load, so the count is compared and not assumed to be
    // zero.
    const std::size_t scenesBefore = engine.scenes().loadedScenes().size();

    const engine::AsyncOperation load = Load(bad.scene);

    // Load stops stepping after 30 frames, so a load that never completes fails here instead of
    // blocking the run.
    ASSERT_TRUE(load.isDone());
    EXPECT_FALSE(load.succeeded());
    EXPECT_EQ(load.error(), (folder / (std::string(bad.scene) + ".json")).string() + ": " + bad.message);
    EXPECT_EQ(engine.scenes().loadedScenes().size(), scenesBefore);
    EXPECT_EQ(engine.scenes().GetSceneByName(bad.scene), engine::NO_SCENE);
    EXPECT_TRUE(engine.FindObjectsOfType<StackLayer>(true).empty());
    EXPECT_TRUE(engine.FindObjectsOfType<StackPosition>(true).empty());
    EXPECT_TRUE(engine.FindObjectsOfType<Level>(true).empty());
}

INSTANTIATE_TEST_SUITE_P(Files, LevelBadFileTest, ::testing::ValuesIn(BAD_FILES),
                         [](const ::testing::TestParamInfo<BadFile>& param) {
                             return std::string(param.param.scene);
                         });

// Files that are not even good JSON, or too large or deep to be read: refused before any level is looked at.
TEST_F(LevelFileReaderTest, TextBeyondTheReadersLimitsIsRefusedWithTheFile) {
    // Each layer takes 31 characters, so the text is about 6.2 million bytes, well past the limit
    // of 1048576.
    std::string plateOf200000Layers = R"({"name": "Huge", "stackPositions": [{"stackLayers": [)";
    for (int i = 0; i < 200000; ++i) {
        plateOf200000Layers += R"({"stackLayerColorType": "Red"},)";
    }
    // The last layer left a trailing comma; overwriting it with the bracket closes the list.
    plateOf200000Layers.back() = ']';
    plateOf200000Layers += "}]}";
    std::string deep = ExampleLevel("Deep").dump();
    // The last closing brace belongs to the root object, so the 20 nested arrays go in as one more
    // member. With the root that makes 21 levels against a limit of 16, and the brackets still
    // balance.
    deep.insert(deep.rfind('}'),
                R"(, "levelTutorialController": )" + std::string(20, '[') + std::string(20, ']'));
    std::string overflow = ExampleLevel("Overflow").dump();
    // dump() without an indent writes no spaces, so this text is found as it stands. 1e400 is past
    // the largest double, about 1.8e308, and has to be put in as text because a JSON number object
    // cannot hold it.
    const std::string steps = R"("maximumAllowedSteps":12)";
    overflow.replace(overflow.find(steps), steps.size(), R"("maximumAllowedSteps":1e400)");
    const struct {
        const char* scene;
        std::string text;
        const char* problem;
    } cases[] = {
        {"Huge", plateOf200000Layers, "bytes; at most 1048576 are read"},
        {"Deep", deep, "nested more than 16 levels deep"},
        {"Overflow", overflow, "number overflow parsing '1e400'"},
        {"Cut", ExampleLevel("Cut").dump().substr(0, 100), "parse error at line 1"},
    };
    for (const auto& bad : cases) {
        folder.Write(std::string(bad.scene) + ".json", bad.text);
        const engine::AsyncOperation load = Load(bad.scene);
        ASSERT_TRUE(load.isDone()) << bad.scene;
        EXPECT_FALSE(load.succeeded()) << bad.scene;
        const std::string file = (folder / (std::string(bad.scene) + ".json")).string();
        // rfind with position 0 matches only at the start, so this checks that the error begins
        // with the file's path.
        EXPECT_EQ(load.error().rfind(file + ": ", 0), 0u) << load.error();
        // Here a fragment is enough, since the rest of the message can hold byte counts or parser
        // wording.
        EXPECT_NE(load.error().find(bad.problem), std::string::npos) << load.error();
        EXPECT_TRUE(engine.FindObjectsOfType<StackLayer>(true).empty()) << bad.scene;
    }
}

}  // namespace
}  // namespace board_testing
