/*
 * Checks which mesh level the parts of a group draw as the group's size on screen changes. Each
 * test moves the camera, builds the render queue and turns the batches' meshes back into level
 * numbers. Frame builds remember the group's level, refining as soon as a limit is passed but
 * coarsening only about 10 % below it, so the order of builds within a test matters. Capture
 * builds choose without that memory.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/mesh/LodGroup.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshLod.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderQueue.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

// A round object with two parts drawn at three levels, seen by a camera on its axis whose 90 degree view
// spans a 400 pixel screen: a sphere of radius 1 at distance d shows 200 / d pixels across its radius.
class LevelOfDetailTest : public EngineTest {
  protected:
    static constexpr std::array<int, 3> SEGMENTS{32, 16, 8};

    // Runs after the default member initialisers further down, so the levels, the material and the
    // object already exist.
    LevelOfDetailTest() {
        engine.screen().SetSize(SCREEN, SCREEN);
        GameObject& eye = Create("Camera");
        camera = &eye.AddComponent<Camera>();
        camera->SetFieldOfView(90.0f);
        group = &object.AddComponent<LodGroup>();
        group->SetSphere(glm::vec3(0.0f), 1.0f);
        // Two limits separate three levels: without a held level, 133 pixels gives level 0, 88.9
        // gives level 1 and 40 gives level 2.
        group->SetLevelLimits({100.0f, 50.0f});
        // The parts sit half a unit before and behind the group's centre. With the camera at 1.5
        // they are 1.0 and 2.0 away, yet must share a level, because the size measured is that of
        // the group's sphere.
        for (const float offset : {-0.5f, 0.5f}) {
            MeshRenderer& part = MeshRenderer::AddPart(engine, object, "Part", levels, material, *group);
            part.transform().SetLocalPosition({0.0f, 0.0f, offset});
            parts.push_back(&part);
        }
    }

    // The level each part draws when the camera stands `distance` from the object, as frames draw it.
    std::vector<int> LevelsAt(float distance, DetailChoice detail = DetailChoice::Frame) {
        camera->transform().SetPosition({0.0f, 0.0f, distance});
        queue.Build(engine.renderWorld(), CameraView::From(*camera), detail);
        std::vector<int> drawn;
        for (const MeshBatch& batch : queue.opaqueBatches()) {
            for (int level = 0; level < levels->levelCount(); ++level) {
                // A batch names only its mesh, so the level is found by comparing pointers. Each
                // instance adds one entry: a batch of two at level 1 gives {1, 1}.
                if (batch.mesh == levels->Level(level)) {
                    drawn.insert(drawn.end(), batch.instanceCount, level);
                }
            }
        }
        return drawn;
    }

    static std::vector<int> Both(int level) { return {level, level}; }

    static constexpr int SCREEN = 400;
    std::shared_ptr<const MeshLod> levels = MeshLod::Build(SEGMENTS, [](int segments) {
        return MeshBuilder::Sphere({.radius = 0.4f, .segments = segments, .rings = segments / 2})
            .BuildShared();
    });
    std::shared_ptr<const Material> material = std::make_shared<Material>();
    GameObject& object = Create("Round");
    Camera* camera = nullptr;
    LodGroup* group = nullptr;
    std::vector<MeshRenderer*> parts;
    RenderQueue queue;
};

TEST_F(LevelOfDetailTest, PartsDrawTheLevelTheirSizeOnScreenCallsForAndHoldItUntilClearlyPastALimit) {
    struct Step {
        float distance;
        int level;
        const char* why;
    };
    // The steps form one continuous run and can't be reordered, since each starts from the level
    // the one before left. Going coarser takes a size under 90 or 45 pixels, 10 % below the
    // limits, while going finer takes only a size above 100 or 50.
    const std::vector<Step> steps{
        {1.5f, 0, "133 pixels: above the first limit"},
        {2.05f, 0, "97.6 pixels: under the limit of 100, not 10 % under it"},
        {2.25f, 1, "88.9 pixels: 10 % under it"},
        {2.0f, 1, "100 pixels: back at the limit, still within it"},
        {1.98f, 0, "101 pixels: past the limit, the finer level at once"},
        {4.0f, 1, "50 pixels: within the second limit, not 10 % under it"},
        {4.5f, 2, "44.4 pixels: 10 % under the second limit"},
        {1.5f, 0, "grown past both limits at once"},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(LevelsAt(step.distance), Both(step.level)) << "at " << step.distance << ": " << step.why;
    }
}

TEST_F(LevelOfDetailTest, ACaptureTakesTheLevelItsOwnSizeCallsForAndLeavesTheFramesChoiceAlone) {
    ASSERT_EQ(LevelsAt(1.5f), Both(0));
    // At 97.6 pixels a capture simply compares with 100 and takes level 1, where a frame would
    // still hold level 0.
    EXPECT_EQ(LevelsAt(2.05f, DetailChoice::Capture), Both(1)) << "no memory of the frames' level";
    EXPECT_EQ(LevelsAt(5.0f, DetailChoice::Capture), Both(2));
    EXPECT_EQ(LevelsAt(2.05f), Both(0)) << "the frames still start from their own level";
    // At 40 pixels both other choices would leave level 0; full detail ignores the size.
    EXPECT_EQ(LevelsAt(5.0f, DetailChoice::Full), Both(0));
}

TEST_F(LevelOfDetailTest, AGroupThatWentLiveAgainStartsFromItsSizeAndAPartWithoutOneDrawsItsFinest) {
    ASSERT_EQ(LevelsAt(1.5f), Both(0));
    // No frame is built between the two calls, so it is the switching itself that must drop the
    // held level 0. Had it been kept, 97.6 pixels would still draw level 0.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(LevelsAt(2.05f), Both(1)) << "nothing to hold after going live again";

    group->SetEnabled(false);
    EXPECT_EQ(LevelsAt(5.0f), Both(0)) << "no group picks a level";
    group->SetEnabled(true);
    parts[0]->SetMesh(levels->Level(2));
    EXPECT_EQ(parts[0]->meshLod(), nullptr) << "a plain mesh leaves the levels";
    // Solid batches come nearest first: parts[1] is 1.0 from the camera and draws level 0,
    // parts[0] is 2.0 away with its fixed level 2 mesh.
    EXPECT_EQ(LevelsAt(1.5f), (std::vector<int>{0, 2}));
}

TEST_F(LevelOfDetailTest, RoundLevelsKeepTheOutlineWithinItsPixelsAndBadLevelsAreRefused) {
    // A 16-sided polygon falls 1.92 % short of its circle between corners: half a pixel at 26 pixels.
    EXPECT_NEAR(LodGroup::LargestRoundRadius(16, 0.5f), 26.0f, 0.1f);
    // Three segment counts, finest first, need two limits, one between each pair of neighbours.
    const std::array<int, 3> falling{24, 16, 8};
    group->SetRoundLevels(glm::vec3(0.0f), 1.0f, falling);
    EXPECT_EQ(group->levelLimits().size(), 2u);

    // In turn a rising pair, an equal pair, a negative limit and one that is not a number: limits
    // have to fall strictly.
    for (const std::vector<float>& limits :
         {std::vector<float>{50.0f, 60.0f}, std::vector<float>{50.0f, 50.0f}, std::vector<float>{-1.0f},
          std::vector<float>{std::numeric_limits<float>::quiet_NaN()}}) {
        EXPECT_THROW(group->SetLevelLimits(limits), std::invalid_argument);
    }
    const std::array<int, 2> rising{8, 16};
    EXPECT_THROW(group->SetRoundLevels(glm::vec3(0.0f), 1.0f, rising), std::invalid_argument);
    EXPECT_THROW(group->SetSphere(glm::vec3(0.0f), 0.0f), std::invalid_argument);
    EXPECT_EQ(group->levelLimits().size(), 2u) << "a refused change keeps the levels";
    EXPECT_THROW(MeshLod({}), std::invalid_argument);
    EXPECT_THROW(MeshLod({nullptr}), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing
