/*
 * Draws UI elements into an offscreen frame and checks the resulting pixels, quad list and
 * draw-call count. A test typically renders the bare background first as a reference, adds
 * elements under the shared canvas object, renders again and compares the two frames. Element
 * places rectangles in pixels from the parent's bottom-left corner, and At reads the frame in
 * screen coordinates with the same origin by flipping the row, so y 0 reads row 199 of a 200-row
 * image. Tests with text set a default font before drawing the frame that shows the label.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/render/GlUiRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/text/FontFinder.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

const glm::vec4 RED{0.9f, 0.1f, 0.1f, 1.0f};

// The UI drawn over the background of a 120 x 200 offscreen frame, on an overlay canvas at one pixel a
// unit.
class UiRenderTest : public RenderFixture {
  protected:
    // The renderer comes from the base fixture, which outlives ui because members of a derived
    // class are destroyed before its base.
    UiRenderTest() : ui(std::make_unique<GlUiRenderer>(engine, *renderer)) {
        canvasObject = &engine.CreateGameObject("Canvas");
        canvasObject->AddComponent<Canvas>();
    }

    // An element placed by its bottom-left corner, in pixels.
    GameObject& Element(const std::string& name, GameObject& parent, const Rect& pixels) {
        GameObject& object = engine.CreateGameObject(name, &parent);
        RectTransform& rect = object.AddComponent<RectTransform>();
        // With both anchors on the parent's bottom-left corner, the size delta is the full size
        // and the anchored position is the plain offset of the pivot from that corner.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta(pixels.size());
        rect.SetAnchoredPosition(pixels.position());
        return object;
    }

    // A pixel by screen position, origin at the bottom left.
    static Color32 At(const Image& frame, int x, int y) { return frame.At(x, frame.height() - 1 - y); }

    static std::shared_ptr<const Font> UiFont() {
        const FontLoadResult loaded = FontFinder::LoadUiFont(FontWeight::Bold, TORTE_DATA_DIR);
        // EXPECT is used because gtest's fatal ASSERT macros can't be used in a function that
        // returns a value.
        EXPECT_TRUE(loaded.ok()) << loaded.error;
        return loaded.font;
    }

    std::unique_ptr<GlUiRenderer> ui;
    GameObject* canvasObject = nullptr;
};

TEST_F(UiRenderTest, AnImageShowsItsColourOverItsRectangleAndNothingBesideIt) {
    const Image background = DrawFrame();
    UiImage& plain = Element("Plain", *canvasObject, {10.0f, 20.0f, 40.0f, 60.0f}).AddComponent<UiImage>();
    plain.SetColor(RED);
    // A white rounded sprite takes the tint of its image.
    SpriteFactory sprites;
    UiImage& rounded =
        Element("Rounded", *canvasObject, {60.0f, 100.0f, 50.0f, 50.0f}).AddComponent<UiImage>();
    rounded.SetSprite(sprites.RoundedRect(12.0f));
    rounded.SetType(UiImageType::Sliced);
    rounded.SetColor({0.1f, 0.2f, 0.9f, 1.0f});

    const Image frame = DrawFrame();
    EXPECT_TRUE(Near(At(frame, 30, 50), glm::vec3(RED)));
    EXPECT_TRUE(Near(At(frame, 85, 125), {0.1f, 0.2f, 0.9f}));
    // x 5 lies left of the plain image, which starts at 10, and x 55 lies in the gap between its
    // right edge at 50 and the rounded image at 60. The match is exact because untouched pixels
    // must not change at all.
    EXPECT_EQ(At(frame, 5, 50), At(background, 5, 50));
    EXPECT_EQ(At(frame, 55, 50), At(background, 55, 50));
    // The rounded corner leaves the very corner pixel to the background.
    EXPECT_TRUE(Near(At(frame, 60, 100), glm::vec3(At(background, 60, 100).ToColor()), 8));
}

TEST_F(UiRenderTest, TextPutsGlyphPixelsInsideItsRectangleAndNoneOutside) {
    const Image background = DrawFrame();
    engine.ui().SetDefaultFont(UiFont());
    const Rect area{10.0f, 80.0f, 100.0f, 40.0f};
    Text& label = Element("Label", *canvasObject, area).AddComponent<Text>();
    label.SetText("MOVES 9");
    label.SetFontSize(20.0f);
    label.SetAlignment(UiAlignment::MiddleCenter);
    label.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    label.SetOutlineWidth(2.0f);

    const Image frame = DrawFrame();
    int inside = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            // A pixel belongs to the label, outline included, when it differs from the reference
            // frame.
            if (At(frame, x, y) == At(background, x, y)) {
                continue;
            }
            // The pixel is tested by its centre: column 10 becomes 10.5 and column 109 becomes
            // 109.5, the first and last inside an area that spans 10 to 110.
            const bool within = area.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            EXPECT_TRUE(within) << "glyph pixel at " << x << ", " << y;
            inside += within ? 1 : 0;
        }
    }
    // Without a lower bound, a label that drew nothing would pass the loop above.
    EXPECT_GT(inside, 100);
    EXPECT_FALSE(label.layout().overflows);
}

TEST_F(UiRenderTest, AFullyTransparentCanvasGroupDrawsNothing) {
    const Image background = DrawFrame();
    engine.ui().SetDefaultFont(UiFont());
    GameObject& panel = Element("Panel", *canvasObject, {0.0f, 0.0f, 120.0f, 200.0f});
    panel.AddComponent<UiImage>().SetColor(RED);
    Element("Label", panel, {10.0f, 80.0f, 100.0f, 40.0f}).AddComponent<Text>().SetText("Level 2");
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);

    const Image frame = DrawFrame();
    // Zero quads shows that the group's alpha covers both its own image and the child label, and
    // that they are dropped before drawing rather than blended to nothing.
    EXPECT_EQ(ui->drawList().quadCount(), 0u);
    EXPECT_EQ(frame.bytes(), background.bytes());

    group.SetAlpha(0.5f);
    const Color32 half = At(DrawFrame(), 5, 5);
    EXPECT_TRUE(Near(half, glm::mix(glm::vec3(At(background, 5, 5).ToColor()), glm::vec3(RED), 0.5f)));
}

TEST_F(UiRenderTest, AScreenOfButtonsWithLabelsTakesOneDrawCallPerTexture) {
    engine.ui().SetDefaultFont(UiFont());
    SpriteFactory sprites;
    const Sprite panel = sprites.RoundedRect(6.0f);
    DrawFrame();
    // The frame without buttons gives the baseline, so the later check counts just the calls the
    // UI adds.
    const int drawCallsBefore = renderer->frameStats().drawCalls;
    for (int row = 0; row < 5; ++row) {
        // Rows start at 10, 48, 86, 124 and 162 and are 30 high, so they never overlap and the
        // last ends at 192, inside the 200-pixel frame.
        const float y = 10.0f + static_cast<float>(row) * 38.0f;
        GameObject& button = Element("Button", *canvasObject, {10.0f, y, 100.0f, 30.0f});
        UiImage& image = button.AddComponent<UiImage>();
        image.SetSprite(panel);
        image.SetType(UiImageType::Sliced);
        Text& label = Element("Label", button, {0.0f, 0.0f, 100.0f, 30.0f}).AddComponent<Text>();
        label.SetText("Play " + std::to_string(row));
        label.SetFontSize(16.0f);
    }
    DrawFrame();
    // Five images share the sprite's texture and five labels share the font's, so ten elements
    // collapse into two batches.
    EXPECT_EQ(ui->drawList().batches.size(), 2u);
    EXPECT_EQ(renderer->frameStats().drawCalls, drawCallsBefore + 2);
}

TEST_F(UiRenderTest, ACameraCanvasIsDrawnThroughItsCamera) {
    const Image background = DrawFrame();
    Camera& camera = AddTopDownCamera();
    Canvas& canvas = *canvasObject->GetComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(2.0f);
    Element("Card", *canvasObject, {20.0f, 40.0f, 30.0f, 30.0f}).AddComponent<UiImage>().SetColor(RED);
    const Image frame = DrawFrame();
    // The card spans x 20 to 50 and y 40 to 70, so (35, 55) is its middle and x 60 is 10 pixels
    // past its right edge.
    EXPECT_TRUE(Near(At(frame, 35, 55), glm::vec3(RED)));
    EXPECT_EQ(At(frame, 60, 55), At(background, 60, 55));
}

}  // namespace
}  // namespace engine::testing
