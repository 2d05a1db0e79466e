/*
 * Casts rays at box and cylinder colliders and compares the collider hit, the distance and the
 * surface normal with values worked out by hand. The first tests drop a ray from a height of 10
 * onto unit boxes and vary their order, activity, layer and the distance limit. The parameterised
 * ones place a single collider on an object that is turned and scaled as the case says. Queries
 * follow most changes directly, without a frame in between, so colliders must take part or drop
 * out at once.
 */
#include <string>

#include "engine/core/Physics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

constexpr float FAR = Physics::UNLIMITED_DISTANCE;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PhysicsTest : public EngineTest {
  protected:
    // The box is centred on its object, so a unit box at height y has its top face at y + 0.5.
    BoxCollider& Box(std::string name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f)) {
        GameObject& object = Create(std::move(name));
        object.transform().SetPosition(position);
        return object.AddComponent<BoxCollider>(glm::vec3(0.0f), size);
    }

    // The collider the ray hits first, or null.
    Collider* FirstHit(const Ray& ray, float maxDistance = FAR, const LayerMask& mask = {}) {
        RaycastHit hit;
        // The hit is read only once Raycast has reported one.
        return engine.physics().Raycast(ray, maxDistance, hit, mask) ? hit.collider : nullptr;
    }

    // Starts at height 10 and points straight down, so a hit distance is 10 minus the height of
    // the face.
    const Ray down{{0, 10, 0}, {0, -1, 0}};
};

TEST_F(PhysicsTest, NearestHitWinsWhateverTheOrderTheCollidersCameIn) {
    // The farther box is added first, so an answer that took the first collider found would be
    // wrong.
    BoxCollider& bottom = Box("bottom", {0, 0, 0});
    BoxCollider& top = Box("top", {0, 3, 0});
    RaycastHit hit;
    ASSERT_TRUE(engine.physics().Raycast(down, FAR, hit));
    EXPECT_EQ(hit.collider, &top);
    // The top box reaches up to 3.5, and 10 - 3.5 = 6.5.
    EXPECT_FLOAT_EQ(hit.distance, 6.5f);
    ExpectNear(hit.point, {0, 3.5f, 0});
    ExpectNear(hit.normal, {0, 1, 0});

    // This query goes on through the first box and returns its hits nearest first; the lower top
    // face is at 0.5, hence 9.5.
    const std::vector<RaycastHit> all = engine.physics().RaycastAll(down, FAR);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &top);
    EXPECT_EQ(all[1].collider, &bottom);
    EXPECT_FLOAT_EQ(all[1].distance, 9.5f);
}

TEST_F(PhysicsTest, SwitchedOffCollidersAndInactiveObjectsAreNotHit) {
    BoxCollider& bottom = Box("bottom", {0, 0, 0});
    BoxCollider& top = Box("top", {0, 3, 0});
    top.SetEnabled(false);
    EXPECT_EQ(FirstHit(down), &bottom);
    top.SetEnabled(true);
    EXPECT_EQ(FirstHit(down), &top);

    GameObject& parent = Create("parent");
    // Attaching keeps the world position, so the box stays in the ray's path and only the parent's
    // state decides whether it is hit.
    top.transform().SetParent(&parent.transform());
    parent.SetActive(false);
    EXPECT_EQ(FirstHit(down), &bottom);
    parent.SetActive(true);
    EXPECT_EQ(FirstHit(down), &top);

    // A collider added to an inactive object waits for the object.
    parent.SetActive(false);
    // At height 6 this box would be the nearest of the three if it took part.
    GameObject& late = Create("late", &parent);
    late.transform().SetPosition({0, 6, 0});
    late.AddComponent<BoxCollider>();
    EXPECT_EQ(FirstHit(down), &bottom);

    // Destruction waits for the frame. Afterwards two colliders still exist under the inactive
    // parent, yet the live count is 0, so it leaves inactive ones out.
    engine.Destroy(bottom.gameObject());
    runner.StepFrame();
    EXPECT_EQ(FirstHit(down), nullptr);
    EXPECT_EQ(engine.physics().liveColliderCount(), 0u);
}

TEST_F(PhysicsTest, MissesDistanceLimitRaysFromInsideAndLayerMasks) {
    BoxCollider& box = Box("box", {0, 0, 0});
    // Just past the half width of 0.5. The next ray points away from the box and must not find it
    // behind its start.
    EXPECT_EQ(FirstHit(Ray({0.51f, 10, 0}, {0, -1, 0})), nullptr);
    EXPECT_EQ(FirstHit(Ray({0, 10, 0}, {0, 1, 0})), nullptr);
    // The face is 9.5 away: a limit just short of that misses, and a limit of exactly that still
    // hits.
    EXPECT_EQ(FirstHit(down, 9.49f), nullptr);
    EXPECT_EQ(FirstHit(down, 9.5f), &box);
    // A ray that starts inside a box does not hit it. A direction of zero length and a negative
    // limit also count as misses, not errors.
    EXPECT_EQ(FirstHit(Ray({0, 0.2f, 0}, {0, -1, 0})), nullptr);
    EXPECT_EQ(FirstHit(Ray({0, 10, 0}, {0, 0, 0})), nullptr);
    EXPECT_EQ(FirstHit(down, -1.0f), nullptr);

    box.gameObject().SetLayer("Board");
    EXPECT_EQ(FirstHit(down, FAR, LayerMask::Only({"UI", "Board"})), &box);
    EXPECT_EQ(FirstHit(down, FAR, LayerMask::Only({"UI"})), nullptr);
    // A mask made from an empty list lets nothing through, unlike the default mask of FirstHit,
    // which let this box through above.
    EXPECT_TRUE(engine.physics().RaycastAll(down, FAR, LayerMask::Only({})).empty());
}

struct ShapeCase {
    const char* name;
    glm::vec3 euler;
    glm::vec3 scale;
    Ray ray;
    // Negative for a miss.
    float distance;
    // In world space and of unit length; left empty for a miss, where it is not compared.
    glm::vec3 normal;
};

class BoxShapeTest : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

// A box of size (2, 1, 4) centred at (0, 0.5, 0) on an object at (10, 0, 0).
TEST_P(BoxShapeTest, HitsTheRotatedAndScaledBoxWhereItsSurfaceIs) {
    const ShapeCase& c = GetParam();
    GameObject& object = Create("box");
    object.transform().SetPosition({10, 0, 0});
    object.transform().SetEulerAngles(c.euler);
    object.transform().SetLocalScale(c.scale);
    object.AddComponent<BoxCollider>(glm::vec3(0, 0.5f, 0), glm::vec3(2, 1, 4));
    RaycastHit hit;
    const bool hitSomething = engine.physics().Raycast(c.ray, FAR, hit);
    // A wrong hit or miss ends the case here, so the negative distance is not used as a length
    // below.
    ASSERT_EQ(hitSomething, c.distance >= 0.0f) << c.name;
    if (hitSomething) {
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        ExpectNear(hit.normal, c.normal);
        // Distances are in world units. The tilted case, with its direction of (0, -1, -1), passes
        // only if the direction is brought to unit length.
        ExpectNear(hit.point, c.ray.GetPoint(c.distance));
    }
}

// Unturned and unscaled, the box spans 9 to 11 in x, 0 to 1 in y and -2 to 2 in z: from above the
// distance is 5 - 1 = 4, along z it is 9 - 2 = 7. Scaling also moves the centre: at three times
// the height the top is at 3, and 5 - 3 = 2. At three times the width the near side is at 10 - 3 =
// 7. Turned, x = 11.5 is within the half length of 2, but z = 1.5 is beyond the half width of 1.
// With no height left there is nothing to hit.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxShapeTest,
    ::testing::Values(
        ShapeCase{"top face", {0, 0, 0}, {1, 1, 1}, Ray({10, 5, 0}, {0, -1, 0}), 4.0f, {0, 1, 0}},
        ShapeCase{"long side", {0, 0, 0}, {1, 1, 1}, Ray({10, 0.5f, 9}, {0, 0, -1}), 7.0f, {0, 0, 1}},
        // Turned 90° about Y the 4-long side lies along X: a ray along -Z meets the 2-wide face at z = 1.
        ShapeCase{"turned", {0, 90, 0}, {1, 1, 1}, Ray({10, 0.5f, 9}, {0, 0, -1}), 8.0f, {0, 0, 1}},
        ShapeCase{"turned, along the long side",
                  {0, 90, 0},
                  {1, 1, 1},
                  Ray({11.5f, 5, 0}, {0, -1, 0}),
                  4.0f,
                  {0, 1, 0}},
        ShapeCase{"turned, beyond", {0, 90, 0}, {1, 1, 1}, Ray({10, 5, 1.5f}, {0, -1, 0}), -1.0f, {}},
        ShapeCase{"scaled up", {0, 0, 0}, {1, 3, 1}, Ray({10, 5, 0}, {0, -1, 0}), 2.0f, {0, 1, 0}},
        ShapeCase{
            "scaled unevenly, side", {0, 0, 0}, {3, 1, 0.5f}, Ray({0, 0.5f, 0}, {1, 0, 0}), 7.0f, {-1, 0, 0}},
        // Tilted 45° about X the top face's normal leans towards +Z; a ray against that normal meets the face
        // one unit from the object's origin.
        ShapeCase{"tilted",
                  {45, 0, 0},
                  {1, 1, 1},
                  Ray({10, 5, 5}, {0, -1, -1}),
                  7.0711f - 1.0f,
                  {0, 0.7071f, 0.7071f}},
        ShapeCase{"flattened to nothing", {0, 0, 0}, {1, 0, 1}, Ray({10, 5, 0}, {0, -1, 0}), -1.0f, {}}),
    ByCaseName());

class CylinderShapeTest : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

// A cylinder of radius 1 and height 0.35 centred at (0, 0.175, 0) on an object at (0, 0, 0): a cake layer.
TEST_P(CylinderShapeTest, HitsTheSideOrTheCapThatFacesTheRay) {
    const ShapeCase& c = GetParam();
    GameObject& object = Create("layer");
    object.transform().SetEulerAngles(c.euler);
    object.transform().SetLocalScale(c.scale);
    object.AddComponent<CylinderCollider>(glm::vec3(0, 0.175f, 0), 1.0f, 0.35f);
    RaycastHit hit;
    const bool hitSomething = engine.physics().Raycast(c.ray, FAR, hit);
    ASSERT_EQ(hitSomething, c.distance >= 0.0f) << c.name;
    if (hitSomething) {
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        ExpectNear(hit.normal, c.normal);
    }
}

// The layer spans 0 to 0.35 in height, so the top cap is 5 - 0.35 = 4.65 away. At z = 0.6 the side
// is at x = 0.8, the root of 1 - 0.36, giving 4.2; at twice the width that is 1.6, giving 3.4, and
// the normal follows (1.6 / 4, 0.6) brought to unit length. The point (0.8, 0.8) lies in the
// square around the circle but outside it, as 0.64 + 0.64 is more than 1. The slanting ray covers
// 3 along both axes, hence 3 times the root of 2.
INSTANTIATE_TEST_SUITE_P(
    Cylinders, CylinderShapeTest,
    ::testing::Values(
        ShapeCase{"top cap", {0, 0, 0}, {1, 1, 1}, Ray({0.5f, 5, 0.5f}, {0, -1, 0}), 4.65f, {0, 1, 0}},
        ShapeCase{"bottom cap", {0, 0, 0}, {1, 1, 1}, Ray({0, -5, 0}, {0, 1, 0}), 5.0f, {0, -1, 0}},
        ShapeCase{"side", {0, 0, 0}, {1, 1, 1}, Ray({5, 0.1f, 0}, {-1, 0, 0}), 4.0f, {1, 0, 0}},
        ShapeCase{"side, off centre",
                  {0, 0, 0},
                  {1, 1, 1},
                  Ray({5, 0.1f, 0.6f}, {-1, 0, 0}),
                  4.2f,
                  {0.8f, 0, 0.6f}},
        ShapeCase{"side, above the top", {0, 0, 0}, {1, 1, 1}, Ray({5, 0.36f, 0}, {-1, 0, 0}), -1.0f, {}},
        ShapeCase{"outside the radius", {0, 0, 0}, {1, 1, 1}, Ray({0.8f, 5, 0.8f}, {0, -1, 0}), -1.0f, {}},
        // Slanting down at 45° the ray passes the side above the top, then meets the cap.
        ShapeCase{"slanting onto the top",
                  {0, 0, 0},
                  {1, 1, 1},
                  Ray({-3, 3.35f, 0}, {1, -1, 0}),
                  4.2426f,
                  {0, 1, 0}},
        ShapeCase{"scaled wide", {0, 0, 0}, {2, 1, 1}, Ray({5, 0.1f, 0}, {-1, 0, 0}), 3.0f, {1, 0, 0}},
        // Stretched along X the side's normal leans away from X, not towards it.
        ShapeCase{"scaled wide, off centre",
                  {0, 0, 0},
                  {2, 1, 1},
                  Ray({5, 0.1f, 0.6f}, {-1, 0, 0}),
                  3.4f,
                  {0.5547f, 0, 0.8321f}},
        // Lying on its side (90° about Z) the axis runs along X: the former top cap faces -X.
        ShapeCase{"lying down", {0, 0, 90}, {1, 1, 1}, Ray({-5, 0, 0}, {1, 0, 0}), 4.65f, {-1, 0, 0}},
        ShapeCase{"from inside", {0, 0, 0}, {1, 1, 1}, Ray({0, 0.1f, 0}, {1, 0, 0}), -1.0f, {}}),
    ByCaseName());

}  // namespace
}  // namespace engine::testing
