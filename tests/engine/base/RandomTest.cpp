/*
 * Checks a seeded random generator for repeatable sequences, range limits and even spread. The
 * seeds are fixed, so a run gives the same draws each time and the statistical checks cannot fail
 * by chance from one run to the next. Changing how a method consumes draws can still shift later
 * values and the recorded numbers.
 */
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/base/Random.h"

namespace engine {
namespace {

constexpr int DRAWS = 20000;

// Interleaves the kinds of draw so that a method whose use of the generator differed between runs
// would also shift the values after it. The integers stay below 1000, which a float holds exactly.
std::vector<float> MixedDraws(Random& random) {
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<float>(random.Range(0, 1000)));
        draws.push_back(random.Range(-5.0f, 5.0f));
        draws.push_back(random.Value());
        draws.push_back(random.OnUnitSphere().x);
    }
    return draws;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random first(1234);
    Random second(1234);
    const std::vector<float> firstDraws = MixedDraws(first);
    EXPECT_EQ(firstDraws, MixedDraws(second));

    Random other(1235);
    EXPECT_NE(firstDraws, MixedDraws(other));

    // Reseeding restarts the sequence.
    first.Seed(1234);
    EXPECT_EQ(firstDraws, MixedDraws(first));
}

TEST(RandomTest, SequenceIsStableAcrossBuilds) {
    // Recorded runs replay only if a seed keeps meaning the same draws.
    Random random(42);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) {
        draws.push_back(random.Range(0, 1000));
    }
    EXPECT_EQ(draws, (std::vector<int>{114, 688, 135, 270, 233, 222, 271, 231, 786, 417}));

    // Zero must be a usable seed too, not one that leaves the generator stuck.
    Random zero(0);
    EXPECT_EQ(zero.Range(0, 1000), 805);
    EXPECT_EQ(zero.Range(0, 1000), 861);
}

TEST(RandomTest, IntRangeExcludesMaxAndReachesEveryValue) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < DRAWS; ++i) {
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // Seven values are possible, -3 to 3; the set shows that both end values occur and 4 does not.
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(RandomTest, IntRangeIsUnbiasedForAwkwardSpans) {
    // A span of 3 * 2^30 is where folding 32-bit draws with a plain modulo would land in the lowest
    // third half of the time instead of a third.
    Random random(99);
    constexpr int LOW = INT_MIN;
    // Equals 2^30, written so that no step overflows an int. From -2^31 that makes the span 3 *
    // 2^30, and its lowest third ends at -2^30.
    constexpr int HIGH = INT_MAX - (1 << 30) + 1;
    constexpr int LOWEST_THIRD_END = INT_MIN + (1 << 30);
    int inLowestThird = 0;
    for (int i = 0; i < DRAWS; ++i) {
        const int value = random.Range(LOW, HIGH);
        ASSERT_LT(value, HIGH);
        inLowestThird += value < LOWEST_THIRD_END ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(inLowestThird) / DRAWS, 1.0 / 3.0, 0.02);
}

TEST(RandomTest, IntRangeCoversTheWholeIntegerSpan) {
    Random random(5);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // The span is 2^32 - 1, more than an int can hold, so computing it in signed arithmetic
        // would overflow.
        const int value = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        sawNegative = sawNegative || value < 0;
        sawPositive = sawPositive || value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, FloatRangeStaysInsideItsInclusiveBounds) {
    Random random(11);
    // Both start outside the range on the far side, so the first draw replaces them.
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int i = 0; i < DRAWS; ++i) {
        const float value = random.Range(-2.5f, 0.75f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_GE(lowest, -2.5f);
    EXPECT_LE(highest, 0.75f);
    // The draws spread over the whole range rather than bunching.
    EXPECT_LT(lowest, -2.49f);
    // The last 0.01 of a range 3.25 wide should receive about 60 of the 20000 draws.
    EXPECT_GT(highest, 0.74f);
}

TEST(RandomTest, DegenerateRangesReturnTheirBound) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed integer range gives its first argument, while the reversed float range below
    // still draws between its two bounds.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(8, 9), 8);
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
    for (int i = 0; i < 100; ++i) {
        const float swapped = random.Range(3.0f, -1.0f);
        ASSERT_GE(swapped, -1.0f);
        ASSERT_LE(swapped, 3.0f);
    }
}

TEST(RandomTest, CircleAndSpherePointsAreSpreadOverTheirShapes) {
    Random random(21);
    glm::vec2 circleSum(0.0f);
    glm::vec3 sphereSum(0.0f);
    int circleOuterHalf = 0;
    for (int i = 0; i < DRAWS; ++i) {
        const glm::vec2 inCircle = random.InsideUnitCircle();
        ASSERT_LE(glm::length(inCircle), 1.0f + 1e-6f);
        circleSum += inCircle;
        // Even over the area means three quarters of the points lie beyond half the radius.
        circleOuterHalf += glm::length(inCircle) > 0.5f ? 1 : 0;

        const glm::vec3 onSphere = random.OnUnitSphere();
        ASSERT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
        sphereSum += onSphere;
    }
    // The average of points spread evenly around the origin tends to zero; for this many draws its
    // typical length is about 0.005 in the circle and 0.007 on the sphere.
    EXPECT_LT(glm::length(circleSum / static_cast<float>(DRAWS)), 0.02f);
    EXPECT_LT(glm::length(sphereSum / static_cast<float>(DRAWS)), 0.02f);
    // Choosing the radius evenly from 0 to 1 would crowd the centre and give 0.5 here.
    EXPECT_NEAR(static_cast<double>(circleOuterHalf) / DRAWS, 0.75, 0.02);
}

}  // namespace
}  // namespace engine
