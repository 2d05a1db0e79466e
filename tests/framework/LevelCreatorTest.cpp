/*
 * Checks how LevelCreator turns its spline into world points and places a car at the start of that
 * path. GetPoints fills mainSplinePoints from the control points, and InstantiateCarTemplate uses
 * them to position a new car and to fill the car's own spline, so GetPoints has to run first. The
 * fixture moves, turns and scales the creator, so a missed part of the transform shows up in the
 * results. The remaining tests cover missing points, a missing template and a car with no spline.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/animation/SplineComponent.h"
#include "framework/LevelCreator.h"
#include "support/EngineTest.h"

namespace Kestrel {
namespace {

// Turning by 90 degrees leaves small rounding errors, so world positions are compared by distance
// and not for equality.
constexpr float TOLERANCE = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_LE(glm::distance(actual, expected), TOLERANCE)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class LevelCreatorTest : public engine::testing::EngineTest {
  protected:
    // Under a parent raised by 1; the creator itself is moved by 10 along X, turned 90 degrees about Y and
    // doubled in size. Turning +X by 90 degrees about +Y gives -Z.
    LevelCreatorTest()
        : level(Create("Level")),
          creatorObject(Create("Creator", &level)),
          creator(creatorObject.AddComponent<LevelCreator>()) {
        level.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        creatorObject.transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
        creatorObject.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        creatorObject.transform().SetLocalScale(glm::vec3(2.0f));
        // Local points, given before the creator's scale, turn and offsets are applied;
        // worldPoints holds the same three after them.
        creator.mainSpline.SetPoints({{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, -1.5f}});
    }

    // A car whose path sits on a child, with a second path further down that must stay untouched.
    engine::ObjectTemplate CarTemplate() {
        // The builder captures the fixture to count its calls, so a template must not be used
        // after the fixture is gone.
        return engine::ObjectTemplate([this](engine::Engine& owner) -> engine::GameObject& {
            ++carsBuilt;
            engine::GameObject& car = owner.CreateGameObject("Car");
            // A turn in the template itself, which placing the car has to undo.
            car.transform().SetEulerAngles({0.0f, 45.0f, 0.0f});
            owner.CreateGameObject("Body", &car);
            // Created before Spare, so this is the first spline found among the car's children and
            // the one that gets the path.
            owner.CreateGameObject("Path", &car).AddComponent<engine::SplineComponent>();
            owner.CreateGameObject("Spare", &car).AddComponent<engine::SplineComponent>();
            return car;
        });
    }

    // Members are initialised in the order they are declared. The creator's object needs the level
    // as its parent and the component needs that object, so this order must stay.
    engine::GameObject& level;
    engine::GameObject& creatorObject;
    LevelCreator& creator;
    int carsBuilt = 0;
    // The first point (1, 0, 0) doubles to (2, 0, 0), turns to (0, 0, -2) and moves by 10 along X
    // and 1 up to (10, 1, -2). The last, (0, 0, -1.5), doubles to (0, 0, -3), turns to (-3, 0, 0)
    // and ends at (7, 1, 0).
    const std::vector<glm::vec3> worldPoints = {
        {10.0f, 1.0f, -2.0f}, {10.0f, 3.0f, 0.0f}, {7.0f, 1.0f, 0.0f}};
};

TEST_F(LevelCreatorTest, GetPointsReadsTheControlPointsInWorldSpaceAndLogsEach) {
    creator.GetPoints();

    // The sizes must match before the loop indexes both lists.
    ASSERT_EQ(creator.mainSplinePoints.size(), worldPoints.size());
    for (std::size_t i = 0; i < worldPoints.size(); ++i) {
        ExpectNear(creator.mainSplinePoints[i], worldPoints[i]);
    }
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : logged.entries()) {
        EXPECT_EQ(entry.level, engine::LogLevel::Info);
        lines.push_back(entry.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"(10.00, 1.00, -2.00)", "(10.00, 3.00, 0.00)",
                                               "(7.00, 1.00, 0.00)"}));
}

TEST_F(LevelCreatorTest, GetPointsAgainReplacesThePoints) {
    creator.GetPoints();
    // One point where there were three: leftovers from the first call would show in the size. The
    // local origin lands on the creator's own position, (10, 1, 0).
    creator.mainSpline.SetPoints({{0.0f, 0.0f, 0.0f}});
    creator.GetPoints();
    ASSERT_EQ(creator.mainSplinePoints.size(), 1u);
    ExpectNear(creator.mainSplinePoints.front(), {10.0f, 1.0f, 0.0f});
}

TEST_F(LevelCreatorTest, InstantiateCarTemplatePlacesTheCarUnrotatedAtTheFirstPointOnThePath) {
    creator.carTemplate = CarTemplate();
    creator.GetPoints();

    creator.InstantiateCarTemplate();

    ASSERT_TRUE(creator.carObject);
    engine::GameObject& car = *creator.carObject;
    EXPECT_EQ(car.name(), "Car");
    ExpectNear(car.transform().position(), worldPoints.front());
    // Forward is -Z for an unrotated object; the template's 45 degrees would tilt it towards X.
    ExpectNear(car.transform().forward(), {0.0f, 0.0f, -1.0f});
    const auto paths = car.GetComponentsInChildren<engine::SplineComponent>();
    ASSERT_EQ(paths.size(), 2u);
    // The path gets the world points unchanged, so exact equality holds, and the second spline
    // stays empty.
    EXPECT_EQ(paths[0]->spline().points(), creator.mainSplinePoints);
    EXPECT_TRUE(paths[1]->spline().points().empty());
}

TEST_F(LevelCreatorTest, InstantiateCarTemplateBeforeGetPointsPlacesNothing) {
    creator.carTemplate = CarTemplate();
    // Counted after the template is set, so the comparison covers only what the call itself
    // creates.
    const std::size_t objectsBefore = engine.objects().liveCount();

    creator.InstantiateCarTemplate();

    // The points are checked before the template is run, so no car is built and then thrown away.
    EXPECT_EQ(carsBuilt, 0);
    EXPECT_FALSE(creator.carObject);
    EXPECT_EQ(engine.objects().liveCount(), objectsBefore);
    ASSERT_EQ(logged.entries().size(), 1u);
    EXPECT_EQ(logged.entries().front().level, engine::LogLevel::Error);
    EXPECT_EQ(logged.entries().front().text,
              "LevelCreator on Creator has no spline points to place the car on; run GetPoints first");
}

TEST_F(LevelCreatorTest, InstantiateCarTemplateWithoutATemplateLogsAnError) {
    creator.GetPoints();
    // Drops the lines GetPoints logged, leaving only what the placing reports.
    logged.Clear();

    creator.InstantiateCarTemplate();

    EXPECT_FALSE(creator.carObject);
    EXPECT_TRUE(logged.Contains("LevelCreator on Creator has no car template"));
}

TEST_F(LevelCreatorTest, ACarWithoutAPathIsPlacedWithAWarning) {
    creator.carTemplate = engine::ObjectTemplate(
        [](engine::Engine& owner) -> engine::GameObject& { return owner.CreateGameObject("Bare car"); });
    creator.GetPoints();

    creator.InstantiateCarTemplate();

    // A missing spline does not stop the placing: the car is kept at the first point and the lack
    // is only logged.
    ASSERT_TRUE(creator.carObject);
    ExpectNear(creator.carObject->transform().position(), worldPoints.front());
    EXPECT_TRUE(logged.Contains("The car Bare car has no spline component to follow the path"));
}

}  // namespace
}  // namespace Kestrel
