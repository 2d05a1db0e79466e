/*
 * Builds a still life of cakes that can be viewed from around the table. Build sets the background
 * and light, then adds the table, the plates with their layers, the camera on its pivot, and a
 * canvas with a title and a hint. The objects go straight into the engine, and this code keeps no
 * state of its own. The look, the table and the view camera are separate public steps that can be
 * used without the cakes and the UI.
 */
#include "app/TestScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include "app/CakeShapes.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasScaler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/input/DragRotate.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/text/FontFinder.h"
#include "engine/ui/Text.h"
#include "flow/WoodenTable.h"

namespace torte {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;

// The name becomes the start of the layer's object name and of its two material names.
struct LayerColor {
    const char* name;
    glm::vec3 rgb;
};

// The thirteen layer colours, as a baker would pick them.
constexpr std::array<LayerColor, 13> LAYER_COLORS{{
    {"Black", {0.23f, 0.17f, 0.17f}},
    {"Blue", {0.24f, 0.46f, 0.84f}},
    {"BlueLight", {0.56f, 0.80f, 0.95f}},
    {"Brown", {0.55f, 0.33f, 0.20f}},
    {"Green", {0.42f, 0.73f, 0.36f}},
    {"Orange", {0.98f, 0.57f, 0.20f}},
    {"Pink", {0.94f, 0.40f, 0.60f}},
    {"PinkLight", {0.99f, 0.74f, 0.80f}},
    {"Purple", {0.52f, 0.24f, 0.58f}},
    {"Red", {0.86f, 0.17f, 0.20f}},
    {"White", {0.98f, 0.96f, 0.92f}},
    {"Yellow", {0.99f, 0.84f, 0.30f}},
    {"Violet", {0.62f, 0.50f, 0.92f}},
}};

// How many layers stand on each plate: the middle one first, then the ring round it.
constexpr std::array<int, 6> STACK_HEIGHTS{3, 2, 2, 2, 2, 2};
// Distance of the outer plates' centres from the middle plate.
constexpr float RING_RADIUS = 2.0f;
// The table fills much of the screen: its outline needs more sides than a plate's.
constexpr int TABLE_SEGMENTS = 128;

// Mixed into the layer colours by LooksOf; no sponge is painted in it directly.
constexpr glm::vec3 SPONGE_CREAM{1.0f, 0.93f, 0.80f};
constexpr glm::vec3 PLATE_COLOR{0.97f, 0.96f, 0.93f};

constexpr glm::vec4 CHOCOLATE{0.42f, 0.22f, 0.15f, 1.0f};
// Slightly see-through, for the hint's pill.
constexpr glm::vec4 CREAM{1.0f, 0.97f, 0.92f, 0.9f};

// Must lie within the pitch range that AddCamera gives the drag control, -80 to -25.
constexpr float CAMERA_PITCH = -55.0f;
constexpr float CAMERA_YAW = 16.0f;
constexpr float CAMERA_DISTANCE = 7.6f;
// A square sensor shown whole: the table fits across a portrait screen and from top to bottom of a
// landscape one.
constexpr float CAMERA_SENSOR_SIDE = 24.0f;
// With the 24 sensor this gives a view angle of 2 * atan(12 / 26.7), about 48 degrees.
constexpr float CAMERA_FOCAL_LENGTH = 26.7f;

// The two materials of one layer. The icing is shared by the coat and, on a top layer, the icing
// on top.
struct LayerLooks {
    std::shared_ptr<Material> sponge;
    std::shared_ptr<Material> icing;
};

// Red's sponge, for example, has a red channel of (0.86 * 0.82 + 1.0 * 0.18) * 0.9, about 0.80,
// and a green one of about 0.28. The alpha is added after the darkening and stays 1.
LayerLooks LooksOf(const LayerColor& color) {
    // The sponge is the colour softened with cream and a shade darker; the glaze is the colour itself,
    // glossy.
    auto sponge = Material::Create(std::string(color.name) + " sponge",
                                   glm::vec4(glm::mix(color.rgb, SPONGE_CREAM, 0.18f) * 0.9f, 1.0f),
                                   engine::MaterialKind::Lit, 0.08f, 8.0f);
    auto icing = Material::Create(std::string(color.name) + " icing", glm::vec4(color.rgb, 1.0f),
                                  engine::MaterialKind::Lit, 0.55f, 48.0f);
    icing->SetRimStrength(0.3f);
    return {sponge, icing};
}

void AddCakes(Engine& engine) {
    // The meshes and the plate material are made once and shared by the stacks; just the layer
    // materials are made per layer.
    auto plateMesh = CakeShapes::Plate();
    auto plateMaterial =
        Material::Create("Plate", glm::vec4(PLATE_COLOR, 1.0f), engine::MaterialKind::Lit, 0.6f, 64.0f);
    auto sponge = CakeShapes::LayerBody();
    auto icing = CakeShapes::LayerIcing();
    auto icingTop = CakeShapes::LayerIcingTop();

    // Runs on across the plates, so that no colour comes up twice.
    std::size_t nextColor = 0;
    for (std::size_t stack = 0; stack < STACK_HEIGHTS.size(); ++stack) {
        GameObject& plate = engine.CreateGameObject("Plate " + std::to_string(stack + 1));
        // The first plate is left unmoved in the middle, and the others are placed round it.
        if (stack > 0) {
            // The ring is divided by its five plates, 72 degrees apart. Stack 1 is at angle 0,
            // which is (0, 0, 2), and stack 2 at 72 degrees, about (1.90, 0, 0.62).
            const float angle = 2.0f * glm::pi<float>() * static_cast<float>(stack - 1) /
                                static_cast<float>(STACK_HEIGHTS.size() - 1);
            plate.transform().SetPosition(
                {RING_RADIUS * std::sin(angle), 0.0f, RING_RADIUS * std::cos(angle)});
        }
        MeshRenderer& dish = plate.AddComponent<MeshRenderer>();
        dish.SetMeshLod(plateMesh, &CakeShapes::AddPlateDetail(plate));
        dish.SetMaterial(plateMaterial);
        dish.SetCastsShadow(true);
        dish.SetShadowRadius(CakeShapes::PLATE_RADIUS * 1.25f);
        for (int level = 0; level < STACK_HEIGHTS[stack]; ++level) {
            // The heights add up to 3 + 5 * 2 = 13, one layer for each colour. The index is not
            // checked, so a taller stack needs more colours. The counter has moved on by the time
            // the layer is turned, so the first layer is turned 37 degrees, not 0.
            const LayerColor& color = LAYER_COLORS[nextColor++];
            const LayerLooks looks = LooksOf(color);
            GameObject& layer = engine.CreateGameObject(std::string(color.name) + " layer", &plate);
            // Relative to the plate: the lowest layer stands in the well, and the third is two
            // layer heights above that.
            layer.transform().SetLocalPosition(
                {0.0f, CakeShapes::PLATE_WELL_HEIGHT + CakeShapes::LAYER_HEIGHT * static_cast<float>(level),
                 0.0f});
            // Turned a little each, so the drips of a stack do not line up.
            layer.transform().SetLocalEulerAngles({0.0f, 37.0f * static_cast<float>(nextColor), 0.0f});
            // One detail group for the layer, handed to each of its parts.
            engine::LodGroup& detail = CakeShapes::AddLayerDetail(layer);
            MeshRenderer::AddPart(engine, layer, "Sponge", sponge, looks.sponge, detail);
            MeshRenderer::AddPart(engine, layer, "Icing", icing, looks.icing, detail);
            // Lower layers do without this part, as the next layer stands on them.
            if (level + 1 == STACK_HEIGHTS[stack]) {
                MeshRenderer::AddPart(engine, layer, "Icing Top", icingTop, looks.icing, detail);
            }
        }
    }
}

void AddCamera(Engine& engine) {
    // The camera hangs from this pivot, so turning the pivot swings the camera about the table
    // while the table stays still.
    GameObject& pivot = engine.CreateGameObject("Camera Pivot");
    pivot.transform().SetPosition({0.0f, 0.25f, 0.0f});
    pivot.transform().SetEulerAngles({CAMERA_PITCH, CAMERA_YAW, 0.0f});
    auto& drag = pivot.AddComponent<engine::DragRotate>();
    // Twice the pitch value, so a drag sideways turns the view further than the same drag up or
    // down.
    drag.SetYawSensitivity(0.3f);
    drag.SetPitchSensitivity(0.15f);
    drag.SetPitchRange(-80.0f, -25.0f);

    TestScene::AddViewCamera(engine, pivot, CAMERA_DISTANCE);
}

// Returns the rect transform because callers lay the element out first and reach its object
// through it.
engine::RectTransform& AddElement(Engine& engine, const char* name, GameObject& parent) {
    return engine::RectTransform::Of(engine.CreateGameObject(name, &parent));
}

void AddTitle(Engine& engine, GameObject& canvas, const std::filesystem::path& dataFolder) {
    engine::RectTransform& area = AddElement(engine, "Title", canvas);
    // Anchored to both ends of the top edge, so a width delta of 0 means as wide as the canvas.
    // The area is 260 high and starts 170 below the top.
    area.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    area.SetPivot({0.5f, 1.0f});
    area.SetSizeDelta({0.0f, 260.0f});
    area.SetAnchoredPosition({0.0f, -170.0f});
    auto& title = area.gameObject().AddComponent<engine::Text>();
    title.SetText("Torte");
    // The bold cut when there is one; the UI's own font otherwise.
    title.SetFont(engine::FontFinder::LoadUiFont(engine::FontWeight::Bold, dataFolder).font);
    title.SetFontSize(200.0f);
    title.SetAlignment(engine::UiAlignment::MiddleCenter);
    title.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    title.SetOutlineWidth(9.0f);
    title.SetOutlineColor(CHOCOLATE);
}

void AddHint(Engine& engine, GameObject& canvas) {
    // Used for both the rectangle and the sprite, so that the round ends fit the pill's height.
    constexpr float HEIGHT = 110.0f;
    engine::RectTransform& pill = AddElement(engine, "Hint", canvas);
    // Centred on the bottom edge: the pill reaches from 190 to 300 above it.
    pill.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    pill.SetPivot({0.5f, 0.0f});
    pill.SetSizeDelta({660.0f, HEIGHT});
    pill.SetAnchoredPosition({0.0f, 190.0f});
    auto& background = pill.gameObject().AddComponent<engine::UiImage>();
    engine::SpriteFactory sprites(2.0f);
    background.SetSprite(sprites.Pill(HEIGHT));
    // The sprite is made from the height alone. Slicing stretches its middle to the 660 width and
    // leaves the round ends in shape.
    background.SetType(engine::UiImageType::Sliced);
    background.SetColor(CREAM);
    // Fingers go through it to the table, which they turn.
    background.SetRaycastTarget(false);

    engine::RectTransform& line = AddElement(engine, "Hint Text", pill.gameObject());
    // Anchored to the pill's corners with no size delta, so the text area follows the pill if that
    // is resized.
    line.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    line.SetSizeDelta({0.0f, 0.0f});
    auto& label = line.gameObject().AddComponent<engine::Text>();
    label.SetText("Drag to turn the table");
    label.SetFontSize(50.0f);
    label.SetAlignment(engine::UiAlignment::MiddleCenter);
    label.SetColor(CHOCOLATE);
}

void AddUi(Engine& engine, const std::filesystem::path& dataFolder) {
    GameObject& canvas = engine.CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // Halfway between matching the width and the height, so that portrait and landscape screens
    // both count.
    canvas.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(0.5f);
    AddTitle(engine, canvas, dataFolder);
    AddHint(engine, canvas);
}

}  // namespace

void TestScene::Build(Engine& engine, const std::filesystem::path& dataFolder) {
    TestScene::SetUpLook(engine);
    TestScene::AddTable(engine);
    AddCakes(engine);
    AddCamera(engine);
    AddUi(engine, dataFolder);
}

engine::Camera& TestScene::AddViewCamera(Engine& engine, GameObject& pivot, float distance) {
    GameObject& view = engine.CreateGameObject("Main Camera", &pivot);
    // The pivot's turn does the aiming: the camera sits on the local z axis with no rotation of
    // its own and looks back along it through the pivot.
    view.transform().SetLocalPosition({0.0f, 0.0f, distance});
    auto& camera = view.AddComponent<engine::Camera>();
    camera.SetTaggedMain(true);
    camera.SetUsePhysicalProperties(true);
    camera.SetSensorSize({CAMERA_SENSOR_SIDE, CAMERA_SENSOR_SIDE});
    // Overscan keeps the whole square sensor in view at any aspect ratio, and the longer side of
    // the screen shows extra.
    camera.SetGateFit(engine::Camera::GateFit::Overscan);
    camera.SetFocalLength(CAMERA_FOCAL_LENGTH);
    camera.SetClipPlanes(0.3f, 100.0f);
    return camera;
}

void TestScene::SetUpLook(Engine& engine) {
    // Changed in place in the engine's render world; fields not set here keep the values they had.
    engine::RenderEnvironment& environment = engine.renderWorld().environment();
    environment.background.top = {0.99f, 0.90f, 0.78f};
    environment.background.bottom = {0.95f, 0.70f, 0.58f};
    environment.lighting.keyDirection = {-0.4f, -1.0f, -0.5f};
    environment.lighting.keyIntensity = 0.6f;
    environment.shadows.opacity = 0.45f;
}

void TestScene::AddTable(Engine& engine) {
    // The sizes come from CakeShapes, while the segment count is this scene's own.
    WoodenTable::AddTo(engine, engine.CreateGameObject("Table"),
                       {.radius = CakeShapes::TABLE_RADIUS,
                        .thickness = CakeShapes::TABLE_THICKNESS,
                        .bevel = CakeShapes::TABLE_BEVEL,
                        .segments = TABLE_SEGMENTS});
}

}  // namespace torte
