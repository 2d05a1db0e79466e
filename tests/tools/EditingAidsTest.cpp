/*
 * Exercises the scene-editing components by setting their fields, calling Validate or their action
 * directly, and reading the transforms back. Components with random results run twenty times and
 * are checked against a range or a step instead of a fixed value. Only the gliding test needs
 * simulated time, which it advances through the runner.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "board/BeeController.h"
#include "board/StackLayer.h"
#include "engine/core/Transform.h"
#include "mechanics/StackPositionRefresher.h"
#include "support/EngineTest.h"
#include "tools/CirclePositioner.h"
#include "tools/RandomRotation.h"
#include "tools/RandomizeSize.h"
#include "tools/TestScript.h"

namespace {

using engine::GameObject;

class EditingAidsTest : public engine::testing::EngineTest {
  protected:
    static bool Near(const glm::vec3& actual, const glm::vec3& expected) {
        // Positions come out of float arithmetic, so they are compared by distance and not for
        // equality.
        return glm::distance(actual, expected) < 1e-4f;
    }
};

TEST_F(EditingAidsTest, CirclePositionerStandsFourPlatesAtTheQuarterTurnsAndTheirLayersFollow) {
    // The test does not hand the table to the positioner. It is found by this name, so it has to
    // exist before Validate runs.
    GameObject& table = Create(CirclePositioner::ROTATING_TABLE_NAME);
    table.transform().SetPosition({3.0f, 2.0f, 1.0f});
    auto& positioner = Create("Board").AddComponent<CirclePositioner>();
    std::vector<GameObject*> plates;
    for (int i = 0; i < 4; ++i) {
        GameObject& plate = Create("Plate");
        // The plates share one spot well above the ground, so both the change of height and the
        // later spreading out are visible.
        plate.transform().SetPosition({1.0f, 7.0f, 2.0f});
        positioner.objectsToPosition.emplace_back(plate);
        plates.push_back(&plate);
    }
    // The first plate carries two layers, which its refresher stands over it again.
    auto& refresher = plates[0]->AddComponent<StackPositionRefresher>();
    refresher.stackLayers = {Create("Bottom").AddComponent<StackLayer>(),
                             Create("Top").AddComponent<StackLayer>()};

    positioner.Validate();
    EXPECT_EQ(positioner.rotatingTable.get(), &table);
    EXPECT_TRUE(Near(table.transform().position(), CirclePositioner::TABLE_POSITION));
    // Validate changes only the height, from 7 to -0.065. Spreading the plates is left to
    // PositionObjectsInCircle.
    EXPECT_TRUE(Near(plates[1]->transform().position(), {1.0f, -0.065f, 2.0f})) << "x and z kept";

    positioner.PositionObjectsInCircle();
    // Four plates stand 360 / 4 = 90 degrees apart on a radius of 5 around x = 0, z = 0. Plate 0
    // starts on +z and plate 1 follows on +x.
    const glm::vec3 wanted[] = {
        {0.0f, -0.065f, 5.0f}, {5.0f, -0.065f, 0.0f}, {0.0f, -0.065f, -5.0f}, {-5.0f, -0.065f, 0.0f}};
    for (std::size_t i = 0; i < plates.size(); ++i) {
        EXPECT_TRUE(Near(plates[i]->transform().position(), wanted[i])) << "plate " << i;
    }
    // Index 1 is the upper layer: it takes x and z from plate 0, and its height is one layer
    // height without the plate's -0.065 added.
    EXPECT_TRUE(Near(refresher.stackLayers[1]->transform().position(), {0.0f, CAKE_LAYER_HEIGHT, 5.0f}));
}

TEST_F(EditingAidsTest, CirclePositionerWithNothingToPlaceLeavesTheSceneAlone) {
    GameObject& other = Create("Plate");
    other.transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto& positioner = Create("Board").AddComponent<CirclePositioner>();
    positioner.Validate();
    positioner.PositionObjectsInCircle();
    EXPECT_FALSE(positioner.rotatingTable);
    EXPECT_TRUE(Near(other.transform().position(), {1.0f, 2.0f, 3.0f}));
}

TEST_F(EditingAidsTest, RandomRotationLaysFlatAndTakesTheNearestThirtyDegreeStepHalvesToTheEvenOne) {
    struct Case {
        float degrees;
        float step;
    };
    // Halves show the rounding: 45 / 30 = 1.5 goes up to 2, giving 60, while 75 / 30 = 2.5 goes
    // down to 2, giving 60 again. 345 / 30 = 11.5 becomes 12, and the result stays 360 instead of
    // wrapping to 0.
    for (const Case c : {Case{0.0f, 0.0f}, Case{14.9f, 0.0f}, Case{15.0f, 0.0f}, Case{45.0f, 60.0f},
                         Case{75.0f, 60.0f}, Case{200.0f, 210.0f}, Case{345.0f, 360.0f}}) {
        EXPECT_EQ(RandomRotation::NearestStep(c.degrees), c.step) << c.degrees;
    }
    GameObject& decoration = Create("Decoration");
    auto& rotation = decoration.AddComponent<RandomRotation>();
    for (int i = 0; i < 20; ++i) {
        rotation.Validate();
        const glm::vec3 turned = decoration.transform().eulerAngles();
        // std::remainder measures to the nearest multiple, so an angle a hair below a step gives a
        // tiny negative number and not almost 30.
        EXPECT_NEAR(std::remainder(turned.y, RandomRotation::STEP_DEGREES), 0.0f, 1e-3f);
        // Laid flat: its up axis lies in the ground's plane.
        EXPECT_NEAR(decoration.transform().up().y, 0.0f, 1e-5f);
    }
}

TEST_F(EditingAidsTest, RandomizeSizeGivesTheBeeAUniformScaleInTheBeesRange) {
    auto& randomizer = Create("Bee").AddComponent<RandomizeSize>();
    // The first call comes before beeTransform is set and must do no harm.
    randomizer.Validate();
    GameObject& body = Create("BeeBody");
    randomizer.beeTransform = body;
    for (int i = 0; i < 20; ++i) {
        randomizer.Validate();
        const glm::vec3 scale = body.transform().localScale();
        // Exact equality is meant: one drawn value has to serve all three axes.
        EXPECT_EQ(scale.x, scale.y);
        EXPECT_EQ(scale.y, scale.z);
        EXPECT_GE(scale.x, BeeController::MIN_RANDOM_SIZE);
        EXPECT_LE(scale.x, BeeController::MAX_RANDOM_SIZE);
    }
}

TEST_F(EditingAidsTest, TestScriptHangsItsObjectUnderTheTargetAndGlidesItAboveInFiveSeconds) {
    GameObject& holder = Create("Holder");
    holder.transform().SetPosition({2.0f, 0.0f, 0.0f});
    GameObject& target = Create("Target", &holder);
    // The target ends up at (2, 1, 0) in the world. Keeping the moving object at (0, 3, 0) while
    // it is hung there makes its local position (-2, 2, 0), from which it glides to (0, 1.1, 0).
    target.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    GameObject& moving = Create("Layer");
    moving.transform().SetPosition({0.0f, 3.0f, 0.0f});
    auto& script = moving.AddComponent<TestScript>();
    script.positionTransform = target;

    script.Move();
    EXPECT_EQ(moving.transform().parent(), &target.transform());
    EXPECT_TRUE(Near(moving.transform().position(), {0.0f, 3.0f, 0.0f})) << "it stays where it is at first";
    // Halfway through it must not have arrived yet. The second advance brings the total to 5.1
    // seconds, just past the end of the glide.
    runner.Advance(2.5);
    EXPECT_FALSE(Near(moving.transform().localPosition(), {0.0f, 1.1f, 0.0f}));
    runner.Advance(2.6);
    EXPECT_TRUE(Near(moving.transform().localPosition(), {0.0f, 1.1f, 0.0f}));
}

}  // namespace
