/*
 * Draws small scenes through the real GL renderer into an offscreen context and checks the pixels
 * read back and the renderer's counters. Most tests place a camera straight above the table, step
 * a frame and look up the pixel where a world point lands. Tests that need an exact colour fix the
 * lighting first so that it can be worked out by hand; the others compare colours with each other
 * or allow a wide tolerance. Overlays and particle sources are registered by reference and taken
 * out again before they go out of scope.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/graphics/RenderWorld.h"
#include "engine/particles/ParticleSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderFixture.h"

namespace engine::testing {
namespace {

// No channel exceeds 0.9, so at a light level of up to 1 nothing is clipped and the expected
// product stays exact.
const glm::vec3 RED{0.8f, 0.2f, 0.2f};
const glm::vec3 GREEN{0.2f, 0.7f, 0.3f};
const glm::vec3 BLUE{0.2f, 0.3f, 0.8f};
const glm::vec3 YELLOW{0.9f, 0.8f, 0.2f};

class RenderOutputTest : public RenderFixture {
  protected:
    // A layer standing on the table with its top at y = 0.2.
    MeshRenderer& AddLayer(const std::shared_ptr<const Material>& material, float x, float z,
                           float radius = 0.3f) {
        return AddRenderer(LayerMesh(radius), material, {x, 0.1f, z}, "Layer");
    }

    // Layers of equal radius share one mesh object. The draw call test depends on this, as batches
    // are formed by mesh object and not by equal shape. The map is keyed by the exact float, which
    // works because callers pass the same literals.
    std::shared_ptr<Mesh> LayerMesh(float radius) {
        // Indexing creates an empty entry for a new radius; the reference then fills it in place.
        auto& mesh = layerMeshes_[radius];
        if (!mesh) {
            mesh =
                MeshBuilder::Cylinder({.radius = radius, .height = 0.2f, .bevelRadius = 0.03f}).BuildShared();
        }
        return mesh;
    }

  private:
    std::map<float, std::shared_ptr<Mesh>> layerMeshes_;
};

TEST_F(RenderOutputTest, LayersShowTheirColourUnderTheKeyLightAndTheBackgroundShowsElsewhere) {
    Camera& camera = AddTopDownCamera();
    AddTable();
    const std::vector<std::pair<glm::vec3, glm::vec3>> layers = {{RED, {-0.6f, 0.2f, -0.7f}},
                                                                 {GREEN, {0.6f, 0.2f, -0.7f}},
                                                                 {BLUE, {-0.6f, 0.2f, 0.7f}},
                                                                 {YELLOW, {0.6f, 0.2f, 0.7f}}};
    for (const auto& [color, top] : layers) {
        AddLayer(PlainMaterial(glm::vec4(color, 1.0f)), top.x, top.z);
    }
    struct Light {
        float tiltDegrees;
        // Sky 0.4 plus key 0.6 times the cosine of the tilt.
        float level;
    };
    for (const Light& light : {Light{0.0f, 1.0f}, Light{60.0f, 0.7f}}) {
        UseKnownLight(0.4f, 0.6f, light.tiltDegrees);
        const Image frame = DrawFrame();
        for (const auto& [color, top] : layers) {
            EXPECT_TRUE(Near(PixelAt(frame, camera, top), color * light.level))
                << "tilt " << light.tiltDegrees;
        }
        const BackgroundGradient& background = engine.renderWorld().environment().background;
        // The image has its top row first, so (0, 0) is the top-left corner and the last pixel
        // lies at the bottom. Both lie outside the round table.
        EXPECT_TRUE(Near(frame.At(0, 0), background.top));
        EXPECT_TRUE(Near(frame.At(WIDTH - 1, HEIGHT - 1), background.bottom));
        EXPECT_EQ(frame.At(0, 0).a, 255);
    }
}

TEST_F(RenderOutputTest, HighlightAddsTheKeyLightWhereItMirrorsIntoTheCamera) {
    Camera& camera = AddTopDownCamera();
    UseKnownLight(0.4f, 0.5f);
    auto shiny = PlainMaterial({0.5f, 0.5f, 0.5f, 1.0f});
    shiny->SetSpecularStrength(0.3f);
    shiny->SetShininess(8.0f);
    AddLayer(shiny, 0.0f, 0.0f);
    // Straight under the camera and the light, the halfway vector is the normal: the full highlight.
    EXPECT_TRUE(Near(PixelAt(DrawFrame(), camera, {0.0f, 0.2f, 0.0f}), glm::vec3(0.5f * 0.9f + 0.5f * 0.3f)));
}

TEST_F(RenderOutputTest, ATightHighlightShowsInFullBetweenTheCornersOfACoarseSurface) {
    Camera& camera = AddTopDownCamera(3.0f);
    UseKnownLight(0.4f, 0.5f);
    auto glossy = PlainMaterial({0.5f, 0.5f, 0.5f, 1.0f});
    glossy->SetSpecularStrength(0.3f);
    glossy->SetShininess(96.0f);
    // A box's top is two triangles with their corners 1.4 units out from the middle, where the highlight is
    // gone: interpolated from the corners, the middle would be as dull as they are.
    AddRenderer(MeshBuilder::Box({.size = {2.0f, 0.2f, 2.0f}}).BuildShared(), glossy, {0.0f, 0.1f, 0.0f});
    const Image frame = DrawFrame();
    EXPECT_TRUE(Near(PixelAt(frame, camera, {0.0f, 0.2f, 0.0f}), glm::vec3(0.5f * 0.9f + 0.5f * 0.3f)));
    // With the highlight taken as the halfway cosine to the power of the shininess, a little is
    // left here: the point is 1.27 out and 2.8 below the camera, so the halfway vector leans about
    // 12 degrees, and 0.977 to the 96th is about 0.11. Times 0.15 that is roughly 4 steps of 255,
    // hence the wider tolerance of 6.
    EXPECT_TRUE(Near(PixelAt(frame, camera, {0.9f, 0.2f, 0.9f}), glm::vec3(0.5f * 0.9f), 6));
}

TEST_F(RenderOutputTest, ATextureTintsItsMaterialAndAnEmptyImageLeavesTheColourAlone) {
    Camera& camera = AddTopDownCamera();
    UseKnownLight(0.4f, 0.6f);
    auto textured = PlainMaterial(glm::vec4(YELLOW, 1.0f));
    // All four texels are equal, so the result does not depend on texture coordinates or
    // filtering.
    textured->SetTexture(std::make_shared<Image>(2, 2, Color32{128, 255, 0, 255}));
    auto empty = PlainMaterial(glm::vec4(BLUE, 1.0f));
    // An image without pixels has to act like no texture; sampled as black it would turn the layer
    // dark.
    empty->SetTexture(std::make_shared<Image>());
    AddLayer(textured, -0.6f, 0.0f);
    AddLayer(empty, 0.6f, 0.0f);
    const Image frame = DrawFrame();
    const glm::vec3 texel{128.0f / 255.0f, 1.0f, 0.0f};
    // Material and texel multiply channel by channel: red 0.9 * 0.5 is about 0.45, green stays 0.8
    // and blue becomes 0.
    EXPECT_TRUE(Near(PixelAt(frame, camera, {-0.6f, 0.2f, 0.0f}), YELLOW * texel));
    EXPECT_TRUE(Near(PixelAt(frame, camera, {0.6f, 0.2f, 0.0f}), BLUE));
}

TEST_F(RenderOutputTest, DrawCallsFollowMeshesAndShadingNotObjectsOrColours) {
    AddTopDownCamera();
    AddTable();
    const std::vector<std::shared_ptr<Material>> materials = {PlainMaterial(glm::vec4(RED, 1.0f)),
                                                              PlainMaterial(glm::vec4(GREEN, 1.0f)),
                                                              PlainMaterial(glm::vec4(BLUE, 1.0f))};
    const auto addRow = [&](float z) {
        for (int i = 0; i < 6; ++i) {
            // The same radius gives the whole row one mesh, while the materials take turns and
            // differ only in colour. Six layers from x = -1 to 1 thus add six instances but a
            // single draw call.
            AddLayer(materials[i % 3], -1.0f + 0.4f * static_cast<float>(i), z, 0.15f);
        }
    };
    addRow(-0.5f);
    runner.StepFrame();
    const RenderStats few = renderer->frameStats();
    EXPECT_EQ(few.meshDrawCalls, 2) << "the table, and the layers in all three colours";
    EXPECT_EQ(few.meshInstances, 7);
    // Background, meshes; no shadows yet.
    EXPECT_EQ(few.drawCalls, 1 + 2);

    addRow(0.5f);
    runner.StepFrame();
    const RenderStats twice = renderer->frameStats();
    // Seven instances from before plus six in the new row.
    EXPECT_EQ(twice.meshInstances, 13);
    EXPECT_EQ(twice.meshDrawCalls, few.meshDrawCalls);
    EXPECT_EQ(twice.drawCalls, few.drawCalls);

    AddRenderer(MeshBuilder::Sphere({.radius = 0.1f}).BuildShared(), materials[0], {0.0f, 0.5f, 0.0f});
    runner.StepFrame();
    EXPECT_EQ(renderer->frameStats().meshDrawCalls, 3) << "a new mesh makes a new batch";
    // Splits the green layers from the red and blue ones. The table, the sphere and the two groups
    // of layers make four calls.
    materials[1]->SetShininess(64.0f);
    runner.StepFrame();
    EXPECT_EQ(renderer->frameStats().meshDrawCalls, 4) << "so does a new shading";
}

TEST_F(RenderOutputTest, ShadowDarkensTheGroundBesideItsCasterAndFadesAsItRises) {
    Camera& camera = AddTopDownCamera();
    AddTable();
    MeshRenderer& caster = AddLayer(PlainMaterial(glm::vec4(RED, 1.0f)), 0.0f, 0.0f, 0.25f);
    caster.SetShadowRadius(0.8f);
    // Outside the caster's radius of 0.25 but inside the shadow's 0.8. From the camera at height 6
    // the raised caster's top at 1.6 covers the ground only out to about 0.34, so it never hides
    // this point.
    const glm::vec3 beside{0.45f, 0.0f, 0.0f};
    const auto groundBeside = [&] {
        const Color32 pixel = PixelAt(DrawFrame(), camera, beside);
        // The sum of three channels, so a drop of 60 means about 20 steps of 255 on each.
        return pixel.r + pixel.g + pixel.b;
    };

    const int lit = groundBeside();
    caster.SetCastsShadow(true);
    const int shadowed = groundBeside();
    EXPECT_EQ(renderer->frameStats().shadows, 1);
    caster.transform().SetPosition({0.0f, 1.5f, 0.0f});
    const int fainter = groundBeside();

    EXPECT_LT(shadowed, lit - 60);
    EXPECT_GT(fainter, shadowed + 10);
    EXPECT_LT(fainter, lit);
}

TEST_F(RenderOutputTest, SeeThroughLayersBlendFarthestFirst) {
    Camera& camera = AddTopDownCamera();
    // Sky and key add up to 1 on surfaces facing up, so the table shows pure white and the
    // blending can be worked out from the plain material colours.
    UseKnownLight(0.4f, 0.6f);
    AddTable({1.0f, 1.0f, 1.0f, 1.0f});
    // Registered nearest first, so only sorting puts the far one underneath.
    AddRenderer(MeshBuilder::Disc({.radius = 0.5f}).BuildShared(),
                PlainMaterial({0.0f, 0.0f, 1.0f, 0.6f}, MaterialKind::Transparent), {0.0f, 1.0f, 0.0f});
    AddRenderer(MeshBuilder::Disc({.radius = 0.5f}).BuildShared(),
                PlainMaterial({1.0f, 0.0f, 0.0f, 0.6f}, MaterialKind::Transparent), {0.0f, 0.5f, 0.0f});
    const Image frame = DrawFrame();
    // The white table, red at 0.6 over it: (1, 0.4, 0.4); blue at 0.6 over that. The other way round would
    // give (0.76, 0.16, 0.4).
    EXPECT_TRUE(Near(PixelAt(frame, camera, {0.0f, 1.0f, 0.0f}), {0.4f, 0.16f, 0.76f}));
    // The table and two discs; the discs are separate mesh objects, so they could not share a
    // batch in any case.
    EXPECT_EQ(renderer->frameStats().meshDrawCalls, 3);
}

class OneParticle final : public ParticleSource {
  public:
    // Adds to the list and leaves what is already there, since the list may hold the quads of
    // other sources.
    void AppendParticleQuads(std::vector<ParticleQuad>& out) const override { out.push_back(particle); }
    ParticleQuad particle{{0.0f, 1.0f, 0.0f}, 1.0f, {0.1f, 0.9f, 0.2f, 1.0f}, 30.0f};
};

TEST_F(RenderOutputTest, ParticlesDrawAsSoftSpritesWhileTheirSourceIsInTheWorld) {
    Camera& camera = AddTopDownCamera();
    AddTable();
    OneParticle source;
    engine.renderWorld().AddParticleSource(source);
    const Image with = DrawFrame();
    EXPECT_TRUE(Near(PixelAt(with, camera, source.particle.position), glm::vec3(source.particle.color)));
    EXPECT_EQ(renderer->frameStats().particles, 1);
    // The sprite is round: its square's corner shows the table.
    const Color32 corner = PixelAt(with, camera, source.particle.position + glm::vec3(0.45f, 0.0f, 0.45f));
    // The table has more red than green, the particle far more green than red, so this comparison
    // tells which of them shows.
    EXPECT_LT(corner.g, corner.r);

    engine.renderWorld().RemoveParticleSource(source);
    // The wide tolerance makes the negative check stricter: the pixel has to differ from the
    // particle's colour by more than 40 steps on some channel.
    EXPECT_FALSE(
        Near(PixelAt(DrawFrame(), camera, source.particle.position), glm::vec3(source.particle.color), 40));
    EXPECT_EQ(renderer->frameStats().particles, 0);
}

TEST_F(RenderOutputTest, ParticleSystemsAreDrawnWhileLive) {
    Camera& camera = AddTopDownCamera();
    AddTable();
    GameObject& effect = engine.CreateGameObject("Sparkles");
    effect.transform().SetPosition({0.3f, 0.5f, 0.2f});
    const glm::vec4 gold{1.0f, 0.8f, 0.1f, 1.0f};
    // Nothing is emitted by itself and the particle has no speed, so the one from Emit stays at
    // the object's position, where the pixel is looked up.
    ParticleSystem& sparkles = effect.AddComponent<ParticleSystem>(ParticleSettings{
        .playOnAwake = false, .startSpeed = 0.0f, .startSize = 0.6f, .startColor = ColorRange(gold)});
    sparkles.Emit(1);
    const glm::vec3 where = effect.transform().position();
    EXPECT_TRUE(Near(PixelAt(DrawFrame(), camera, where), glm::vec3(gold)));
    EXPECT_EQ(renderer->frameStats().particles, 1);

    effect.SetActive(false);
    EXPECT_FALSE(Near(PixelAt(DrawFrame(), camera, where), glm::vec3(gold), 40));
    EXPECT_EQ(renderer->frameStats().particles, 0);
}

TEST_F(RenderOutputTest, RenderersFollowTheirSwitchTintAndMeshEdits) {
    Camera& camera = AddTopDownCamera();
    UseKnownLight(0.4f, 0.6f);
    const glm::vec4 tableColor{0.8f, 0.7f, 0.6f, 1.0f};
    AddTable(tableColor);
    auto mesh = MeshBuilder::Cylinder({.radius = 0.4f, .height = 0.2f}).BuildShared();
    MeshRenderer& layer = AddRenderer(mesh, PlainMaterial({1.0f, 1.0f, 1.0f, 1.0f}), {0.0f, 0.1f, 0.0f});
    const glm::vec3 top{0.0f, 0.2f, 0.0f};

    EXPECT_TRUE(Near(PixelAt(DrawFrame(), camera, top), glm::vec3(1.0f)));
    layer.SetTint({0.5f, 1.0f, 0.25f, 1.0f});
    // Sky and key sum to 1 and the material is white, so the pixel shows the tint itself.
    EXPECT_TRUE(Near(PixelAt(DrawFrame(), camera, top), {0.5f, 1.0f, 0.25f}));
    mesh->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    // Material, tint and mesh colour multiply: (0.5, 1, 0.25) times 0.5 gives (0.25, 0.5, 0.125).
    EXPECT_TRUE(Near(PixelAt(DrawFrame(), camera, top), {0.25f, 0.5f, 0.125f}))
        << "the edited mesh is sent again";

    layer.SetEnabled(false);
    // The point lies on the camera's axis, so with the layer gone the same pixel shows the table
    // below it.
    EXPECT_TRUE(Near(PixelAt(DrawFrame(), camera, top), glm::vec3(tableColor)));
    layer.SetEnabled(true);
    // The component stays enabled here; the inactive object alone must hide it.
    layer.gameObject().SetActive(false);
    EXPECT_TRUE(Near(PixelAt(DrawFrame(), camera, top), glm::vec3(tableColor)));
}

TEST_F(RenderOutputTest, MultisamplingSmoothsEdgesAndCanBeSwitchedOff) {
    Camera& camera = AddTopDownCamera();
    AddTable({0.0f, 0.0f, 1.0f, 1.0f}).material();
    // The table is the only renderer so far, so it is the front one. Unlit materials keep the
    // table pure blue and the layer pure red, which leaves mixed colours to the edges.
    engine.renderWorld().meshRenderers().front()->SetMaterial(
        PlainMaterial({0.0f, 0.0f, 1.0f, 1.0f}, MaterialKind::Unlit));
    AddLayer(PlainMaterial({1.0f, 0.0f, 0.0f, 1.0f}, MaterialKind::Unlit), 0.0f, 0.0f, 0.5f);
    const auto blendedPixels = [&] {
        const Image frame = DrawFrame();
        int blended = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const Color32 pixel = frame.At(x, y);
                // Counts pixels with a middling amount of both red and blue, as only a mix of the
                // two has. The whole frame is scanned, so the background must stay outside this
                // range as well for the count of zero below.
                blended += pixel.r > 40 && pixel.r < 215 && pixel.b > 40 && pixel.b < 215 ? 1 : 0;
            }
        }
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this lambda
        // returns an int.
        EXPECT_EQ(PixelAt(frame, camera, {0.0f, 0.2f, 0.0f}), (Color32{255, 0, 0, 255}));
        return blended;
    };
    EXPECT_EQ(renderer->msaaSamples(),
              std::min(RendererSettings::DEFAULT_MSAA_SAMPLES, renderer->maxMsaaSamples()));
    // A driver may offer no multisampling at all; then there is nothing to smooth and only the
    // switched-off case is checked.
    if (renderer->msaaSamples() > 0) {
        EXPECT_GT(blendedPixels(), 20) << "the layer's rim blends into the table";
    }
    renderer->SetMsaaSamples(0);
    EXPECT_EQ(blendedPixels(), 0);
}

TEST_F(RenderOutputTest, CamerasDrawInDepthOrderEachInItsViewport) {
    Camera& main = AddTopDownCamera();
    AddTable();
    AddLayer(PlainMaterial(glm::vec4(RED, 1.0f)), 0.0f, 0.0f);
    // A second camera over the left half, drawn later, looking at a green layer far off.
    AddLayer(PlainMaterial(glm::vec4(GREEN, 1.0f)), 50.0f, 0.0f, 2.0f);
    GameObject& inset = engine.CreateGameObject("Inset camera");
    inset.transform().SetPosition({50.0f, 6.0f, 0.0f});
    inset.transform().LookAt({50.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f});
    Camera& insetCamera = inset.AddComponent<Camera>();
    insetCamera.SetViewport({0.0f, 0.0f, 0.5f, 1.0f});
    // The higher depth draws later, so the inset lands on top of the main camera's picture in the
    // left half.
    insetCamera.SetDepth(1.0f);
    main.SetDepth(-1.0f);

    const Image frame = DrawFrame();
    EXPECT_EQ(renderer->frameStats().cameras, 2);
    // The lighting was not fixed in this test, so the colour is only roughly known and the
    // tolerance is wide.
    EXPECT_TRUE(Near(PixelAt(frame, insetCamera, {50.0f, 0.2f, 0.0f}), GREEN * 0.9f, 40));
    // The point lies on the inset camera's axis, so it must land in the middle of the left half, a
    // quarter of the width in.
    EXPECT_EQ(frame.At(WIDTH / 4, HEIGHT / 2), PixelAt(frame, insetCamera, {50.0f, 0.2f, 0.0f}));
    const Color32 right = frame.At(WIDTH * 3 / 4, HEIGHT / 2);
    EXPECT_GT(right.r, right.g) << "the main camera's table shows on the right";
}

TEST_F(RenderOutputTest, CaptureDrawsOneCameraIntoATargetOfItsOwnSize) {
    Camera& camera = AddTopDownCamera();
    UseKnownLight(0.4f, 0.6f);
    AddLayer(PlainMaterial(glm::vec4(RED, 1.0f)), 0.0f, 0.0f, 0.5f);
    // Switched off for frames; a capture draws the camera it is given all the same.
    camera.SetEnabled(false);

    const Image picture =
        renderer->Capture(camera, {.width = 64, .height = 48, .transparentBackground = true});
    ASSERT_EQ(picture.width(), 64);
    ASSERT_EQ(picture.height(), 48);
    EXPECT_TRUE(Near(picture.At(32, 24), RED));
    EXPECT_EQ(picture.At(32, 24).a, 255);
    EXPECT_EQ(picture.At(0, 0).a, 0) << "a transparent background";
    // Captures have counters of their own, and the layer is the only mesh here.
    EXPECT_EQ(renderer->captureStats().meshDrawCalls, 1);
    EXPECT_EQ(engine.screen().width(), WIDTH) << "the screen has its own size back";
    EXPECT_EQ(engine.screen().height(), HEIGHT);

    const Image opaque = renderer->Capture(camera, {.width = 16, .height = 16, .msaaSamples = 0});
    // Without asking for a transparent background the corner is opaque.
    EXPECT_EQ(opaque.At(0, 0).a, 255);
    EXPECT_THROW(renderer->Capture(camera, {.width = 0, .height = 16}), std::invalid_argument);
}

// Draws a square of one colour in the frame's bottom-left corner with plain GL, as the UI would.
class CornerOverlay final : public RenderOverlay {
  public:
    void DrawOverlay(OverlayFrame& frame) override {
        ++calls;
        width = frame.width;
        glEnable(GL_SCISSOR_TEST);
        // GL counts from the bottom left, and the clear respects the scissor box, so only this
        // square of 10 by 10 pixels is painted.
        glScissor(0, 0, 10, 10);
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Left on, the scissor would also clip whatever is drawn or cleared afterwards.
        glDisable(GL_SCISSOR_TEST);
        // An overlay reports its own calls, which the renderer includes in the frame's total.
        frame.drawCalls += 1;
    }
    int calls = 0;
    int width = 0;
};

TEST_F(RenderOutputTest, OverlaysDrawOverThePictureOncePerFrame) {
    Camera& camera = AddTopDownCamera();
    AddTable();
    CornerOverlay overlay;
    renderer->AddOverlay(overlay);
    runner.StepFrame();
    // Takes off the one call the overlay reported, giving the count expected once it is removed.
    const int withoutOverlay = renderer->frameStats().drawCalls - 1;
    const Image frame = renderer->ReadFrame();
    EXPECT_EQ(overlay.calls, 1);
    EXPECT_EQ(overlay.width, WIDTH);
    // The image has its top row first, so GL's bottom rows come last: row HEIGHT - 3 is the third
    // from the bottom, inside the square.
    EXPECT_EQ(frame.At(2, HEIGHT - 3), (Color32{255, 0, 255, 255}));
    EXPECT_NE(PixelAt(frame, camera, {0.0f, 0.0f, 0.0f}), (Color32{255, 0, 255, 255}));

    renderer->RemoveOverlay(overlay);
    runner.StepFrame();
    EXPECT_EQ(overlay.calls, 1);
    EXPECT_EQ(renderer->frameStats().drawCalls, withoutOverlay);
}

}  // namespace
}  // namespace engine::testing
