/*
 * Checks both directions between world space and canvas elements: an overlay element that stays
 * over a moving world object, and a world object that travels to where a camera canvas shows an
 * element. The fixture supplies the main camera, and each test builds one off-centre element on a
 * canvas of the mode it needs. Frames are stepped by hand, and the camera's own projection gives
 * the expected points.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/RectTransform.h"
#include "mechanics/UIObjectFollow.h"
#include "mechanics/WorldToUIMovement.h"
#include "support/EngineTest.h"

namespace {

class CanvasFollowersTest : public engine::testing::EngineTest {
  protected:
    CanvasFollowersTest() {
        engine::GameObject& eye = Create("Camera");
        // Six up and eight back puts the eye ten units from the origin, which it faces, so the
        // points near the origin used below lie in front of it and project to usable screen
        // points.
        eye.transform().SetPosition({0.0f, 6.0f, 8.0f});
        eye.transform().LookAt({0.0f, 0.0f, 0.0f});
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetTaggedMain(true);
    }

    // An element of a canvas of this kind, away from the canvas's centre.
    engine::RectTransform& ElementOn(engine::CanvasRenderMode mode) {
        engine::GameObject& root = Create("Canvas");
        auto& canvas = root.AddComponent<engine::Canvas>();
        canvas.SetRenderMode(mode);
        canvas.SetWorldCamera(camera);
        canvas.SetPlaneDistance(2.0f);
        engine::GameObject& element = Create("Element", &root);
        auto& rect = engine::RectTransform::Of(element);
        rect.SetAnchoredPosition({-120.0f, 200.0f});
        // Layout is run here because the mover test asks for the element's place before any frame
        // has been stepped.
        engine.ui().UpdateLayout();
        return rect;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(CanvasFollowersTest, AFollowerKeepsAnOverlayElementOverItsWorldObjectAsTheObjectMoves) {
    engine::RectTransform& element = ElementOn(engine::CanvasRenderMode::ScreenSpaceOverlay);
    engine::GameObject& target = Create("Target");
    auto& follow = Create("Follow").AddComponent<UIObjectFollow>();
    follow.uiElement = element;
    follow.offset = {0.0f, 30.0f, 0.0f};
    follow.SetObject(target.transform());
    // Two places are tried, because a follower that set the element just once would pass the first
    // and fail the second.
    for (const glm::vec3& at : {glm::vec3(1.0f, 0.0f, -1.0f), glm::vec3(-2.0f, 0.5f, 1.0f)}) {
        target.transform().SetPosition(at);
        runner.StepFrame();
        // The offset is added after the projection, so 30 means thirty screen units upwards and
        // not thirty world units.
        const glm::vec3 expected = camera->WorldToScreenPoint(at) + follow.offset;
        EXPECT_LT(glm::distance(element.transform().position(), expected), 1e-3f);
    }
}

TEST_F(CanvasFollowersTest, TheMoverTravelsInASecondToWhereTheCanvasElementShowsAndLogsBothPoints) {
    engine::RectTransform& element = ElementOn(engine::CanvasRenderMode::ScreenSpaceCamera);
    auto& mover = Create("Mover").AddComponent<WorldToUIMovement>();
    mover.orderCanvas = *element.canvas();
    mover.uiObject = element;
    mover.MoveToUI();
    // Neither the camera nor the element moves, so the goal worked out here is the one the mover
    // is heading for.
    const glm::vec3 goal = mover.GetWorldPosFor(*element.canvas(), element);
    EXPECT_TRUE(logged.entries().back().text.starts_with("World pos is ("));

    runner.Advance(WorldToUIMovement::MOVE_DURATION * 0.5);
    EXPECT_GT(glm::distance(mover.transform().position(), goal), 1e-3f);
    // The extra 0.02 s carries the clock past the end of the move, so that rounding in the frame
    // times cannot leave the mover just short.
    runner.Advance(WorldToUIMovement::MOVE_DURATION * 0.5 + 0.02);
    EXPECT_LT(glm::distance(mover.transform().position(), goal), 1e-4f);
    // Projecting the goal back closes the circle: x and y give the element's centre on screen, and
    // z gives the depth, which is the plane distance of 2 set in ElementOn.
    const glm::vec3 seen = camera->WorldToScreenPoint(goal);
    EXPECT_LT(glm::distance(glm::vec2(seen), element.screenCenter()), 0.01f);
    EXPECT_NEAR(seen.z, 2.0f, 1e-3f);
}

}  // namespace
