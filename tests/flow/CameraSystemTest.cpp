/*
 * Checks the game's cameras in the running game, and two small components in a bare engine.
 * CameraSystemTest boots to the lobby and then switches between the normal and the side camera, or
 * between the lobby and gameplay set-ups, checking which objects are active, which camera is main
 * and where it stands. LookAtCameraTest needs no game: it creates cameras and objects itself and
 * steps frames to see how they turn. Directions are compared by dot product, where 1 means the
 * same direction.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "board/ClickChecker.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Camera.h"
#include "engine/core/Physics.h"
#include "flow/CameraRigBuilder.h"
#include "flow/CameraSystem.h"
#include "flow/EndlessRotation.h"
#include "flow/FlowTestKit.h"
#include "flow/LookAtCamera.h"
#include "flow/MainSceneBuilder.h"
#include "flow/VirtualCamera.h"

namespace flow_testing {
namespace {

using CameraType = CameraSystem::CameraType;

class CameraSystemTest : public GameTest {
  protected:
    // Dereferences the instance, so a test has to boot before calling this.
    CameraSystem& Cameras() { return *CameraSystem::instance(); }
    engine::Camera& CameraOf(const engine::Ref<engine::GameObject>& object) {
        return *object->GetComponent<engine::Camera>();
    }
};

TEST_F(CameraSystemTest, SwitchingCamerasTwiceBringsTheFirstBackAndTapsGoThroughTheOneShown) {
    BootToLobby();
    TapStartButton();
    // Play has to be past this delay before the plates can be looked for and tapped.
    runner.Advance(GameManager::SHOW_GAMEPLAY_ENV_DELAY + 0.1);
    engine::Camera& normal = CameraOf(Cameras().mainCamera);
    engine::Camera& side = CameraOf(Cameras().rotatedCamera);
    ASSERT_EQ(engine::Camera::main(), &normal);

    Cameras().ChangeCamera();
    EXPECT_FALSE(Cameras().mainCamera->activeSelf());
    EXPECT_TRUE(Cameras().rotatedCamera->activeSelf());
    ASSERT_EQ(engine::Camera::main(), &side);

    // A point on a plate's top layer as the camera at the side shows it, where the normal camera shows
    // something else: the tap lifts that layer only if it went through the camera shown.
    StackLayer* top = nullptr;
    std::optional<glm::vec2> point;
    // A plate's top layer is the last in its list. For each one this finds a screen point where
    // the side camera sees it, then sends a ray from the normal camera through the same point. The
    // layer is accepted if that ray hits nothing or something else; otherwise a tap through the
    // wrong camera would lift it too and the test would prove nothing.
    for (const engine::Ref<StackPosition>& plate : CurrentLevel().stackPositions) {
        StackLayer& candidate = *plate->stackLayers.back();
        point = tapper.PointOn(*candidate.layerCollider);
        engine::RaycastHit hit;
        // The test of point comes first because the ray dereferences it, and hit is read below
        // only when the ray has struck something.
        const bool normalHits = point && engine.physics().Raycast(normal.ScreenPointToRay(*point),
                                                                  engine::Physics::UNLIMITED_DISTANCE, hit);
        if (point && !(normalHits && hit.collider == candidate.layerCollider.get())) {
            top = &candidate;
            break;
        }
    }
    // Also guards the tap: without a match, point holds whatever the last plate gave and may be
    // empty.
    ASSERT_NE(top, nullptr) << "no layer is seen elsewhere by the two cameras";
    tapper.Tap(*point);
    EXPECT_EQ(Game().clickChecker->currentObject.get(), &top->gameObject());

    Cameras().ChangeCamera();
    EXPECT_TRUE(Cameras().mainCamera->activeSelf());
    EXPECT_FALSE(Cameras().rotatedCamera->activeSelf());
    EXPECT_EQ(engine::Camera::main(), &normal);
}

TEST_F(CameraSystemTest, RefreshingShowsOnlyTheSetUpOfTheTypeAndTheCameraGoesWhereItStands) {
    BootToLobby();
    ASSERT_EQ(Cameras().gameVirtualCameras.size(), 2u);
    EXPECT_EQ(Cameras().currentCameraType, CameraType::Meta);
    engine::Camera& camera = CameraOf(Cameras().mainCamera);
    // The game starts in Meta, so Gameplay goes first to make both steps real changes; the second
    // then blends back to the lobby.
    for (const CameraType type : {CameraType::Gameplay, CameraType::Meta}) {
        Cameras().SetCameraState(type);
        Cameras().RefreshCamera();
        // The type's numeric value is its index in gameVirtualCameras, so the enum and that list
        // have to keep the same order.
        const auto shown = static_cast<std::size_t>(type);
        for (std::size_t i = 0; i < Cameras().gameVirtualCameras.size(); ++i) {
            EXPECT_EQ(Cameras().gameVirtualCameras[i]->activeSelf(), i == shown) << "set-up " << i;
        }
        const engine::GameObject& setup = *Cameras().gameVirtualCameras[shown];
        // Play's set-up cuts over (it comes in under the loading fade); the lobby's blends the camera over.
        const double blend = setup.GetComponent<VirtualCamera>()->blendSeconds;
        EXPECT_EQ(blend, type == CameraType::Gameplay ? 0.0 : VirtualCamera::DEFAULT_BLEND_SECONDS);
        // Stops halfway, where a blend has to be still running. For Gameplay the blend is 0, so no
        // time passes and the camera must already have cut over.
        runner.Advance(blend * 0.5);
        EXPECT_EQ(setup.GetComponent<VirtualCamera>()->isBlending(), blend > 0.0);
        // The extra 0.05 s carries the camera past the end of the blend, and gives the cut a few
        // frames to take effect.
        runner.Advance(blend * 0.5 + 0.05);
        EXPECT_LT(glm::distance(camera.transform().position(), setup.transform().position()), 1e-3f);
        // Either view frames the whole table top, so every plate a board can have is in sight.
        for (int k = 0; k < 32; ++k) {
            // Steps of 11.25 degrees round the rim: k = 0 is at +Z and k = 8 at +X.
            const float angle = glm::two_pi<float>() * static_cast<float>(k) / 32.0f;
            const glm::vec3 rim{std::sin(angle) * MainSceneBuilder::TABLE_RADIUS, 0.0f,
                                std::cos(angle) * MainSceneBuilder::TABLE_RADIUS};
            // In view means x and y between 0 and 1; z has to be positive as well, since a point
            // behind the camera can also project into that range.
            const glm::vec3 seen = camera.WorldToViewportPoint(rim);
            EXPECT_TRUE(seen.x > 0.0f && seen.x < 1.0f && seen.y > 0.0f && seen.y < 1.0f && seen.z > 0.0f)
                << "set-up " << shown << ", rim point " << k;
        }
    }
}

TEST_F(CameraSystemTest, TheKeyAnchorsTravelWithTheViewInFrontOfTheCamera) {
    BootToLobby();
    const engine::Camera& camera = CameraOf(Cameras().mainCamera);
    const engine::GameObject* view = Cameras().GetCameraViewObject();
    ASSERT_NE(view, nullptr);
    const glm::vec3 fromCamera = view->transform().position() - camera.transform().position();
    EXPECT_NEAR(glm::length(fromCamera), CameraRigBuilder::KEY_VIEW_DISTANCE, 1e-3f);
    // 0.999 allows about 2.6 degrees between the view object and the camera's forward direction.
    EXPECT_GT(glm::dot(glm::normalize(fromCamera), camera.transform().forward()), 0.999f);
    ASSERT_NE(Cameras().GetCameraPivot(), nullptr);
    // The camera hangs below the pivot, so moving the pivot takes the camera along.
    EXPECT_TRUE(camera.transform().IsChildOf(*Cameras().GetCameraPivot()));
}

class LookAtCameraTest : public engine::testing::EngineTest {
  protected:
    engine::Camera& AddCamera(const glm::vec3& position) {
        engine::GameObject& object = Create("Camera");
        object.transform().SetPosition(position);
        auto& camera = object.AddComponent<engine::Camera>();
        // Camera::main() has to find this camera, as that is where LookAtCamera gets its target.
        camera.SetTaggedMain(true);
        return camera;
    }

    // Its front, +Z, along the ground.
    static glm::vec3 Front(const engine::Transform& transform) { return -transform.forward(); }
};

TEST_F(LookAtCameraTest, TakesTheMainCameraOnItsFirstFrameAndKeepsIt) {
    engine::Camera& first = AddCamera({4.0f, 3.0f, 0.0f});
    auto& sign = Create("Sign").AddComponent<LookAtCamera>();
    runner.StepFrame();
    EXPECT_EQ(sign.targetCamera.get(), &first);
    // The camera is at (4, 3, 0), yet the front points along plain +X: the height of 3 is left
    // out.
    EXPECT_GT(glm::dot(Front(sign.transform()), glm::vec3(1.0f, 0.0f, 0.0f)), 0.999f);

    first.gameObject().SetActive(false);
    // Turning to this camera would bring the front to -Z, a dot product of 0 with +X, so the last
    // check tells the two targets apart.
    engine::Camera& second = AddCamera({0.0f, 3.0f, -4.0f});
    ASSERT_EQ(engine::Camera::main(), &second);
    runner.StepFrame();
    EXPECT_EQ(sign.targetCamera.get(), &first);
    EXPECT_GT(glm::dot(Front(sign.transform()), glm::vec3(1.0f, 0.0f, 0.0f)), 0.999f);
}

TEST_F(LookAtCameraTest, StaysUprightWhateverTheCamerasHeight) {
    auto& sign = Create("Sign").AddComponent<LookAtCamera>();
    sign.transform().SetPosition({1.0f, 0.5f, 1.0f});
    // Added after the sign but before any frame, so the sign still finds it on its first one; the
    // position is set in the loop.
    engine::Camera& camera = AddCamera(glm::vec3(0.0f));
    const glm::vec3 towards = glm::normalize(glm::vec3(-1.0f, 0.0f, 2.0f));
    // Below the sign, level with it, a little above, and so far above (39.5 up for 5 along the
    // ground) that a sign tilting to face the camera would lie almost flat.
    for (const float height : {-6.0f, 0.5f, 2.0f, 40.0f}) {
        camera.transform().SetPosition(glm::vec3(1.0f, 0.0f, 1.0f) + towards * 5.0f +
                                       glm::vec3(0.0f, height, 0.0f));
        runner.StepFrame();
        EXPECT_GT(glm::dot(sign.transform().up(), glm::vec3(0.0f, 1.0f, 0.0f)), 0.9999f) << height;
        EXPECT_GT(glm::dot(Front(sign.transform()), towards), 0.9999f) << height;
    }
}

TEST_F(LookAtCameraTest, EndlessRotationSpinsAboutItsOwnZAtItsSpeed) {
    engine::GameObject& turntable = Create("Turntable");
    // Tipped, so that its own z axis points up.
    turntable.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    turntable.AddComponent<EndlessRotation>();
    // The axis and the right direction are both kept: the first must stay still while the second,
    // at right angles to it, sweeps through the whole turn.
    const glm::vec3 axis = turntable.transform().TransformDirection({0.0f, 0.0f, 1.0f});
    const glm::vec3 before = turntable.transform().right();
    runner.Advance(1.5);
    EXPECT_LT(glm::distance(turntable.transform().TransformDirection({0.0f, 0.0f, 1.0f}), axis), 1e-4f);
    // acos gives at most 180 degrees, so the turn in 1.5 s has to stay below that; a faster
    // default speed would need a shorter run.
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(before, turntable.transform().right()))),
                EndlessRotation::DEFAULT_ROTATION_SPEED * 1.5f, 0.5f);
}

}  // namespace
}  // namespace flow_testing
