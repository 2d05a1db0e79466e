/*
 * Checks the camera's projection maths, its lens settings and the choice of the main camera. The
 * fixture builds cameras on objects in a running engine whose screen starts at 540 x 960, and
 * tests that resize the screen expect the cameras to follow. Conversions are tested in both
 * directions and against the projection matrix, so picking and drawing have to agree. Screen
 * coordinates start at the bottom left, with z as the distance in front of the camera.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Camera.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

// Compares component by component, so the tolerance limits each axis and not the length of the
// difference.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public EngineTest {
  protected:
    // The camera belongs to the object created here, so the reference is good only until that
    // object is destroyed. With zero angles it looks along negative z.
    Camera& MakeCamera(const glm::vec3& position, const glm::vec3& eulerDegrees,
                       std::string name = "Camera") {
        GameObject& object = Create(std::move(name));
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(eulerDegrees);
        return object.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, CentreAndCornersOfThePortraitScreenFollowTheViewFrustum) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.SetFieldOfView(90.0f);
    EXPECT_EQ(camera.pixelWidth(), 540);
    EXPECT_EQ(camera.pixelHeight(), 960);
    EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);

    // Straight ahead lands mid-screen with z the distance; tan(45°) = 1 puts y = d at the top edge.
    ExpectNear(camera.WorldToScreenPoint({0, 0, -10}), {270, 480, 10}, 1e-3f);
    ExpectNear(camera.WorldToScreenPoint({0, 10, -10}), {270, 960, 10}, 1e-3f);
    ExpectNear(camera.WorldToScreenPoint({-10 * camera.aspect(), -10, -10}), {0, 0, 10}, 1e-3f);
    // Behind the camera the distance turns negative.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, 5}).z, 0.0f);
}

// One camera setup for the round-trip test. The viewport is in fractions of the screen, and the
// lens shift may be left out, which means none.
struct PoseCase {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
    bool orthographic;
    Rect viewport;
    glm::vec2 lensShift{0.0f};
};

class CameraPoseTest : public CameraTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(CameraPoseTest, ScreenAndWorldPointsRoundTripAndAgreeWithTheProjectionMatrix) {
    const PoseCase& c = GetParam();
    Camera& camera = MakeCamera(c.position, c.euler);
    camera.SetOrthographic(c.orthographic);
    camera.SetViewport(c.viewport);
    camera.SetLensShift(c.lensShift);
    const glm::vec3 worldPoints[] = {{0, 0, 0}, {1.5f, 0.35f, -0.7f}, {-2, 1, 2}, {0.3f, -0.2f, 1.1f}};
    // Taken after the setters above, since both the projection and the pixel rectangle depend on
    // them.
    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    const Rect pixels = camera.pixelRect();
    for (const glm::vec3& world : worldPoints) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        // The poses are chosen so that the points lie in front of the camera; the perspective
        // divide and the ray below make no sense for a point behind it.
        ASSERT_GT(screen.z, 0.0f) << c.name;
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f);

        // What the renderer draws at a pixel is what the conversions say is there.
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        // Dividing by w gives -1 to 1 across the view, which is scaled to 0 to 1 and then to the
        // viewport's pixels. On the full portrait screen, 0 lands at 270, 480.
        const glm::vec2 drawn = pixels.position() + (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * pixels.size();
        EXPECT_NEAR(drawn.x, screen.x, 0.05f) << c.name;
        EXPECT_NEAR(drawn.y, screen.y, 0.05f) << c.name;

        const glm::vec3 viewport = camera.WorldToViewportPoint(world);
        ExpectNear(camera.ViewportToWorldPoint(viewport), world, 1e-3f);

        // A finger on the point's pixel reaches the point.
        const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        // The cross product vanishes when the point lies on the ray's line, and for a unit
        // direction its length is the point's distance from that line.
        EXPECT_NEAR(glm::length(glm::cross(ray.direction(), world - ray.origin())), 0.0f, 1e-3f) << c.name;
    }
}

// The poses vary one feature at a time beyond plain position and rotation. The half viewport
// covers pixels 270, 240 to 540, 720, so it catches conversions that forget the viewport's offset.
// Both kinds of projection are also tried with a shifted lens.
INSTANTIATE_TEST_SUITE_P(
    Poses, CameraPoseTest,
    ::testing::Values(PoseCase{"front", {0, 1, 10}, {0, 0, 0}, false, {0, 0, 1, 1}},
                      PoseCase{"above the table", {0, 9, 6}, {-55, 0, 0}, false, {0, 0, 1, 1}},
                      PoseCase{"turned and rolled", {4, 5, 7}, {-30, 35, 10}, false, {0, 0, 1, 1}},
                      PoseCase{"half viewport", {0, 9, 6}, {-55, 20, 0}, false, {0.5f, 0.25f, 0.5f, 0.5f}},
                      PoseCase{"orthographic", {0, 9, 6}, {-55, -40, 0}, true, {0, 0, 1, 1}},
                      PoseCase{"shifted lens", {0, 9, 6}, {-55, 20, 0}, false, {0, 0, 1, 1}, {0.05f, -0.12f}},
                      PoseCase{
                          "shifted orthographic", {0, 9, 6}, {-55, 0, 0}, true, {0, 0, 1, 1}, {0, 0.2f}}),
    ByCaseName());

TEST_F(CameraTest, PixelSizeFollowsTheScreenAndTheViewport) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    engine.screen().SetSize(1080, 2400);
    camera.SetViewport({0.25f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(camera.pixelWidth(), 540);
    EXPECT_EQ(camera.pixelHeight(), 1200);
    // A quarter of 1080 is 270 and half of 2400 is 1200. The aspect below is that of the
    // viewport's pixels, 540 / 1200, which here equals the screen's own.
    EXPECT_EQ(camera.pixelRect(), (Rect{270, 1200, 540, 1200}));
    EXPECT_FLOAT_EQ(camera.aspect(), 0.45f);
    // The viewport's bottom-left pixel is viewport point (0, 0).
    const glm::vec3 corner = camera.ViewportToWorldPoint({0, 0, 5});
    ExpectNear(camera.WorldToScreenPoint(corner), {270, 1200, 5}, 1e-2f);

    // This rectangle starts on the screen but runs past its right and top edges, so it is cut to
    // the part that fits rather than refused.
    camera.SetViewport({0.5f, 0.5f, 1.0f, 1.0f});
    EXPECT_EQ(camera.viewport(), (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
}

struct LensCase {
    Camera::GateFit fit;
    float expectedFieldOfView;
};

class CameraLensTest : public CameraTest, public ::testing::WithParamInterface<LensCase> {};

// A 36 x 24 mm sensor behind a 50 mm lens on the 540 x 960 portrait screen (aspect 0.5625):
// vertical fit 2 atan(12 / 50); horizontal fit 2 atan(18 / 0.5625 / 50).
TEST_P(CameraLensTest, FieldOfViewComesFromSensorAndFocalLengthWithTheGateFit) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.SetUsePhysicalProperties(true);
    camera.SetSensorSize({36, 24});
    camera.SetFocalLength(50);
    camera.SetGateFit(GetParam().fit);
    EXPECT_NEAR(camera.fieldOfView(), GetParam().expectedFieldOfView, 1e-3f);
    // The projection uses the derived angle: the top edge of the view is at tan(fov / 2) per unit distance.
    const float halfAngle = glm::radians(GetParam().expectedFieldOfView) * 0.5f;
    // The point is 4 units ahead, so its height is scaled by 4 to stay on the top edge, which is y
    // = 1 in viewport coordinates.
    EXPECT_NEAR(camera.WorldToViewportPoint({0, std::tan(halfAngle) * 4.0f, -4}).y, 1.0f, 1e-4f);
}

// The sensor's aspect of 1.5 is wider than the screen's 0.5625. Fill therefore takes the smaller
// angle, the same as the vertical fit, and Overscan the larger, the same as the horizontal one. On
// a screen wider than the sensor the two would change places.
INSTANTIATE_TEST_SUITE_P(GateFits, CameraLensTest,
                         ::testing::Values(LensCase{Camera::GateFit::Vertical, 26.9915f},
                                           LensCase{Camera::GateFit::Horizontal, 65.2390f},
                                           LensCase{Camera::GateFit::Fill, 26.9915f},
                                           LensCase{Camera::GateFit::Overscan, 65.2390f}));

// Follows one camera through changes of mode, where each step builds on the one before, so the
// order matters.
TEST_F(CameraTest, LensConversionsAndFieldOfViewInPhysicalMode) {
    EXPECT_NEAR(Camera::FocalLengthToFieldOfView(50, 24), 26.9915f, 1e-3f);
    EXPECT_NEAR(Camera::FieldOfViewToFocalLength(26.9915f, 24), 50.0f, 1e-2f);

    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.SetFieldOfView(40);
    camera.SetUsePhysicalProperties(true);
    camera.SetGateFit(Camera::GateFit::Vertical);
    // The 40 degrees set earlier no longer count: the angle now comes from the default lens.
    EXPECT_NEAR(camera.fieldOfView(), 26.9915f, 1e-3f);
    // Asking a physical camera for an angle picks the focal length that gives it.
    camera.SetFieldOfView(60);
    // Half the 24 mm sensor height over tan(30°), about 20.8 mm.
    EXPECT_NEAR(camera.focalLength(), 12.0f / std::tan(glm::radians(30.0f)), 1e-3f);
    EXPECT_NEAR(camera.fieldOfView(), 60.0f, 1e-3f);
    // A wider screen narrows a horizontally fitted lens's vertical angle.
    camera.SetGateFit(Camera::GateFit::Horizontal);
    const float portrait = camera.fieldOfView();
    // Horizontal fit divides the half-width by the aspect, which rises from 0.5625 to 1 and so
    // shrinks the angle.
    engine.screen().SetSize(960, 960);
    EXPECT_LT(camera.fieldOfView(), portrait);
    camera.SetUsePhysicalProperties(false);
    // The 60 degrees asked for in physical mode have replaced the original 40, and they apply once
    // the lens is out of play.
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60.0f);
}

// Refused values leave the setting as it was, so the defaults must survive. The cases include a
// near plane of zero, a far plane before the near one, a viewport starting beyond the right edge
// and an angle that is not a number.
TEST_F(CameraTest, NonsenseSettingsAreRefusedWithAWarning) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.SetFocalLength(0);
    camera.SetSensorSize({36, -1});
    camera.SetClipPlanes(5, 1);
    camera.SetClipPlanes(0, 10);
    camera.SetOrthographicSize(-2);
    camera.SetViewport({1.2f, 0, 0.5f, 1});
    camera.SetFieldOfView(std::nanf(""));
    EXPECT_EQ(camera.focalLength(), Camera::DEFAULT_FOCAL_LENGTH);
    EXPECT_EQ(camera.sensorSize(), glm::vec2(Camera::DEFAULT_SENSOR_WIDTH, Camera::DEFAULT_SENSOR_HEIGHT));
    EXPECT_EQ(camera.nearClipPlane(), Camera::DEFAULT_NEAR_CLIP);
    EXPECT_EQ(camera.farClipPlane(), Camera::DEFAULT_FAR_CLIP);
    EXPECT_EQ(camera.orthographicSize(), Camera::DEFAULT_ORTHOGRAPHIC_SIZE);
    EXPECT_EQ(camera.viewport(), (Rect{0, 0, 1, 1}));
    EXPECT_EQ(camera.fieldOfView(), Camera::DEFAULT_FIELD_OF_VIEW);
    const auto& entries = logged.entries();
    // Seven calls above are refused, two of them for the clip planes, and each must warn once.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const LogEntry& entry) {
                                return entry.level == LogLevel::Warning &&
                                       entry.text.starts_with("Camera Camera: refused");
                            }),
              7);

    // A finite angle that is too large is limited to the maximum, unlike the NaN above, which
    // changed nothing.
    camera.SetFieldOfView(200);
    EXPECT_EQ(camera.fieldOfView(), Camera::MAX_FIELD_OF_VIEW);
}

// Tagged cameras come first, but only while both the object is active and the camera enabled;
// failing that, the lowest depth wins.
TEST_F(CameraTest, MainIsTheLiveTaggedCameraElseTheFirstToDraw) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& overlay = MakeCamera({0, 0, 0}, {0, 0, 0}, "Overlay");
    overlay.SetDepth(5);
    Camera& scene = MakeCamera({0, 0, 0}, {0, 0, 0}, "Scene");
    scene.SetDepth(-1);
    EXPECT_EQ(Camera::main(), &scene);
    // Ordered by depth and not by creation: the scene at -1 comes before the overlay at 5,
    // although it was made later.
    EXPECT_EQ(engine.cameras().allCameras(), (std::vector<Camera*>{&scene, &overlay}));

    Camera& board = MakeCamera({0, 0, 0}, {0, 0, 0}, "Board");
    board.SetTaggedMain(true);
    Camera& rotated = MakeCamera({0, 0, 0}, {0, 0, 0}, "Rotated");
    rotated.SetTaggedMain(true);
    rotated.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &board);

    // Swapping which tagged camera is active swaps the main camera.
    board.gameObject().SetActive(false);
    rotated.gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), &rotated);
    // Disabling the component counts the same as deactivating its object. No tagged camera is live
    // now, so the choice falls back to depth.
    rotated.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &scene);
    // Destruction takes effect at once, so the reference to the scene camera must not be used
    // after this. The overlay is the only live camera left.
    engine.DestroyImmediate(scene.gameObject());
    EXPECT_EQ(Camera::main(), &overlay);
}

}  // namespace
}  // namespace engine::testing
