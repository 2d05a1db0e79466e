/*
 * Builds two small scenes to be photographed, one for the layer icons and one for the whole cake,
 * out of the objects the board factory makes. Both set up the light first, then the objects, and
 * take their camera from AddCamera, which aims at a point from a given elevation. BuildLayerIcons
 * wires its camera, a sample layer and the output settings into a controller; BuildWholeCake works
 * out its own framing from the plate's and the layers' sizes.
 */
#include "tools/IconStudio.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "board/GameplaySettingsSO.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "mechanics/BoardObjectFactory.h"
#include "mechanics/LayerIconView.h"
#include "tools/CakeScreenshotController.h"
#include "tools/StackLayerScreenshoter.h"

namespace {

using engine::GameObject;

// The camera stands this far from what it frames; orthographic, so only the clip planes care.
constexpr float CAMERA_DISTANCE = 10.0f;
// The whole cake, seen a little more from above than a single layer.
constexpr float CAKE_ELEVATION_DEGREES = 30.0f;
// From bottom to top. BuildWholeCake recognises the top layer by its colour, so the last colour
// must not appear lower down or that layer would be upgraded too.
constexpr ColorType CAKE_LAYERS[] = {ColorType::Pink, ColorType::White, ColorType::Red};

// The game's key light and fill; no blob shadows, which would darken the clear picture round the cake.
void SetUpLight(engine::Engine& engine) {
    engine::RenderEnvironment& environment = engine.renderWorld().environment();
    environment.lighting.keyDirection = {-0.35f, -1.0f, -0.55f};
    environment.lighting.keyIntensity = 0.62f;
    environment.shadows.opacity = 0.0f;
}

// An orthographic camera looking at `target` from `elevation` degrees above the horizon, drawing only the
// samples' render layer.
engine::Camera& AddCamera(engine::Engine& engine, const glm::vec3& target, float elevation,
                          float orthographicSize) {
    GameObject& pivot = engine.CreateGameObject("ScreenshotCameraPivot");
    pivot.transform().SetPosition(target);
    // The pivot stands on the target and the camera hangs from it, so turning the pivot swings the
    // camera round the target at an unchanged distance. The negative pitch raises it above the
    // horizon.
    pivot.transform().SetEulerAngles({-elevation, 0.0f, 0.0f});
    GameObject& view = engine.CreateGameObject("ScreenshotCamera", &pivot);
    view.transform().SetLocalPosition({0.0f, 0.0f, CAMERA_DISTANCE});
    auto& camera = view.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(orthographicSize);
    // From 0.1 to 20, which leaves the target, 10 away, about midway between the planes.
    camera.SetClipPlanes(0.1f, 2.0f * CAMERA_DISTANCE);
    camera.SetCullingMask(engine::LayerMask::Only({CakeScreenshotController::SCREENSHOTS_LAYER}));
    return camera;
}

// Default gameplay settings and the full set of layer looks; each call makes its own factory.
std::shared_ptr<const BoardObjectFactory> MakeFactory() {
    return std::make_shared<const BoardObjectFactory>(std::make_shared<const GameplaySettingsSO>(),
                                                      CreateStackLayerSettingsSet());
}

}  // namespace

CakeScreenshotController& IconStudio::BuildLayerIcons(engine::Engine& engine, const Settings& settings) {
    SetUpLight(engine);
    const std::shared_ptr<const BoardObjectFactory> factory = MakeFactory();
    const LayerIconView view = LayerIconView::OfBoardLayers();

    GameObject& holder = engine.CreateGameObject("CakeScreenshotController");
    auto& controller = holder.AddComponent<CakeScreenshotController>();
    const StackLayerSettingsSet& looks = factory->layerSettings();
    // Copied in the set's own order from the same factory that makes the template and the sample,
    // so all three share their looks.
    controller.stackLayerSettings.assign(looks.begin(), looks.end());
    controller.cakeLayerTemplate = factory->StackLayerTemplate();
    controller.screenshotCamera =
        AddCamera(engine, view.lookAt, LayerIconView::ELEVATION_DEGREES, view.orthographicSize);
    // Width and height take the same value, so the pictures are square.
    controller.screenshotWidth = settings.size;
    controller.screenshotHeight = settings.size;
    controller.dataFolder = settings.dataFolder;
    controller.iconsFolder = settings.iconsFolder;

    StackLayer& sample = factory->CreateStackLayer(engine, &holder, "SampleLayer");
    sample.SetLayerColorType(ColorType::Pink);
    auto& screenshoter = sample.gameObject().AddComponent<StackLayerScreenshoter>();
    screenshoter.candiesWrapper = sample.stackLayerCandies;
    // The screenshoter gets its candies and is validated before the controller refers to it; the
    // controller comes last, once the fields set here are filled.
    screenshoter.Validate();
    controller.stackLayerScreenshoter = screenshoter;
    controller.Validate();
    return controller;
}

engine::Camera& IconStudio::BuildWholeCake(engine::Engine& engine) {
    SetUpLight(engine);
    const std::shared_ptr<const BoardObjectFactory> factory = MakeFactory();
    StackPosition& plate = factory->CreateStackPosition(engine, nullptr, "Plate");
    const auto layers = static_cast<float>(std::size(CAKE_LAYERS));
    float height = 0.0f;
    for (const ColorType color : CAKE_LAYERS) {
        StackLayer& layer =
            factory->CreateStackLayer(engine, &plate.gameObject(), std::string(EnumName(color)));
        // The first layer sits at the plate's origin and each next one CAKE_LAYER_HEIGHT higher,
        // so the three stand at 0, 1 and 2 heights.
        layer.transform().SetLocalPosition({0.0f, height, 0.0f});
        layer.SetLayerColorType(color);
        height += CAKE_LAYER_HEIGHT;
        if (color == CAKE_LAYERS[std::size(CAKE_LAYERS) - 1]) {
            layer.UpgradeLayer();
        }
    }
    // The camera draws nothing but this render layer, so the move waits until the layers hang
    // under the plate.
    CakeScreenshotController::MoveToScreenshotsLayer(plate.gameObject());
    // The plate's rim all round, and the cake's height over it, with a little room.
    const float elevation = glm::radians(CAKE_ELEVATION_DEGREES);
    const float radius = BoardObjectFactory::PLATE_RADIUS;
    const float cakeHeight = layers * CAKE_LAYER_HEIGHT;
    // Seen from above at an angle, an upright height h shrinks to h times the cosine, and a flat
    // disc of radius r shows 2r times the sine. At 30 degrees the half height is therefore (0.866
    // h + r) / 2.
    const float halfHeight = (cakeHeight * std::cos(elevation) + 2.0f * radius * std::sin(elevation)) * 0.5f;
    // The radius is half the plate's width at any elevation, so the larger of the two fits both
    // directions of a square picture, with 4 percent to spare.
    const float size = std::max(radius, halfHeight) * 1.04f;
    // Half the cake's height projects to the middle of the span computed above, which centres the
    // picture.
    const glm::vec3 target{0.0f, cakeHeight * 0.5f, 0.0f};
    return AddCamera(engine, target, CAKE_ELEVATION_DEGREES, size);
}
