/*
 * Checks where canvas elements land on the screen, in pixels counted from the bottom left corner,
 * for given anchors, pivots, positions and sizes. A test sets the screen size and builds a canvas
 * with elements under it; a frame is stepped before screen rectangles are compared, so that layout
 * has run with the new sizes. The first test walks a table of placements over three screens. The
 * others cover the scaler's blend and refused settings, a change of screen, the link between
 * transform and placement, the safe area, and a canvas seen through a camera.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/UiTestKit.h"
#include "engine/ui/SafeAreaFitter.h"

namespace engine::testing {
namespace {

// In pixels, or in canvas units where canvas sizes are compared. The tables round to three
// decimals, 244.444 for 244.4444 and so on, so an exact comparison would fail.
constexpr float TOLERANCE = 0.01f;

::testing::AssertionResult SameRect(const Rect& actual, const Rect& expected, float tolerance = TOLERANCE) {
    // Each member is held to the tolerance by itself. A NaN in either rectangle fails as well,
    // since comparisons with NaN are false.
    const bool close = std::abs(actual.x - expected.x) <= tolerance &&
                       std::abs(actual.y - expected.y) <= tolerance &&
                       std::abs(actual.width - expected.width) <= tolerance &&
                       std::abs(actual.height - expected.height) <= tolerance;
    if (close) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height
           << "), wanted (" << expected.x << ", " << expected.y << ", " << expected.width << ", "
           << expected.height << ")";
}

// A screen and match setting with the canvas scale and size they must give. Match 0 follows the
// width alone, 1 the height alone.
struct Screenful {
    int width;
    int height;
    float match;
    float scale;
    // In canvas units, which are screen pixels divided by the scale: 960 / (600 / 1080) gives 1728
    // and 600 / 0.5 gives 1200.
    glm::vec2 canvasSize;
};

// 1080 x 1920 on a 540 x 960 screen is half size whatever the match; on 600 x 960 matching the width
// gives 600 / 1080 and a shorter canvas, matching the height gives one half and a wider canvas.
const Screenful HALF{540, 960, 0.0f, 0.5f, {1080.0f, 1920.0f}};
const Screenful WIDE_BY_WIDTH{600, 960, 0.0f, 600.0f / 1080.0f, {1080.0f, 1728.0f}};
const Screenful WIDE_BY_HEIGHT{600, 960, 1.0f, 0.5f, {1200.0f, 1920.0f}};

// One placement with the rectangle wanted for it on each of the three screens above.
struct LayoutCase {
    std::string name;
    // In order: lower anchor, upper anchor, pivot, position of the pivot against the anchors, and
    // size. Anchors and pivot are fractions of the parent and of the element; position and size
    // are canvas units.
    Placement placement;
    // Placed inside an element stretched over the canvas with a 40-unit margin instead of the canvas.
    bool insideMargin;
    // The wanted rectangles are screen pixels, so the canvas scale is already multiplied in.
    Rect half;
    Rect wideByWidth;
    Rect wideByHeight;
};

// Between spread anchors the size is added to the span of the anchors, so -80 leaves 40 units free
// on every side: on a 1080 x 1920 canvas the element is 1000 x 1840.
const Placement MARGIN{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-80.0f, -80.0f}};

// Worked on the half-size screen, the last case runs like this: the margin parent spans 40 to 1040
// across and 40 to 1880 up. The column's right edge is 1040 - 20 = 1020 and its left 920; its
// height is 1840 - 40 = 1800, centred at 960, so it starts at 60. Halved, that is {460, 30, 50,
// 900}.
const std::vector<LayoutCase> LAYOUT_CASES = {
    {"centred",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f}},
     false,
     {220.0f, 455.0f, 100.0f, 50.0f},
     {244.444f, 452.222f, 111.111f, 55.556f},
     {250.0f, 455.0f, 100.0f, 50.0f}},
    {"bottom left corner",
     {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {40.0f, 60.0f}, {200.0f, 100.0f}},
     false,
     {20.0f, 30.0f, 100.0f, 50.0f},
     {22.222f, 33.333f, 111.111f, 55.556f},
     {20.0f, 30.0f, 100.0f, 50.0f}},
    {"top right corner",
     {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -60.0f}, {200.0f, 100.0f}},
     false,
     {420.0f, 880.0f, 100.0f, 50.0f},
     {466.667f, 871.111f, 111.111f, 55.556f},
     {480.0f, 880.0f, 100.0f, 50.0f}},
    {"stretched with a margin",
     MARGIN,
     false,
     {20.0f, 20.0f, 500.0f, 920.0f},
     {22.222f, 22.222f, 555.556f, 915.556f},
     {20.0f, 20.0f, 560.0f, 920.0f}},
    {"bar along the top",
     {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 300.0f}},
     false,
     {0.0f, 810.0f, 540.0f, 150.0f},
     {0.0f, 793.333f, 600.0f, 166.667f},
     {0.0f, 810.0f, 600.0f, 150.0f}},
    {"pivot at the top left",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 1.0f}, {100.0f, -100.0f}, {200.0f, 200.0f}},
     false,
     {320.0f, 330.0f, 100.0f, 100.0f},
     {355.556f, 313.333f, 111.111f, 111.111f},
     {350.0f, 330.0f, 100.0f, 100.0f}},
    {"column on the right of a stretched parent",
     {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-20.0f, 0.0f}, {100.0f, -40.0f}},
     true,
     {460.0f, 30.0f, 50.0f, 900.0f},
     {511.111f, 33.333f, 55.556f, 893.333f},
     {520.0f, 30.0f, 50.0f, 900.0f}},
};

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotsPositionsAndSizesGiveTheirScreenRectanglesAtEachScale) {
    for (const Screenful& screen : {HALF, WIDE_BY_WIDTH, WIDE_BY_HEIGHT}) {
        engine.screen().SetSize(screen.width, screen.height);
        for (const LayoutCase& layout : LAYOUT_CASES) {
            // Names the placement and the screen in a failure message, since the same expectations
            // run for every pair of the two loops.
            SCOPED_TRACE(layout.name + " on " + std::to_string(screen.width) + " x " +
                         std::to_string(screen.height) + " matching " + std::to_string(screen.match));
            Canvas& canvas = AddCanvas("Canvas", screen.match);
            GameObject* parent = &canvas.gameObject();
            if (layout.insideMargin) {
                // The margin element takes the canvas's place as parent, so the anchors of the
                // case refer to its smaller rectangle.
                parent = &AddElement("Margin", *parent, MARGIN).gameObject();
            }
            RectTransform& rect = AddElement(layout.name, *parent, layout.placement);
            runner.StepFrame();

            EXPECT_NEAR(canvas.scaleFactor(), screen.scale, 1e-5f);
            EXPECT_NEAR(canvas.rectTransform().size().x, screen.canvasSize.x, TOLERANCE);
            EXPECT_NEAR(canvas.rectTransform().size().y, screen.canvasSize.y, TOLERANCE);
            // Only the first screen is 540 wide. The other two share their size and differ in the
            // match alone, so that picks between them.
            const Rect& expected = screen.width == 540 ? layout.half
                                   : screen.match == 0 ? layout.wideByWidth
                                                       : layout.wideByHeight;
            EXPECT_TRUE(SameRect(rect.screenRect(), expected));
            // Removed at once so that the next case starts without this canvas and its elements.
            engine.DestroyImmediate(canvas.gameObject());
        }
    }
}

// The scale is a product of powers, (width / 1080)^(1 - match) * (height / 1920)^match, with the
// match clamped to 0..1 for the calculation only. A match of one half is therefore the geometric
// mean: 600 x 960 gives sqrt(0.5556 * 0.5), about 0.527.
TEST_F(RectTransformTest, ScalerBlendsWidthAndHeightOnALogScaleAndClampsTheMatchItKeeps) {
    struct ScaleCase {
        int width;
        int height;
        float match;
        float scale;
    };
    Canvas& canvas = AddCanvas();
    auto& scaler = *canvas.gameObject().GetComponent<CanvasScaler>();
    for (const ScaleCase& wanted :
         {ScaleCase{1080, 2400, 0.0f, 1.0f}, ScaleCase{1080, 2400, 1.0f, 1.25f},
          ScaleCase{600, 960, 0.5f, std::sqrt(600.0f / 1080.0f * 0.5f)},
          ScaleCase{1536, 2048, 2.39f, 2048.0f / 1920.0f}, ScaleCase{1536, 2048, -1.0f, 1536.0f / 1080.0f}}) {
        engine.screen().SetSize(wanted.width, wanted.height);
        scaler.SetMatchWidthOrHeight(wanted.match);
        runner.StepFrame();
        // The getter returns the value as set, 2.39 or -1, although the scale treats them as 1 and
        // 0.
        EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), wanted.match);
        EXPECT_NEAR(canvas.scaleFactor(), wanted.scale, 1e-5f) << wanted.width << " x " << wanted.height;
    }
    // No frame is stepped from here on, so a new mode or factor must show in the canvas at once.
    // At factor 2 the 1536 x 2048 screen left by the last case gives 768 x 1024 units.
    scaler.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
    EXPECT_EQ(canvas.rectTransform().size(), glm::vec2(768.0f, 1024.0f));

    // Three values that must be turned down, each leaving the previous one in force: factor 2, the
    // original reference resolution, and the match of -1 set by the last case of the loop.
    scaler.SetScaleFactor(0.0f);
    scaler.SetReferenceResolution({0.0f, 1920.0f});
    scaler.SetMatchWidthOrHeight(std::nanf(""));
    EXPECT_FLOAT_EQ(scaler.scaleFactor(), 2.0f);
    EXPECT_EQ(scaler.referenceResolution(), REFERENCE);
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight(), -1.0f);
    EXPECT_TRUE(logged.Contains("Canvas scaler Canvas: scale factor 0 refused; it must be positive"));
    EXPECT_TRUE(
        logged.Contains("Canvas scaler Canvas: reference resolution side 0 refused; it must be positive"));
    EXPECT_TRUE(
        logged.Contains("Canvas scaler Canvas: width-or-height match nan refused; it must be a number"));
}

TEST_F(RectTransformTest, ElementsKeepTheirPlaceAgainstTheirAnchorsWhenTheScreenChanges) {
    engine.screen().SetSize(540, 960);
    Canvas& canvas = AddCanvas();
    RectTransform& corner =
        AddElement("Corner", canvas.gameObject(),
                   {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -60.0f}, {200.0f, 100.0f}});
    runner.StepFrame();
    EXPECT_TRUE(SameRect(corner.screenRect(), {420.0f, 880.0f, 100.0f, 50.0f}));

    // Doubling the screen doubles the scale from 0.5 to 1. The corner's position in units stays
    // put, while its left edge becomes 1080 - 40 - 200 = 840 and its bottom 1920 - 60 - 100 =
    // 1760.
    engine.screen().SetSize(1080, 1920);
    runner.StepFrame();
    EXPECT_EQ(corner.anchoredPosition(), glm::vec2(-40.0f, -60.0f));
    EXPECT_TRUE(SameRect(corner.screenRect(), {840.0f, 1760.0f, 200.0f, 100.0f}));
}

TEST_F(RectTransformTest, TheTransformCarriesThePivotSoMovingOrScalingItMovesAndScalesTheElement) {
    engine.screen().SetSize(540, 960);
    Canvas& canvas = AddCanvas();
    RectTransform& rect =
        AddElement("Box", canvas.gameObject(),
                   {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {100.0f, 100.0f}, {100.0f, 100.0f}});
    runner.StepFrame();
    // On an overlay canvas world positions are screen pixels.
    EXPECT_EQ(rect.transform().position(), glm::vec3(50.0f, 50.0f, 0.0f));
    // The pivot is in the middle of this box, so the centre and the transform's position coincide:
    // 100 units at scale 0.5 are 50 pixels.
    EXPECT_EQ(rect.screenCenter(), glm::vec2(50.0f, 50.0f));

    // Moving the transform writes back into the placement: 270 and 480 pixels at scale 0.5 are 540
    // and 960 units from the bottom left anchor.
    rect.transform().SetPosition({270.0f, 480.0f, 0.0f});
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(540.0f, 960.0f));
    // Scaling happens about the pivot. The 50-pixel box becomes 100 pixels wide and stays centred
    // on (270, 480), so its corner is at (220, 430).
    rect.transform().SetLocalScale(glm::vec3(2.0f));
    runner.StepFrame();
    EXPECT_TRUE(SameRect(rect.screenRect(), {220.0f, 430.0f, 100.0f, 100.0f}));
}

TEST_F(RectTransformTest, SafeAreaFitterInsetsItsPanelToTheSafeArea) {
    engine.screen().SetSize(540, 960);
    engine.screen().SetSafeArea({10.0f, 34.0f, 520.0f, 880.0f});
    Canvas& canvas = AddCanvas();
    RectTransform& panel = AddElement("Safe", canvas.gameObject(), {});
    panel.gameObject().AddComponent<SafeAreaFitter>();
    // A child of the fitted panel, to show that the inset passes down. Its 100 units are 50
    // pixels, hung from the panel's top at 34 + 880 = 914, so it starts at 864.
    RectTransform& bar = AddElement("Bar", panel.gameObject(),
                                    {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 100.0f}});
    runner.StepFrame();
    EXPECT_TRUE(SameRect(panel.screenRect(), {10.0f, 34.0f, 520.0f, 880.0f}));
    EXPECT_TRUE(SameRect(bar.screenRect(), {10.0f, 864.0f, 520.0f, 50.0f}));

    // The fitter must follow a later change of the area, not just the one present when it was
    // added.
    engine.screen().SetSafeArea({0.0f, 0.0f, 540.0f, 960.0f});
    runner.StepFrame();
    EXPECT_TRUE(SameRect(panel.screenRect(), {0.0f, 0.0f, 540.0f, 960.0f}));
}

TEST_F(RectTransformTest, CameraCanvasStandsAtItsPlaneDistanceAndShowsWhereAnOverlayWould) {
    engine.screen().SetSize(540, 960);
    GameObject& eye = Create("Camera");
    // A camera both moved and turned, so that a canvas placed by world axes or around the origin
    // would fail.
    eye.transform().SetPosition({1.0f, 2.0f, 3.0f});
    eye.transform().SetEulerAngles({-20.0f, 30.0f, 0.0f});
    Camera& camera = eye.AddComponent<Camera>();
    Canvas& canvas = AddCanvas("Orders");
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(10.0f);
    // Anchor and pivot are both at the top left, so the transform's position is the card's top
    // left corner, at 20 and 960 - 30 = 930 pixels.
    const Placement card{{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {40.0f, -60.0f}, {200.0f, 100.0f}};
    RectTransform& rect = AddElement("Card", canvas.gameObject(), card);
    runner.StepFrame();

    EXPECT_NEAR(glm::distance(canvas.transform().position(), eye.transform().position()), 10.0f, 1e-4f);
    // Compared with a wider tolerance than the overlay cases, as this rectangle comes from
    // projecting world points through the camera.
    EXPECT_TRUE(SameRect(rect.screenRect(), {20.0f, 880.0f, 100.0f, 50.0f}, 0.05f));
    const glm::vec3 seen = camera.WorldToScreenPoint(rect.transform().position());
    EXPECT_NEAR(seen.x, 20.0f, 0.05f);
    EXPECT_NEAR(seen.y, 930.0f, 0.05f);
    // Depth is measured along the view direction, so a card away from the middle of the screen
    // still reads the plane distance of 10.
    EXPECT_NEAR(seen.z, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
