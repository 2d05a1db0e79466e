/*
 * Checks that projecting a world point to the screen and casting a ray back through that point
 * agree, first directly and then through a real tap. The fixture lays out a board of box and
 * cylinder colliders. The parameterised test sends the top of each one through the camera and back
 * into the physics raycast. The tap test queues pointer events instead, and a component turns
 * every tap it hears into a ray from the main camera and records what was hit.
 */
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Physics.h"
#include "engine/core/TouchInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

struct PickCase {
    const char* name;
    glm::vec3 cameraPosition;
    glm::vec3 cameraTarget;
    bool orthographic;
};

// A small board of turned plates, each with a raised cake layer beside it (placed so that no camera below
// looks past one collider onto the top of another).
class ScreenPickingTest : public EngineTest, public ::testing::WithParamInterface<PickCase> {
  protected:
    // The plate box is centred at -0.05 with a height of 0.1, so its top lies at the plate's own
    // origin height. The layer is a child of the plate, so its offset turns by the same 30
    // degrees. Its cylinder reaches from 0 to 0.35 above the layer's origin, which is 0.5 to 0.85
    // in the world.
    ScreenPickingTest() {
        const glm::vec3 platePositions[] = {{-1.5f, 0, -1}, {1.5f, 0, -1}, {0, 0, 1.2f}, {-1.2f, 0, 2.4f}};
        for (const glm::vec3& position : platePositions) {
            GameObject& plate = Create("plate");
            plate.transform().SetPosition(position);
            plate.transform().SetEulerAngles({0, 30, 0});
            colliders.push_back(
                &plate.AddComponent<BoxCollider>(glm::vec3(0, -0.05f, 0), glm::vec3(1.2f, 0.1f, 1.2f)));
            GameObject& layer = Create("layer", &plate);
            layer.transform().SetLocalPosition({1.0f, 0.5f, 0});
            colliders.push_back(&layer.AddComponent<CylinderCollider>(glm::vec3(0, 0.175f, 0), 0.4f, 0.35f));
        }
    }

    // Filled in pairs, the plate first and then its layer, so even indexes are plates and odd ones
    // layers. The tap test relies on this order.
    std::vector<Collider*> colliders;
};

TEST_P(ScreenPickingTest, APointProjectedToTheScreenAndCastBackHitsTheObjectItCameFrom) {
    const PickCase& c = GetParam();
    GameObject& cameraObject = Create("camera");
    cameraObject.transform().SetPosition(c.cameraPosition);
    cameraObject.transform().LookAt(c.cameraTarget);
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographic(c.orthographic);
    camera.SetFieldOfView(40);

    // The top centre of every collider, which this camera sees from above.
    for (Collider* collider : colliders) {
        glm::vec3 top;
        if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
            // Local point in the middle of the top face: the centre raised by half the height. The
            // cylinder below is handled the same way.
            top = box->center() + glm::vec3(0, box->size().y * 0.5f, 0);
        } else {
            // The fixture adds only boxes and cylinders, so whatever is not a box can be cast
            // without a check.
            auto* cylinder = static_cast<CylinderCollider*>(collider);
            top = cylinder->center() + glm::vec3(0, cylinder->height() * 0.5f, 0);
        }
        const glm::vec3 world = collider->transform().TransformPoint(top);
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        RaycastHit hit;
        // The conversion to vec2 drops the depth, so the ray has to find the object from the
        // screen position alone.
        ASSERT_TRUE(engine.physics().Raycast(camera.ScreenPointToRay(glm::vec2(screen)), 100.0f, hit));
        EXPECT_EQ(hit.collider, collider) << c.name << ": " << collider->gameObject().name();
        // The right collider is not enough: the ray must also come back to the same point within
        // 0.001, which catches a small error in the projection that would still hit the object.
        EXPECT_NEAR(glm::distance(hit.point, world), 0.0f, 1e-3f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(CameraPoses, ScreenPickingTest,
                         ::testing::Values(PickCase{"steep", {0, 12, 7}, {0, 0, 0.5f}, false},
                                           PickCase{"from the side", {-9, 8, 3}, {0, 0, 0.5f}, false},
                                           PickCase{"off centre", {3, 10, 9}, {-1, 0, 0}, false},
                                           PickCase{"orthographic", {2, 10, 6}, {0, 0, 0.5f}, true}),
                         ByCaseName());

// Picks what is under the pointer when the board hears a tap, the way the game's tap handling does.
class TapPicker : public Component {
  public:
    // One entry per tap, in order, with null for a tap that hit nothing.
    std::vector<Collider*> picked;

  private:
    void OnEnable() override {
        tap_ = engine().touch().OnFingerTap(*this, [this](const Finger&) {
            RaycastHit hit;
            // The camera is looked up at the time of the tap, so a main camera must exist by then.
            // The pointer position read here is that of the finger being reported.
            const Ray ray = Camera::main()->ScreenPointToRay(engine().touch().pointerPosition());
            picked.push_back(engine().physics().Raycast(ray, Physics::UNLIMITED_DISTANCE, hit) ? hit.collider
                                                                                               : nullptr);
        });
    }
    // Enabling subscribes anew each time, so the old subscription is cancelled here to keep one
    // tap from being picked twice.
    void OnDisable() override { tap_.Cancel(); }

    Subscription tap_;
};

using TapPickingTest = ScreenPickingTest;

// Reuses the parameterised fixture for its board only. It must not call GetParam(), which has no
// value in a plain TEST_F.
TEST_F(TapPickingTest, ATapOnTheScreenPicksTheObjectDrawnThere) {
    GameObject& cameraObject = Create("camera");
    cameraObject.transform().SetPosition({0, 12, 7});
    cameraObject.transform().LookAt({0, 0, 0.5f});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetTaggedMain(true);
    auto& picker = Create("input").AddComponent<TapPicker>();

    // Index 3 is the layer of the second plate, the one at (1.5, 0, -1).
    Collider* layer = colliders[3];
    const glm::vec3 onScreen = camera.WorldToScreenPoint(layer->transform().TransformPoint({0, 0.35f, 0}));
    // The press lands 5 units away from the release, near enough to count as a tap; the pick uses
    // the release position.
    engine.touch().QueuePointerEvent(0, PointerPhase::Down, glm::vec2(onScreen) + glm::vec2(4, -3));
    runner.StepFrame();
    engine.touch().QueuePointerEvent(0, PointerPhase::Up, glm::vec2(onScreen));
    // A second tap in the corner, away from the board, in the same frame as the first release.
    // Each pick must use its own tap's position, or both entries would be the same.
    engine.touch().QueuePointerEvent(0, PointerPhase::Down, {5, 5});
    engine.touch().QueuePointerEvent(0, PointerPhase::Up, {5, 5});
    runner.StepFrame();
    EXPECT_EQ(picker.picked, (std::vector<Collider*>{layer, nullptr}));
}

}  // namespace
}  // namespace engine::testing
