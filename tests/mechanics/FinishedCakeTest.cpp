/*
 * Follows a finished cake from the completing move until its plate is free again, and separately
 * checks the materials drawn for the finished-cake object. The parameterised fixture loads its
 * level and makes the finishing move in its constructor, so the test body begins at the moment of
 * completion. Its steps must stay in rising order of time, since they all advance one clock. The
 * dressing test needs no level and creates its cakes straight from their art.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/CompletionTestKit.h"
#include "mechanics/CakeComplete.h"
#include "mechanics/CakeCompleteArt.h"
#include "mechanics/CakeMaterialRandomizer.h"

namespace board_testing {
namespace {

using nlohmann::json;
using namespace level_json;

// A cake of one or two layers finished by one move, as the level's last cake or not.
struct CakeCase {
    std::string name;
    std::vector<std::string> target;
    // One list of colours per plate. Plate 1 gives its layer to plate 0, so the two-layer case
    // puts Red on Blue, which fits a target written top layer first as Red, Blue.
    std::vector<std::vector<std::string>> plates;
    bool isLastCake;
    // Expected for both the box's vertical scale and the height of its bow. It is two layer
    // heights more than the cake: 3 for one layer, 4 for two.
    float boxHeight;
    double boxSpeed;
};

class FinishedCakeTest : public CompletionTest, public ::testing::WithParamInterface<CakeCase> {
  protected:
    FinishedCakeTest() {
        // One cake is finished here, so a win amount of 1 makes it the last one and 2 leaves
        // another to go.
        LoadLevel({.targets = json::array({Target(0, GetParam().target)}),
                   .stackPositions = Plates(GetParam().plates),
                   .stackWinAmount = GetParam().isLastCake ? 1 : 2});
        Move(1, 0);
    }

    // Null until the hand-over, because the object is looked for below plate 0 and is only put
    // there at that time.
    CakeComplete* FinishedCake() { return PlateAt(0).gameObject().GetComponentInChildren<CakeComplete>(); }
    // A plate without layers also gives true, so the answer means something only while the plate
    // still holds its cake.
    bool LayersShown() {
        for (const engine::Ref<StackLayer>& layer : PlateAt(0).GetStackLayers()) {
            if (!layer->gameObject().activeSelf()) {
                return false;
            }
        }
        return true;
    }

    // Whether the log since it was last cleared holds these lines one after the other.
    bool LoggedInTurn(const std::vector<std::string>& lines) const {
        std::vector<std::string> texts;
        for (const engine::LogEntry& entry : logged.entries()) {
            texts.push_back(entry.text);
        }
        // Whole entries are compared and must be neighbours: an entry that merely contains "1", or
        // another entry between the two, does not match.
        return std::search(texts.begin(), texts.end(), lines.begin(), lines.end()) != texts.end();
    }
};

TEST_P(FinishedCakeTest, IsIcedBoxedAndClearedOnItsTimeline) {
    const int layers = static_cast<int>(GetParam().target.size());
    // Layer orders count from 1. With their colliders off, the layers of a finished cake can no
    // longer be hit by a tap, and the same goes for the plate below.
    for (int order = 1; order <= layers; ++order) {
        EXPECT_TRUE(LayerAt(0, order).GetIsFinishStackStatus());
        EXPECT_FALSE(LayerAt(0, order).layerCollider->enabled());
    }
    EXPECT_FALSE(PlateAt(0).stackPositionCollider->enabled());

    // 0.2 s: the level is asked whether this is its last cake.
    logged.Clear();
    StepPast(0.2);
    // The second line equals the level's win amount, so it is what differs between the two cases.
    EXPECT_TRUE(LoggedInTurn({"1", GetParam().isLastCake ? "1" : "2"}));

    // 1.2 s: the finished-cake object takes over, on the plate's origin.
    StepToJustBefore(HAND_OVER_SECONDS);
    EXPECT_EQ(FinishedCake(), nullptr);
    StepPast(HAND_OVER_SECONDS);
    CakeComplete* cake = FinishedCake();
    ASSERT_NE(cake, nullptr);
    EXPECT_TRUE(logged.Contains("Initialize"));
    EXPECT_EQ(cake->transform().parent(), &PlateAt(0).transform());
    EXPECT_EQ(cake->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_DOUBLE_EQ(cake->boxAnimator->speed(), GetParam().boxSpeed);
    EXPECT_EQ(cake->currentStackLayersCount, layers);
    // The icing starts 0.1 above the cake: at two layer heights plus 0.1 for two layers. Its lower
    // end must have come down to 0 by the next stage.
    EXPECT_NEAR(cake->icingTop->transform().position().y,
                static_cast<float>(layers) * CAKE_LAYER_HEIGHT + 0.1f, 1e-4f);

    // 1.9 s: the icing has slid down; the layers go, the cream and the box come, stretched to the cake.
    StepToJustBefore(HAND_OVER_SECONDS + 0.7);
    EXPECT_TRUE(LayersShown());
    EXPECT_FALSE(cake->creamWrapper->activeSelf());
    StepPast(HAND_OVER_SECONDS + 0.7);
    EXPECT_NEAR(cake->icingBottom->transform().position().y, 0.0f, 1e-4f);
    EXPECT_FALSE(LayersShown());
    EXPECT_TRUE(cake->creamWrapper->activeSelf());
    EXPECT_TRUE(cake->boxAnimator->IsInState(CakeComplete::CAKE_COMPLETE_STATE));
    // The box's stretch and the bow's height have to agree, or the bow would float above the lid
    // or sink into it.
    EXPECT_NEAR(cake->pivotBox->transform().localScale().y, GetParam().boxHeight, 1e-5f);
    EXPECT_NEAR(cake->boxBow->transform().localPosition().y, GetParam().boxHeight, 1e-5f);

    // 2.4 s: icing and cream are hidden too.
    StepToJustBefore(HAND_OVER_SECONDS + 1.2);
    EXPECT_TRUE(cake->icingSetup->activeSelf());
    StepPast(HAND_OVER_SECONDS + 1.2);
    EXPECT_FALSE(cake->icingSetup->activeSelf());
    EXPECT_FALSE(cake->creamWrapper->activeSelf());

    // 2.9 s: the plate lets go of the layers and takes new ones.
    StepToJustBefore(HAND_OVER_SECONDS + PLATE_FREED_SECONDS);
    // The layers have been hidden for a second by now but still belong to the plate, which
    // therefore accepts no new cake until it lets go of them.
    EXPECT_EQ(PlateAt(0).GetStackLayerAmount(), layers);
    EXPECT_FALSE(PlateAt(0)._isStackCompleteAvailable);
    StepPast(HAND_OVER_SECONDS + PLATE_FREED_SECONDS);
    EXPECT_EQ(PlateAt(0).GetStackLayerAmount(), 0);
    EXPECT_TRUE(PlateAt(0)._isStackCompleteAvailable);
    EXPECT_TRUE(PlateAt(0).stackPositionCollider->enabled());
    EXPECT_NE(FinishedCake(), nullptr) << "the finished cake stays in the scene";
}

INSTANTIATE_TEST_SUITE_P(
    Cakes, FinishedCakeTest,
    ::testing::Values(
        // A one-layer cake's box reaches three layer heights.
        CakeCase{"OneLayer", {"Red"}, {{}, {"Red"}}, false, 3 * CAKE_LAYER_HEIGHT, CakeComplete::BOX_SPEED},
        CakeCase{"TwoLayersLast",
                 {"Red", "Blue"},
                 {{"Blue"}, {"Red"}},
                 true,
                 4 * CAKE_LAYER_HEIGHT,
                 CakeComplete::LAST_CAKE_BOX_SPEED}),
    [](const ::testing::TestParamInfo<CakeCase>& param) { return param.param.name; });

class CakeDressingTest : public engine::testing::EngineTest {
  protected:
    using Material = std::shared_ptr<const engine::Material>;

    // Compares pointers, not contents: two materials that look the same but are separate objects
    // count as different.
    static bool OneOf(const Material& material, const std::vector<Material>& candidates) {
        return std::find(candidates.begin(), candidates.end(), material) != candidates.end();
    }
};

TEST_F(CakeDressingTest, EachCakeWearsOneDrawOfEachListAndEveryCandidateComesUp) {
    const auto art = std::make_shared<const CakeCompleteArt>();
    std::set<Material> glazes;
    std::set<Material> boxes;
    std::set<Material> ribbons;
    const CakeMaterialRandomizer* dress = nullptr;
    // Sixty cakes make it very unlikely that a candidate is missed by chance. In a list of five
    // drawn evenly, a given one stays out with a probability of 0.8 to the power of 60, less than
    // two in a million.
    for (int i = 0; i < 60; ++i) {
        engine::GameObject& cake = art->Create(engine);
        // Gives the new object's components a frame to run before their materials are read.
        runner.StepFrame();
        dress = cake.GetComponent<CakeMaterialRandomizer>();
        ASSERT_NE(dress, nullptr);
        const Material& glaze = dress->cakeTopMeshRenderer->material();
        // The three cake renderers must share one draw; a draw for each of them would soon give a
        // cake in mixed glazes.
        EXPECT_EQ(dress->cakeBottomMeshRenderer->material(), glaze);
        EXPECT_EQ(dress->cakeMeshRenderer->material(), glaze);
        EXPECT_TRUE(OneOf(glaze, dress->cakeMaterials));
        const Material& box = dress->boxMeshRenderer->material();
        EXPECT_TRUE(OneOf(box, dress->boxMainMaterials));
        const Material& ribbon = dress->bowMeshRenderer->material();
        EXPECT_TRUE(OneOf(ribbon, dress->boxSecondaryMaterials));
        for (const engine::Ref<engine::MeshRenderer>& line : dress->boxLinesMeshRenderer) {
            EXPECT_EQ(line->material(), ribbon) << "the box's lines and its bow share one draw";
        }
        glazes.insert(glaze);
        boxes.insert(box);
        ribbons.insert(ribbon);
    }
    // The sets drop repeats, and each draw was shown to come from its list, so equal sizes mean
    // that every candidate came up. This needs lists without duplicates. The pointer still refers
    // to the last cake, which is not destroyed.
    EXPECT_EQ(glazes.size(), dress->cakeMaterials.size());
    EXPECT_EQ(boxes.size(), dress->boxMainMaterials.size());
    EXPECT_EQ(ribbons.size(), dress->boxSecondaryMaterials.size());
}

}  // namespace
}  // namespace board_testing
