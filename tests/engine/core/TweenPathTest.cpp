/*
 * Drives path tweens through the headless runner at 120 frames a second and judges them by the
 * positions and facings sampled between frames. The tests cover even speed along uneven waypoints,
 * facing the way of travel, and a closed path that returns to its start and loops. The object's
 * own position serves as the start of the path, ahead of the listed waypoints.
 */
#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

using TweenPathTest = EngineTest;

// Unevenly spaced: a curve timed by its control points would run fast on the long pieces.
const std::vector<glm::vec3> WAYPOINTS = {{1.0f, 0.0f, 0.0f}, {1.5f, 0.0f, -4.0f}, {6.0f, 1.0f, -4.5f}};

TEST_F(TweenPathTest, MovesAtConstantSpeedFromWhereTheObjectStandsToTheLastPoint) {
    GameObject& cake = Create();
    cake.transform().SetPosition({0.0f, 0.0f, 1.0f});
    int completions = 0;
    Tweens::Path(cake.transform(), WAYPOINTS, 1.0).SetEase(Ease::Linear).OnComplete([&] { ++completions; });

    std::vector<glm::vec3> samples{cake.transform().position()};
    for (int frame = 0; frame < 120; ++frame) {
        runner.StepFrame();
        samples.push_back(cake.transform().position());
    }
    std::vector<float> steps;
    // Leaves out the first and the last step and compares the 118 between them. Distances are
    // straight lines between samples, a little short in bends, which the 3 percent tolerance
    // leaves room for.
    for (std::size_t i = 2; i + 1 < samples.size(); ++i) {
        steps.push_back(glm::distance(samples[i - 1], samples[i]));
    }
    const auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_LT((*longest - *shortest) / *longest, 0.03f);
    EXPECT_GT(*shortest, 0.0f);
    EXPECT_EQ(samples.back(), WAYPOINTS.back());
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenPathTest, LookAheadFacesWhereThePathGoes) {
    GameObject& cake = Create();
    PathOptions options;
    options.lookAhead = 0.01f;
    Tweens::Path(cake.transform(), WAYPOINTS, 1.0, options).SetEase(Ease::Linear);

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> facings;
    for (int frame = 0; frame < 120; ++frame) {
        runner.StepFrame();
        positions.push_back(cake.transform().position());
        facings.push_back(cake.transform().forward());
    }
    // A hundredth of this path is a little more than one frame's travel.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        const glm::vec3 towardsNext = glm::normalize(positions[i + 1] - positions[i]);
        // A dot product of 0.98 allows about 11 degrees between the facing and the direction to
        // the next position.
        EXPECT_GT(glm::dot(facings[i], towardsNext), 0.98f) << "frame " << i;
    }
}

TEST_F(TweenPathTest, AClosedPathComesBackToItsStartAndCanLoop) {
    GameObject& cake = Create();
    cake.transform().SetPosition({0.0f, 2.0f, 0.0f});
    PathOptions options;
    options.closed = true;
    // The half second is the length of one loop, 60 frames, so the two loops take 120.
    Tween tween = Tweens::Path(cake.transform(), {{2.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}, 0.5, options)
                      .SetEase(Ease::Linear)
                      .SetLoops(2);
    runner.StepFrames(30);
    EXPECT_GT(glm::distance(cake.transform().position(), glm::vec3(0.0f, 2.0f, 0.0f)), 1.0f);
    runner.StepFrames(30);
    // Close to the start is enough at the seam between the loops; the exact value is asked for at
    // the very end.
    EXPECT_LT(glm::distance(cake.transform().position(), glm::vec3(0.0f, 2.0f, 0.0f)), 1e-3f);
    EXPECT_TRUE(tween.IsActive());
    runner.StepFrames(60);
    EXPECT_EQ(cake.transform().position(), glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace engine::testing
