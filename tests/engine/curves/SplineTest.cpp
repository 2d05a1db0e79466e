/*
 * Checks the curve class through two ways of addressing a point: the raw parameter, which gives
 * equal room to each segment, and the travelled distance, given as a length or as a fraction of
 * it. Most expectations go through ExpectNear, while ChordLengths and Spread turn a row of samples
 * into one figure for how even the pace is. The cases run from ordinary open and closed curves to
 * inputs outside the range, edits after construction, and splines with no length at all.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/curves/Spline.h"

namespace engine {
namespace {

// Largest accepted gap between two points, as a straight-line distance and not per axis. Checks
// that compare approximations pass a wider one.
constexpr float POSITION_TOLERANCE = 1e-4f;

// Unevenly spaced, bending in all three axes: uniform parameter steps cover very different distances here.
const std::vector<glm::vec3> WINDING_POINTS = {
    {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, {5.0f, 2.0f, 1.0f}, {6.0f, -1.0f, 0.0f},
};

// Compares by distance, so one number covers the three axes. A NaN in the actual point fails as
// well, because NaN <= tolerance is false.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = POSITION_TOLERANCE) {
    EXPECT_LE(glm::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// Gives one chord fewer than there are samples: 201 samples make 200 chords. Starting at 1 means
// that no samples, or a single one, give an empty list.
std::vector<float> ChordLengths(const std::vector<glm::vec3>& samples) {
    std::vector<float> chords;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        chords.push_back(glm::distance(samples[i - 1], samples[i]));
    }
    return chords;
}

// Relative gap between the longest and the shortest value: 0 when they are equal, 0.5 when the
// shortest is half the longest. The list must not be empty, since both iterators are dereferenced,
// and the largest value must not be 0.
float Spread(const std::vector<float>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return (*high - *low) / *high;
}

// Control point i sits at parameter i / segments. With five points the open curve has 4 segments
// and ends on the last point at 4/4, while the closed one has 5, reaches the last point at 4/5 and
// uses the remaining fifth to return to the start.
TEST(SplineTest, PassesThroughEveryControlPoint) {
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        const Spline spline(WINDING_POINTS, closed);
        const auto segments = static_cast<float>(spline.SegmentCount());
        ASSERT_EQ(spline.SegmentCount(), closed ? WINDING_POINTS.size() : WINDING_POINTS.size() - 1);
        for (std::size_t i = 0; i < WINDING_POINTS.size(); ++i) {
            ExpectNear(spline.EvaluateSegment(static_cast<float>(i) / segments), WINDING_POINTS[i]);
        }
    }
    const Spline open(WINDING_POINTS);
    ExpectNear(open.EvaluateAtPercent(0.0f), WINDING_POINTS.front());
    ExpectNear(open.EvaluateAtPercent(1.0f), WINDING_POINTS.back());
}

// Samples the same curve twice with the same fractions, once by distance and once by raw
// parameter, so the difference in spread comes from the distance lookup alone.
TEST(SplineTest, EqualDistanceStepsCoverEqualChords) {
    const Spline spline(WINDING_POINTS);
    constexpr int STEPS = 200;
    std::vector<glm::vec3> byDistance;
    std::vector<glm::vec3> byParameter;
    // Both ends are included, hence <= and one sample more than there are steps.
    for (int i = 0; i <= STEPS; ++i) {
        const float fraction = static_cast<float>(i) / STEPS;
        byDistance.push_back(spline.EvaluateAtDistance(fraction * spline.Length()));
        byParameter.push_back(spline.EvaluateSegment(fraction));
    }
    // Guards the test itself: if the raw parameter were already even, the distance check below
    // would pass without proving anything.
    ASSERT_GT(Spread(ChordLengths(byParameter)), 0.5f) << "the fixture should make the raw parameter uneven";

    // The table interpolates linearly between its samples, which leaves a few percent of wobble where the
    // raw parameter speeds up or slows down sharply.
    const std::vector<float> chords = ChordLengths(byDistance);
    EXPECT_LT(Spread(chords), 0.05f);
    float travelled = 0.0f;
    for (const float chord : chords) {
        travelled += chord;
    }
    // Chords cut across the bends, so their sum falls slightly short of the true length. With 200
    // of them the gap has to stay within a thousandth.
    EXPECT_NEAR(travelled, spline.Length(), spline.Length() * 1e-3f);
}

// Straight lines have lengths that can be worked out by hand. The first is a 3-4-5 triangle:
// length 5, direction (3/5, 4/5), and a quarter of the way is (0.75, 1).
TEST(SplineTest, StraightLinesMeasureTheirLength) {
    const Spline twoPoints({{0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}});
    EXPECT_NEAR(twoPoints.Length(), 5.0f, 1e-5f);
    // Mirrored end points keep a two-point curve moving at an even pace, not easing in and out.
    ExpectNear(twoPoints.EvaluateSegment(0.25f), {0.75f, 1.0f, 0.0f});
    ExpectNear(twoPoints.EvaluateAtPercent(0.5f), {1.5f, 2.0f, 0.0f});
    ExpectNear(twoPoints.TangentAtPercent(0.3f), {0.6f, 0.8f, 0.0f});

    const Spline evenlySpaced(
        {{0.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 0.0f}, {6.0f, 1.0f, 0.0f}, {9.0f, 1.0f, 0.0f}});
    EXPECT_NEAR(evenlySpaced.Length(), 9.0f, 1e-4f);
    // Distance 4 lies in the second segment, which runs from x = 3 to x = 6, so the lookup has to
    // cross a control point to find it.
    ExpectNear(evenlySpaced.EvaluateAtDistance(4.0f), {4.0f, 1.0f, 0.0f});
}

// Compares the tangent with a central difference: the normalised step from just behind to just
// ahead. The percents keep clear of 0 and 1, so neither neighbour is clamped, and the wider
// tolerance allows for the difference being an approximation.
TEST(SplineTest, TangentFollowsTheDirectionOfTravel) {
    const Spline spline(WINDING_POINTS);
    constexpr float STEP = 1e-3f;
    for (const float percent : {0.1f, 0.35f, 0.5f, 0.8f}) {
        SCOPED_TRACE(percent);
        const glm::vec3 ahead = spline.EvaluateAtPercent(percent + STEP);
        const glm::vec3 behind = spline.EvaluateAtPercent(percent - STEP);
        ExpectNear(spline.TangentAtPercent(percent), glm::normalize(ahead - behind), 1e-2f);
        // The direction check has a tolerance of 1e-2, so unit length is tested separately and
        // more strictly.
        EXPECT_NEAR(glm::length(spline.TangentAtPercent(percent)), 1.0f, 1e-5f);
    }
}

TEST(SplineTest, ClosedLoopReturnsSmoothlyToItsStart) {
    const std::vector<glm::vec3> square = {
        {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 2.0f}};
    const Spline loop(square, true);
    const Spline open(square);

    ExpectNear(loop.EvaluateSegment(1.0f), square.front());
    ExpectNear(loop.EvaluateAtPercent(1.0f), square.front(), 1e-3f);
    // Equal tangents at both ends of the parameter mean there is no kink where the loop closes.
    ExpectNear(loop.Tangent(0.0f), loop.Tangent(1.0f));
    // The loop adds the way from the last corner back to the first, which is 2 in a straight line.
    // Asking for 1.5 leaves room for the other sections to change shape once the curve is closed.
    EXPECT_GT(loop.Length(), open.Length() + 1.5f);

    // Distances past either end wrap around the loop.
    ExpectNear(loop.EvaluateAtDistance(loop.Length() + 1.0f), loop.EvaluateAtDistance(1.0f), 1e-3f);
    ExpectNear(loop.EvaluateAtDistance(-1.0f), loop.EvaluateAtDistance(loop.Length() - 1.0f), 1e-3f);
}

// An open curve has nowhere to wrap to, so values outside the range rest on the nearest end. NaN
// has no nearest end and is expected at the first point.
TEST(SplineTest, OpenCurveClampsOutsideItsRange) {
    const Spline spline(WINDING_POINTS);
    ExpectNear(spline.EvaluateSegment(-0.5f), WINDING_POINTS.front());
    ExpectNear(spline.EvaluateSegment(1.5f), WINDING_POINTS.back());
    ExpectNear(spline.EvaluateAtDistance(-3.0f), WINDING_POINTS.front());
    ExpectNear(spline.EvaluateAtDistance(spline.Length() + 3.0f), WINDING_POINTS.back());
    ExpectNear(spline.EvaluateAtPercent(std::numeric_limits<float>::quiet_NaN()), WINDING_POINTS.front());
    ExpectNear(spline.EvaluateSegment(std::numeric_limits<float>::quiet_NaN()), WINDING_POINTS.front());
}

// The length depends on the points and on the closed flag, so either change must renew what was
// measured. A stale measurement would still report 4 after SetPoints, or 10 after SetClosed.
TEST(SplineTest, ChangingThePointsOrTheLoopRemeasuresTheCurve) {
    Spline spline({{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(spline.Length(), 4.0f, 1e-5f);

    spline.SetPoints({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}});
    EXPECT_NEAR(spline.Length(), 10.0f, 1e-5f);
    ExpectNear(spline.EvaluateAtPercent(0.5f), {0.0f, 0.0f, 5.0f});

    // Closed, two points make an out-and-back loop.
    spline.SetClosed(true);
    EXPECT_NEAR(spline.Length(), 20.0f, 0.5f);
    // Half of the round trip of about 20 is the far point, where the curve turns back.
    ExpectNear(spline.EvaluateAtPercent(0.5f), {0.0f, 0.0f, 10.0f}, 1e-2f);
}

// Uses exact comparison: with no distance to travel, the result should be the point itself and the
// tangent exactly zero. Normalising a zero vector would give NaN, which compares unequal to
// everything and so fails here.
TEST(SplineTest, DegenerateSplinesStayPut) {
    const glm::vec3 point(1.0f, 2.0f, 3.0f);
    for (const bool closed : {false, true}) {
        const Spline single({point}, closed);
        EXPECT_EQ(single.Length(), 0.0f);
        // A single point has no segments even when closed, so code that divides by the segment
        // count must handle 0.
        EXPECT_EQ(single.SegmentCount(), 0u);
        for (const float t : {0.0f, 0.5f, 1.0f}) {
            EXPECT_EQ(single.EvaluateSegment(t), point);
            EXPECT_EQ(single.EvaluateAtPercent(t), point);
            EXPECT_EQ(single.EvaluateAtDistance(t * 10.0f), point);
            EXPECT_EQ(single.TangentAtPercent(t), glm::vec3(0.0f));
        }
    }

    const Spline empty;
    EXPECT_EQ(empty.Length(), 0.0f);
    EXPECT_EQ(empty.EvaluateSegment(0.5f), glm::vec3(0.0f));
    EXPECT_EQ(empty.EvaluateAtPercent(0.5f), glm::vec3(0.0f));
    EXPECT_EQ(empty.Tangent(0.5f), glm::vec3(0.0f));

    // Points that coincide give a curve of length 0 that rests on them.
    const Spline stacked({point, point, point}, true);
    // Unlike the single point, this spline has several points, but a total length of 0 to look
    // distances up in.
    EXPECT_EQ(stacked.Length(), 0.0f);
    EXPECT_EQ(stacked.EvaluateAtPercent(0.7f), point);
    EXPECT_EQ(stacked.TangentAtPercent(0.7f), glm::vec3(0.0f));
}

}  // namespace
}  // namespace engine
