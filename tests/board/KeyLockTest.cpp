/*
 * Plays a key's whole course from the finished cake to the opened lock, and checks which locks one
 * key opens. Layer and Lock build the level's JSON, and a move from plate 1 to plate 0 puts the
 * keyed Red on Blue and so finishes the target. The tests first read the lock state, which changes
 * at once, then step through time and use PadlocksOpening and ChainsFalling to see the animations
 * follow.
 */
#include <string>

#include <glm/geometric.hpp>

#include "CompletionTestKit.h"
#include "board/LockController.h"

namespace board_testing {
namespace {

using nlohmann::json;
using namespace level_json;

const json RED_OVER_BLUE = json::array({Target(0, {"Red", "Blue"})});
// The tests step just short of this moment and then just past it, so a key landing early fails as
// surely as one landing late.
constexpr double KEY_LANDS = 0.9;
constexpr double CHAINS_GO = 1.2;

// fields is taken by value, so the caller's JSON stays as it was. The colour is written last and
// replaces any stackLayerColorType already in fields.
json Layer(const std::string& color, json fields = json::object()) {
    fields["stackLayerColorType"] = color;
    return fields;
}

// Red carries key 1; finishing the cake on plate 0 sends it off.
const json KEYED_RED = Layer("Red", {{"hasKey", true}, {"keyID", 1}, {"keyColor", "Yellow"}});

// One colour serves the layer and both its locks. The size is fixed to TwoLayers, which is what
// lets PadlocksOpening look at the first animator alone.
json Lock(const std::string& color, const std::string& kind, int firstID, int secondID, int amount) {
    return Layer(color, {{"stackLayerType", kind},
                         {"isMainLock", true},
                         {"lockType", "TwoLayers"},
                         {"lockColor1", color},
                         {"lockColor2", color},
                         {"lockID_1", firstID},
                         {"lockID_2", secondID},
                         {"lockAmount", amount}});
}

// The padlock of the lock's two-layer size, or every chain shown, has taken its trigger.
bool PadlocksOpening(const LockController& lock) {
    return lock.lockAnimators.front()->IsInState(LockController::Unlock);
}
// Chains that are not active in the hierarchy are skipped, so a lock showing no chain at all
// counts as falling.
bool ChainsFalling(const LockController& lock) {
    for (const auto& chain : lock.chainAnimators) {
        if (chain->gameObject().activeInHierarchy() && !chain->IsInState(LockController::Disappear)) {
            return false;
        }
    }
    return true;
}

TEST_F(CompletionTest, AFinishedCakesKeyFliesIntoTheLockItFitsAndOpensIt) {
    LoadLevel({.targets = RED_OVER_BLUE,
               .stackPositions = json::array(
                   {PlateJson(0, Layers({"Blue"})), PlateJson(1, json::array({KEYED_RED})),
                    PlateJson(2, json::array({Layer("Green"), Lock("Pink", "Locked", 1, 0, 1)}))})});
    StackLayer& locked = LayerAt(2, 2);
    LockController& lock = *locked.lockWrapper1;
    ASSERT_TRUE(lock.gameObject().activeSelf());
    ASSERT_TRUE(lock.lockSizeTypes.front()->activeSelf());
    EXPECT_EQ(lock.lockMeshRenderers.front()->material(), locked.stackLayerSettings[6]->lockMaterial);
    StackLayer& keyed = LayerAt(1, 1);
    engine::GameObject& key = *keyed.keyWrapper;
    EXPECT_TRUE(key.activeSelf());
    // Read before the move, so that the key is measured against where the lock stood while still
    // closed.
    const glm::vec3 landing = lock.GetPointToMove(LockType::TwoLayers)->transform().position();

    Move(1, 0);
    // The lock state changes as the opening starts, not when the key lands.
    EXPECT_EQ(locked.GetStackType(), StackLayerType::Default);
    EXPECT_EQ(locked.lockAmount, 0);
    EXPECT_EQ(key.transform().parent(), &camera->transform()) << "the key travels with the view";

    StepPast(0.3);
    EXPECT_NEAR(key.transform().localScale().x, StackLayer::KEY_SHOWN_SCALE, 1e-3f);
    StepToJustBefore(KEY_LANDS);
    EXPECT_TRUE(key.activeSelf());
    EXPECT_FALSE(PadlocksOpening(lock));
    StepPast(KEY_LANDS);
    EXPECT_FALSE(key.activeSelf());
    EXPECT_LT(glm::distance(key.transform().position(), landing), 1e-3f);
    EXPECT_TRUE(PadlocksOpening(lock));
    // This also proves that at least one chain is shown and still waiting, so the true result
    // after CHAINS_GO cannot come from an empty set of chains.
    EXPECT_FALSE(ChainsFalling(lock));

    StepPast(CHAINS_GO);
    EXPECT_TRUE(ChainsFalling(lock));
}

TEST_F(CompletionTest, AKeyOpensEveryLockItFitsOneStepEachAndLeavesTheOthers) {
    // Each lock that fits loses one step. The double lock goes from 2 to 1 and stays Locked
    // although both its identifiers match, the Pink one goes from 1 to 0 and becomes Default, and
    // the Purple one, with identifiers 7 and 0, keeps its 1.
    LoadLevel({.targets = RED_OVER_BLUE,
               .stackPositions =
                   json::array({PlateJson(0, Layers({"Blue"})), PlateJson(1, json::array({KEYED_RED})),
                                // Both locks of the double lock take key 1.
                                PlateJson(2, json::array({Lock("White", "DoubleLocked", 1, 1, 2)})),
                                // Key 1 fits the second lock of this one.
                                PlateJson(3, json::array({Lock("Pink", "Locked", 5, 1, 1)})),
                                PlateJson(4, json::array({Lock("Purple", "Locked", 7, 0, 1)}))})});
    StackLayer& doubleLocked = LayerAt(2, 1);
    StackLayer& secondFits = LayerAt(3, 1);
    StackLayer& noFit = LayerAt(4, 1);

    Move(1, 0);
    EXPECT_EQ(doubleLocked.GetStackType(), StackLayerType::Locked);
    EXPECT_EQ(doubleLocked.lockAmount, 1);
    EXPECT_EQ(secondFits.GetStackType(), StackLayerType::Default);
    EXPECT_EQ(noFit.GetStackType(), StackLayerType::Locked);
    EXPECT_EQ(noFit.lockAmount, 1);

    // Landing tests both identifiers of the opened layer: both padlocks and both chains go.
    StepPast(KEY_LANDS);
    EXPECT_TRUE(PadlocksOpening(*doubleLocked.lockWrapper1));
    EXPECT_TRUE(PadlocksOpening(*doubleLocked.lockWrapper2));
    EXPECT_FALSE(PadlocksOpening(*noFit.lockWrapper1));
    StepPast(CHAINS_GO);
    EXPECT_TRUE(ChainsFalling(*doubleLocked.lockWrapper1));
    EXPECT_TRUE(ChainsFalling(*doubleLocked.lockWrapper2));
}

}  // namespace
}  // namespace board_testing
