/*
 * Moves followers along a square path and checks their share of the way, position, facing and
 * arrival events. Square builds the path and Follower attaches an object to it, after which each
 * test advances the runner and compares percent with distance travelled. Speeds are mostly
 * fractions of the measured path length, so the expected times hold whatever that length is.
 */
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/animation/SplineComponent.h"
#include "engine/animation/SplineFollower.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class SplineFollowerTest : public EngineTest {
  protected:
    // A square path of side 2 round the origin, 8 units long when closed.
    SplineComponent& Square(bool closed) {
        auto& path = Create("Path").AddComponent<SplineComponent>();
        path.spline().SetPoints({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}});
        path.spline().SetClosed(closed);
        return path;
    }

    // SetSpline comes last because it puts the follower on the path at once, and by then the
    // direction is known.
    SplineFollower& Follower(SplineComponent& path, SplineFollower::Direction direction, float speed) {
        auto& follower = Create("Follower").AddComponent<SplineFollower>();
        follower.direction = direction;
        follower.followSpeed = speed;
        follower.SetSpline(&path);
        return follower;
    }
};

TEST_F(SplineFollowerTest, GoesRoundAClosedPathAtItsSpeedEitherWay) {
    SplineComponent& path = Square(true);
    const float length = path.spline().Length();
    // A quarter of the length per second makes one round take 4 s.
    SplineFollower& forward = Follower(path, SplineFollower::Direction::Forward, length / 4.0f);
    SplineFollower& backward = Follower(path, SplineFollower::Direction::Backward, length / 4.0f);
    EXPECT_LT(glm::distance(forward.transform().position(), glm::vec3(-1, 0, -1)), 1e-4f);

    runner.Advance(1.0);
    EXPECT_NEAR(forward.percent(), 0.25f, 0.01f);
    EXPECT_NEAR(backward.percent(), 0.75f, 0.01f);
    EXPECT_LT(
        glm::distance(forward.transform().position(), path.spline().EvaluateAtPercent(forward.percent())),
        1e-4f);
    // It faces the way it travels.
    EXPECT_GT(glm::dot(forward.transform().forward(), path.spline().TangentAtPercent(forward.percent())),
              0.9f);

    runner.Advance(3.5);
    // 4.5 s in all is 1.125 rounds, and the full round drops out.
    EXPECT_NEAR(forward.percent(), 0.125f, 0.01f) << "round again";
}

TEST_F(SplineFollowerTest, StopsAtTheEndOfAnOpenPathAndStandsStillWhenNotFollowing) {
    SplineComponent& path = Square(false);
    SplineFollower& follower = Follower(path, SplineFollower::Direction::Forward, 100.0f);
    // The speed carries the follower past the end within these frames, so percent has to stop at 1
    // and not wrap.
    runner.StepFrames(10);
    EXPECT_FLOAT_EQ(follower.percent(), 1.0f);
    EXPECT_LT(glm::distance(follower.transform().position(), glm::vec3(-1, 0, 1)), 1e-4f);

    // Put back to the middle first, because a follower at the end would stand still anyway and
    // prove nothing about follow.
    follower.SetPercent(0.5f);
    follower.follow = false;
    const glm::vec3 held = follower.transform().position();
    runner.StepFrames(10);
    EXPECT_EQ(follower.transform().position(), held);
}

TEST_F(SplineFollowerTest, TellsOnceWhenItArrivesAtTheEndOfAnOpenPathEitherWay) {
    SplineComponent& path = Square(false);
    const float length = path.spline().Length();
    for (const auto direction : {SplineFollower::Direction::Forward, SplineFollower::Direction::Backward}) {
        // At half the length per second the whole way takes 2 s: 1.9 s falls just short and 2.1 s
        // is past the end.
        SplineFollower& follower = Follower(path, direction, length / 2.0f);
        int arrivals = 0;
        follower.onEndReached().AddListener(follower, [&arrivals] { ++arrivals; });
        runner.Advance(1.9);
        EXPECT_EQ(arrivals, 0) << "still on the way";
        runner.Advance(0.2);
        EXPECT_EQ(arrivals, 1);
        runner.Advance(1.0);
        EXPECT_EQ(arrivals, 1) << "standing at the end is no new arrival";

        // The middle is 1 s from either end, so 1.1 s is enough in both directions.
        follower.SetPercent(0.5f);
        runner.Advance(1.1);
        EXPECT_EQ(arrivals, 2) << "sent back along the way, it arrives again";
    }
}

TEST_F(SplineFollowerTest, RebuildKeepsTheShareOfTheWayOnAReshapedPath) {
    SplineComponent& path = Square(true);
    SplineFollower& follower = Follower(path, SplineFollower::Direction::Forward, 1.0f);
    follower.SetPercent(0.5f);
    path.spline().SetPoints({{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}});
    // No frame is stepped, so Rebuild alone has to move the follower onto the new path.
    follower.Rebuild();
    EXPECT_FLOAT_EQ(follower.percent(), 0.5f);
    EXPECT_LT(glm::distance(follower.transform().position(), path.spline().EvaluateAtPercent(0.5f)), 1e-4f);
}

}  // namespace
}  // namespace engine::testing
