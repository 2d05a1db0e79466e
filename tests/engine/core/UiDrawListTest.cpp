/*
 * Builds small canvases, has the UI system turn them into a draw list, and checks the quads,
 * colours, texture coordinates, batches, clips and views that come out. A test changes the scene
 * first and then calls Draw, which refills the one shared list, so a change shows in the list only
 * after the next Draw. Image positions are given in pixels and doubled into canvas units on the
 * way in, so expected boxes on overlay canvases read as screen pixels. Four vertices in a row make
 * one quad, and a batch points at its quads by first index and count.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/RectMask.h"
#include "engine/core/UiDrawTypes.h"
#include "engine/core/UiTestKit.h"
#include "engine/text/FontFinder.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

// A half-scale overlay canvas on a 540 x 960 screen: 100 units are 50 pixels.
class UiDrawListTest : public UiTest {
  protected:
    UiDrawListTest() : canvas(AddCanvas()) {}

    // Returns the member list itself, so checks can be chained as Draw().quadCount(), and a
    // reference kept from an earlier call shows the newest build.
    const UiDrawList& Draw() {
        engine.ui().BuildDrawList(list);
        return list;
    }

    // The screen box of quad `quad`.
    Rect QuadBox(std::size_t quad) const {
        // Bounds that start far beyond the screen let the first corner replace both, so the result
        // does not depend on the order of the corners. The quad must be below list.quadCount().
        glm::vec2 min(1e9f);
        glm::vec2 max(-1e9f);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            // Quad 2 owns vertices 8 to 11. Taking a vec2 drops the depth.
            const glm::vec2 at(list.vertices[quad * 4 + corner].position);
            min = glm::min(min, at);
            max = glm::max(max, at);
        }
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    // Each call makes an image of its own. Batches are compared by image pointer, so two calls
    // give two textures even though their pixels are equal.
    static std::shared_ptr<const Image> Picture(int width = 4, int height = 4) {
        return std::make_shared<const Image>(width, height, Color32{255, 255, 255, 255});
    }

    // An image at a corner of the canvas, in pixels from the bottom left.
    UiImage& ImageAt(GameObject& parent, const glm::vec2& pixels, const glm::vec2& sizePixels,
                     std::shared_ptr<const Image> picture = nullptr) {
        // Zero anchors and pivot measure from the parent's bottom left corner, whichever parent is
        // passed. Doubling undoes the half scale: 10 pixels become 20 units.
        UiImage& image = AddImage(
            "Image", parent, {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, pixels * 2.0f, sizePixels * 2.0f});
        if (picture) {
            image.SetSprite(Sprite::Whole(std::move(picture)));
        }
        return image;
    }

    Canvas& canvas;
    UiDrawList list;
};

TEST_F(UiDrawListTest, AnImageIsOneQuadOverItsRectangleInItsColourAndCanvasGroupsFadeIt) {
    UiImage& image = ImageAt(canvas.gameObject(), {10.0f, 20.0f}, {100.0f, 50.0f});
    image.SetColor({1.0f, 0.5f, 0.0f, 0.8f});
    Draw();
    // Wrong counts stop the test here, before the lines below index into the list.
    ASSERT_EQ(list.quadCount(), 1u);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture, nullptr);
    EXPECT_EQ(QuadBox(0), (Rect{10.0f, 20.0f, 100.0f, 50.0f}));
    // Channels are rounded to bytes: 0.5 * 255 = 127.5 becomes 128, and 0.8 * 255 is 204.
    EXPECT_EQ(list.vertices[0].color, (Color32{255, 128, 0, 204}));
    // Corner 1 is the top left one, with v growing upwards.
    EXPECT_EQ(list.vertices[1].uv, glm::vec2(0.0f, 1.0f));

    CanvasGroup& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    Draw();
    // The group's alpha multiplies the image's: 0.8 * 0.5 * 255 = 102.
    EXPECT_EQ(list.vertices[0].color.a, 102);

    group.SetAlpha(0.0f);
    EXPECT_EQ(Draw().quadCount(), 0u);
    // Full alpha again, so that the next empty list can only come from the inactive object.
    group.SetAlpha(1.0f);
    image.gameObject().SetActive(false);
    EXPECT_EQ(Draw().quadCount(), 0u);
}

TEST_F(UiDrawListTest, SlicedImagesKeepTheirBordersAndFilledImagesStopAtTheFillAmount) {
    auto picture = Picture(40, 40);
    UiImage& panel = ImageAt(canvas.gameObject(), {0.0f, 0.0f}, {100.0f, 60.0f});
    // Borders of 10 pixels left and right, 5 at the bottom and 15 at the top, at 1 pixel a unit.
    panel.SetSprite(Sprite::Whole(picture, {10.0f, 5.0f, 10.0f, 15.0f}));
    panel.SetType(UiImageType::Sliced);
    Draw();
    // Three rows of three, counted from the bottom left along each row: 0 is the bottom left
    // corner, 4 the centre and 8 the top right corner.
    ASSERT_EQ(list.quadCount(), 9u);
    // Ten units are five pixels.
    EXPECT_EQ(QuadBox(0), (Rect{0.0f, 0.0f, 5.0f, 2.5f}));
    // The centre gets what the borders leave: 100 - 5 - 5 = 90 across and 60 - 2.5 - 7.5 = 50 up.
    EXPECT_EQ(QuadBox(4), (Rect{5.0f, 2.5f, 90.0f, 50.0f}));
    EXPECT_EQ(QuadBox(8), (Rect{95.0f, 52.5f, 5.0f, 7.5f}));
    // Texture coordinates are the borders over the picture's size: 10 / 40 and 5 / 40.
    EXPECT_EQ(list.vertices[4 * 4 + 0].uv, glm::vec2(0.25f, 0.125f));

    // Narrower than its borders, the borders shrink together and the middle column goes.
    panel.rectTransform().SetSize({10.0f, 120.0f});
    // The side borders want 10 + 10 units but have 10, so each is halved to 5 units, or 2.5
    // pixels. The height still has room, so the bottom border stays at 2.5 pixels.
    Draw();
    ASSERT_EQ(list.quadCount(), 6u);
    EXPECT_EQ(QuadBox(0), (Rect{0.0f, 0.0f, 2.5f, 2.5f}));
    EXPECT_EQ(QuadBox(1), (Rect{2.5f, 0.0f, 2.5f, 2.5f}));

    panel.SetType(UiImageType::Filled);
    panel.SetFillAmount(0.25f);
    Draw();
    ASSERT_EQ(list.quadCount(), 1u);
    // The panel is now 5 pixels wide and a quarter of that is 1.25. The texture also stops at a
    // quarter, so the picture is cut off and not squeezed.
    EXPECT_EQ(QuadBox(0), (Rect{0.0f, 0.0f, 1.25f, 60.0f}));
    EXPECT_EQ(list.vertices[2].uv, glm::vec2(0.25f, 1.0f));
    panel.SetFillOrigin(UiFillOrigin::Right);
    Draw();
    // Filling from the right starts the strip at 5 - 1.25 = 3.75.
    EXPECT_EQ(QuadBox(0), (Rect{3.75f, 0.0f, 1.25f, 60.0f}));
    panel.SetFillAmount(0.0f);
    EXPECT_EQ(Draw().quadCount(), 0u);
}

TEST_F(UiDrawListTest, ImagesOfOneTextureShareADrawCallUnlessAnotherOneLiesBetweenThem) {
    auto first = Picture();
    auto second = Picture();
    // Alternating textures side by side: nothing overlaps, so each texture is one batch.
    for (int i = 0; i < 4; ++i) {
        ImageAt(canvas.gameObject(), {static_cast<float>(i) * 60.0f, 0.0f}, {50.0f, 50.0f},
                i % 2 == 0 ? first : second);
    }
    Draw();
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].texture, first);
    EXPECT_EQ(list.batches[0].quadCount, 2u);
    EXPECT_EQ(list.batches[1].texture, second);

    // An image of the first texture over the last one must come after it.
    ImageAt(canvas.gameObject(), {200.0f, 25.0f}, {50.0f, 50.0f}, first);
    // The fourth image covers 180 to 230 across and 0 to 50 up, the new one 200 to 250 and 25 to
    // 75. Joining the first batch would put the new one underneath.
    Draw();
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(list.batches[2].texture, first);
    EXPECT_EQ(QuadBox(list.batches[2].firstQuad), (Rect{200.0f, 25.0f, 50.0f, 50.0f}));
}

TEST_F(UiDrawListTest, MasksClipDrawingAndTouchesToTheirRectangle) {
    UiImage& window = ImageAt(canvas.gameObject(), {100.0f, 100.0f}, {100.0f, 100.0f});
    window.gameObject().AddComponent<RectMask>();
    // The offset counts from the window's corner, so this covers 150 to 350 both ways and reaches
    // well past the mask.
    UiImage& inside = ImageAt(window.gameObject(), {50.0f, 50.0f}, {200.0f, 200.0f});
    Draw();
    // Neither image has a texture, so the clip alone splits them. The mask clips the children and
    // leaves the image on its own object unclipped.
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_FALSE(list.batches[0].clip.has_value());
    ASSERT_TRUE(list.batches[1].clip.has_value());
    EXPECT_EQ(*list.batches[1].clip, (Rect{100.0f, 100.0f, 100.0f, 100.0f}));
    EXPECT_EQ(engine.ui().Raycast({180.0f, 180.0f}), &inside);
    EXPECT_EQ(engine.ui().Raycast({250.0f, 250.0f}), nullptr);
}

TEST_F(UiDrawListTest, CameraCanvasesDrawFirstThroughTheirCameraAndOverlaysLast) {
    ImageAt(canvas.gameObject(), {0.0f, 0.0f}, {10.0f, 10.0f});
    GameObject& eye = Create("Camera");
    eye.transform().SetPosition({0.0f, 0.0f, 10.0f});
    Camera& camera = eye.AddComponent<Camera>();
    // Even an order of 99 does not lift a camera canvas over the overlay, whose order is 0.
    Canvas& orders = AddCanvas("Orders", 0.0f, 99);
    orders.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    orders.SetWorldCamera(&camera);
    orders.SetPlaneDistance(5.0f);
    ImageAt(orders.gameObject(), {20.0f, 30.0f}, {10.0f, 10.0f});
    Draw();
    ASSERT_EQ(list.views.size(), 2u);
    EXPECT_EQ(list.views[1].viewProjection, camera.projectionMatrix() * camera.viewMatrix());
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].view, 1);
    EXPECT_EQ(list.batches[1].view, 0);
    // The camera canvas's quad lies on its plane, 5 units in front of the camera, under its pixels.
    const glm::vec3 corner = list.vertices[0].position;
    // The camera stands at z = 10 and looks down negative z, so a plane 5 units away lies at z =
    // 5.
    EXPECT_NEAR(corner.z, 5.0f, 1e-4f);
    const glm::vec3 seen = camera.WorldToScreenPoint(corner);
    EXPECT_NEAR(seen.x, 20.0f, 0.01f);
    EXPECT_NEAR(seen.y, 30.0f, 0.01f);
}

TEST_F(UiDrawListTest, WorldSpaceCanvasesShowThroughTheMainCameraAndNotWithoutOne) {
    Canvas& sign = AddCanvas("Sign");
    sign.SetRenderMode(CanvasRenderMode::WorldSpace);
    sign.rectTransform().SetSizeDelta({4.0f, 2.0f});
    sign.transform().SetPosition({0.0f, 1.0f, -5.0f});
    // Anchors stretched over the parent with a zero size delta make the board cover the whole
    // canvas.
    AddImage("Board", sign.gameObject(), {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}});
    Draw();
    EXPECT_EQ(list.quadCount(), 0u);

    Camera& camera = Create("Camera").AddComponent<Camera>();
    Draw();
    ASSERT_EQ(list.quadCount(), 1u);
    EXPECT_EQ(list.batches[0].view, 1);
    EXPECT_EQ(list.views[1].viewProjection, camera.projectionMatrix() * camera.viewMatrix());
    // One canvas unit is one unit of the canvas object's space.
    EXPECT_EQ(list.vertices[0].position, glm::vec3(-2.0f, 0.0f, -5.0f));
    EXPECT_EQ(list.vertices[2].position, glm::vec3(2.0f, 2.0f, -5.0f));
}

TEST_F(UiDrawListTest, TextDrawsItsGlyphsInsideItsRectangleWithTheOutlineUnderneath) {
    const FontLoadResult loaded = FontFinder::LoadUiFont(FontWeight::Bold, TORTE_DATA_DIR);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    engine.ui().SetDefaultFont(loaded.font);
    Text& label = AddElement("Label", canvas.gameObject(), {.size = {600.0f, 200.0f}})
                      .gameObject()
                      .AddComponent<Text>();
    label.SetText("MOVES 12");
    label.SetFontSize(64.0f);
    label.SetAlignment(UiAlignment::MiddleCenter);
    Draw();
    ASSERT_EQ(list.batches.size(), 1u);
    // Seven visible characters give seven quads; the space gets none.
    EXPECT_EQ(list.quadCount(), 7u);
    EXPECT_EQ(list.batches[0].texture, label.layout().image);
    const Rect area = label.rectTransform().screenRect();
    for (std::size_t quad = 0; quad < list.quadCount(); ++quad) {
        const Rect box = QuadBox(quad);
        EXPECT_GE(box.x, area.x);
        EXPECT_LE(box.xMax(), area.xMax());
        EXPECT_GE(box.y, area.y);
        EXPECT_LE(box.yMax(), area.yMax());
    }
    // Glyphs are baked at the size they show at: 64 units at half scale.
    EXPECT_FLOAT_EQ(label.layout().fontSize, 64.0f);

    label.SetOutlineWidth(4.0f);
    label.SetOutlineColor({0.0f, 0.0f, 0.0f, 1.0f});
    Draw();
    ASSERT_EQ(list.batches.size(), 2u);
    // The outline's batch comes first, so the letters are painted over it.
    EXPECT_EQ(list.batches[0].texture, label.layout().outlineImage);
    EXPECT_EQ(list.vertices[0].color, (Color32{0, 0, 0, 255}));
    EXPECT_EQ(list.batches[1].texture, label.layout().image);

    // Best fit shrinks a long text into its rectangle.
    label.SetText("Finish the cakes before the moves run out");
    label.SetBestFit(true, 10.0f, 64.0f);
    Draw();
    EXPECT_LT(label.layout().fontSize, 64.0f);
    EXPECT_FALSE(label.layout().overflows);
}

TEST_F(UiDrawListTest, WithoutAnyFontATextDrawsNothing) {
    // No default font is set in this test, and the text brings none of its own.
    AddElement("Label", canvas.gameObject(), {}).gameObject().AddComponent<Text>().SetText("Level 3");
    EXPECT_EQ(Draw().quadCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
