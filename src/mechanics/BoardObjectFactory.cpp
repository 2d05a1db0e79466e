#include "mechanics/BoardObjectFactory.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "board/CakePalette.h"
#include "board/LayerOcclusion.h"
#include "board/StackLayer.h"
#include "board/StackLayerProperties.h"
#include "board/StackPosition.h"
#include "board/WaveMotion.h"
#include "engine/CylinderCollider.h"
#include "engine/Lathe.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "mechanics/CandyUpgradeEffects.h"

namespace {

using engine::MeshBuilder;

constexpr glm::vec4 PLATE_WHITE{0.97f, 0.97f, 0.95f, 1.0f};
constexpr glm::vec4 HIGHLIGHT_GLOW{1.0f, 0.93f, 0.55f, 1.0f};
constexpr glm::vec4 WARNING_RED{0.92f, 0.18f, 0.20f, 1.0f};
constexpr int CANDY_COUNT = 15;
// Round enough that outlines stay within a fraction of a pixel of a circle at the size a phone shows them.
constexpr int PLATE_SEGMENTS = 48;
constexpr int LAYER_SEGMENTS = 40;
constexpr int LAYER_BEVEL_SEGMENTS = 3;
// The icing's height as a share of the layer height, and its rounded edge as a share of its own height.
constexpr float ICING_SHARE = 0.22f;
constexpr float ICING_BEVEL_SHARE = 0.45f;

// The plate: a white disc whose top is at 0, with a raised rim.
MeshBuilder PlateMesh() {
    constexpr float BEVEL = 0.04f;
    return MeshBuilder::Cylinder({.radius = BoardObjectFactory::PLATE_RADIUS,
                                  .height = BoardObjectFactory::PLATE_THICKNESS,
                                  .bevelRadius = BEVEL,
                                  .segments = PLATE_SEGMENTS})
        .Translate({0.0f, -BoardObjectFactory::PLATE_THICKNESS * 0.5f, 0.0f})
        .Merge(MeshBuilder::Torus({.majorRadius = BoardObjectFactory::PLATE_RADIUS - BEVEL,
                                   .minorRadius = BEVEL,
                                   .segments = PLATE_SEGMENTS,
                                   .tubeSegments = 8}));
}

// The sponge: a rounded cylinder standing on y = 0, open at the top, where the icing always encloses it.
MeshBuilder LayerBodyMesh(float height) {
    const float bevel = BoardObjectFactory::LAYER_BODY_BEVEL;
    const float r = BoardObjectFactory::LAYER_RADIUS;
    std::vector<engine::Lathe::Point> profile;
    engine::Lathe::AddArc(profile, {r - bevel, height - bevel}, bevel, 90.0f, 0.0f, LAYER_BEVEL_SEGMENTS);
    engine::Lathe::AddArc(profile, {r - bevel, bevel}, bevel, 0.0f, -90.0f, LAYER_BEVEL_SEGMENTS);
    profile.push_back({{0.0f, 0.0f}, {0.0f, -1.0f}});
    return engine::Lathe::Revolve(profile, LAYER_SEGMENTS);
}

// The icing round the top of a layer of this height, without the middle of its top (the icing top) and
// without a bottom, which always lies inside the sponge.
MeshBuilder LayerIcingMesh(float height) {
    const float icingHeight = height * ICING_SHARE;
    const float bevel = icingHeight * ICING_BEVEL_SHARE;
    const float r = BoardObjectFactory::LAYER_RADIUS + BoardObjectFactory::ICING_OVERHANG;
    std::vector<engine::Lathe::Point> profile{{{BoardObjectFactory::ICING_TOP_RADIUS, height}, {0.0f, 1.0f}}};
    engine::Lathe::AddArc(profile, {r - bevel, height - bevel}, bevel, 90.0f, 0.0f, LAYER_BEVEL_SEGMENTS);
    engine::Lathe::AddArc(profile, {r - bevel, height - icingHeight + bevel}, bevel, 0.0f, -90.0f,
                          LAYER_BEVEL_SEGMENTS);
    return engine::Lathe::Revolve(profile, LAYER_SEGMENTS);
}

// The middle of the icing's top: its rim is the icing's inner edge, vertex for vertex.
MeshBuilder LayerIcingTopMesh(float height) {
    return MeshBuilder::Disc({.radius = BoardObjectFactory::ICING_TOP_RADIUS, .segments = LAYER_SEGMENTS})
        .Translate({0.0f, height, 0.0f});
}

// Candy sprinkles round the side of the layer, where they stay visible under the layers above.
MeshBuilder CandiesMesh(float layerHeight) {
    MeshBuilder candies;
    for (int i = 0; i < CANDY_COUNT; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(CANDY_COUNT);
        const float height = layerHeight * (i % 2 == 0 ? 0.35f : 0.6f);
        const std::size_t sprinkle = static_cast<std::size_t>(i) % CANDY_SPRINKLE_COLORS.size();
        candies.Merge(MeshBuilder::Sphere({.radius = 0.065f, .segments = 10, .rings = 6})
                          .Translate({std::sin(angle) * BoardObjectFactory::LAYER_RADIUS, height,
                                      std::cos(angle) * BoardObjectFactory::LAYER_RADIUS})
                          .SetColor(CANDY_SPRINKLE_COLORS[sprinkle]));
    }
    return candies;
}

}  // namespace

BoardObjectFactory::BoardObjectFactory(std::shared_ptr<const GameplaySettingsSO> gameplaySettings,
                                       StackLayerSettingsSet layerSettings)
    : gameplaySettings_(std::move(gameplaySettings)), layerSettings_(std::move(layerSettings)) {
    const float height = gameplaySettings_ ? gameplaySettings_->cakeLayerHeight : CAKE_LAYER_HEIGHT;
    const float middle = height * 0.5f;
    plate_ = {PlateMesh().BuildShared(),
              engine::Material::Create("Plate", PLATE_WHITE, engine::MaterialKind::Lit, 0.6f)};
    // The body and icing take their colour's materials; until then they are drawn white.
    const auto unset =
        engine::Material::Create("Layer Unset", glm::vec4(1.0f), engine::MaterialKind::Lit, 0.1f);
    // The sponge reaches half way up the icing.
    layerBody_ = {LayerBodyMesh(height * (1.0f - ICING_SHARE * 0.5f)).BuildShared(), unset};
    layerIcing_ = {LayerIcingMesh(height).BuildShared(), unset};
    layerIcingTop_ = {LayerIcingTopMesh(height).BuildShared(), unset};
    candies_ = {CandiesMesh(height).BuildShared(),
                engine::Material::Create("Candies", glm::vec4(1.0f), engine::MaterialKind::Lit, 0.8f)};
    outline_ = {
        MeshBuilder::Torus({.majorRadius = LAYER_RADIUS + 0.08f, .minorRadius = 0.035f, .segments = 48})
            .Translate({0.0f, middle, 0.0f})
            .BuildShared(),
        engine::Material::Create("Lift Highlight", HIGHLIGHT_GLOW, engine::MaterialKind::Unlit, 0.0f)};
    cantMoveOutline_ = {
        MeshBuilder::Torus({.majorRadius = LAYER_RADIUS + 0.1f, .minorRadius = 0.025f, .segments = 48})
            .Translate({0.0f, middle, 0.0f})
            .BuildShared(),
        engine::Material::Create("Cant Move Outline", WARNING_RED, engine::MaterialKind::Unlit, 0.0f)};
    cantMoveSign_ = {
        MeshBuilder::Torus({.majorRadius = LAYER_RADIUS + 0.04f, .minorRadius = 0.07f, .segments = 48})
            .Translate({0.0f, middle, 0.0f})
            .BuildShared(),
        engine::Material::Create("Cant Move Sign", WARNING_RED, engine::MaterialKind::Lit, 0.5f)};
    specialLayers_ = std::make_shared<const SpecialLayerArt>(LayerShape{LAYER_RADIUS, height});
    cakeComplete_ = std::make_shared<const CakeCompleteArt>();
}

StackPosition& BoardObjectFactory::CreateStackPosition(engine::Engine& engine, engine::GameObject* parent,
                                                       std::string name) const {
    engine::GameObject& object = engine.CreateGameObject(std::move(name), parent);
    auto& plate = object.AddComponent<StackPosition>();
    plate.gameplaySettingsSO = gameplaySettings_;
    auto& collider = object.AddComponent<engine::CylinderCollider>(
        glm::vec3(0.0f, -PLATE_THICKNESS * 0.5f, 0.0f), PLATE_RADIUS, PLATE_THICKNESS);
    collider.SetEnabled(false);
    plate.stackPositionCollider = &collider;
    plate.waveMotion = &WaveMotion::AttachTo(object);
    plate.cakeCompleteTemplate = cakeComplete_->Template();
    AddPart(engine, object, "Plate", plate_);
    return plate;
}

StackLayer& BoardObjectFactory::CreateStackLayer(engine::Engine& engine, engine::GameObject* parent,
                                                 std::string name) const {
    const float height = gameplaySettings_ ? gameplaySettings_->cakeLayerHeight : CAKE_LAYER_HEIGHT;
    engine::GameObject& object = engine.CreateGameObject(std::move(name), parent);
    auto& layer = object.AddComponent<StackLayer>();
    layer.stackLayerSettings = layerSettings_;
    auto& collider = object.AddComponent<engine::CylinderCollider>(glm::vec3(0.0f, height * 0.5f, 0.0f),
                                                                   LAYER_RADIUS + 0.02f, height);
    collider.SetEnabled(false);
    layer.layerCollider = &collider;

    auto& properties = object.AddComponent<StackLayerProperties>();
    engine::MeshRenderer& body = AddPart(engine, object, "Body", layerBody_);
    body.SetCastsShadow(true);
    body.SetShadowRadius(LAYER_RADIUS);
    properties.stackLayerRenderer = &body;
    engine::MeshRenderer& icing = AddPart(engine, object, "Icing", layerIcing_);
    properties.stackLayerIcingRenderer = &icing;
    // Below the icing, so that whatever moves or squashes the icing takes its top along.
    engine::MeshRenderer& icingTop = AddPart(engine, icing.gameObject(), "IcingTop", layerIcingTop_);
    properties.stackLayerIcingTopRenderer = &icingTop;
    auto& occlusion = object.AddComponent<LayerOcclusion>();
    occlusion.stackLayer = &layer;
    occlusion.body = &body;
    occlusion.icingTop = &icingTop;
    // The circle inside the sponge's flat bottom, a polygon of LAYER_SEGMENTS sides.
    occlusion.bodyFootprintRadius =
        (LAYER_RADIUS - LAYER_BODY_BEVEL) * std::cos(glm::pi<float>() / static_cast<float>(LAYER_SEGMENTS));
    AddLayerDecorations(engine, object, layer);
    keys_.CreateKey(engine, layer, {LAYER_RADIUS, height});
    CandyUpgradeEffects::AttachTo(engine, layer, LAYER_RADIUS, height);
    return layer;
}

engine::ObjectTemplate BoardObjectFactory::StackLayerTemplate() const {
    return engine::ObjectTemplate(
        [factory = shared_from_this()](engine::Engine& engine) -> engine::GameObject& {
            return factory->CreateStackLayer(engine, nullptr, "StackLayer").gameObject();
        });
}

engine::MeshRenderer& BoardObjectFactory::AddPart(engine::Engine& engine, engine::GameObject& parent,
                                                  std::string name, const Look& look) const {
    return engine::MeshRenderer::AddPart(engine, parent, std::move(name), look.mesh, look.material);
}

void BoardObjectFactory::AddLayerDecorations(engine::Engine& engine, engine::GameObject& object,
                                             StackLayer& layer) const {
    const auto hidden = [](engine::MeshRenderer& renderer) -> engine::GameObject& {
        renderer.gameObject().SetActive(false);
        return renderer.gameObject();
    };
    layer.stackLayerCandies = &hidden(AddPart(engine, object, "Candies", candies_));
    layer.stackLayerOutline = &hidden(AddPart(engine, object, "Outline", outline_));

    engine::GameObject& signHolder = engine.CreateGameObject("LockedObjectWrapper", &object);
    layer.lockedObjectOutline =
        &AddPart(engine, signHolder, "LockedObjectOutline", cantMoveOutline_).gameObject();
    layer.lockedObject = &AddPart(engine, signHolder, "LockedObject", cantMoveSign_).gameObject();
    signHolder.SetActive(false);
    layer.lockedObjectWrapper = &signHolder;
}

void BoardObjectFactory::DressSpecialLayer(engine::Engine& engine, StackLayer& layer) const {
    specialLayers_->Dress(engine, layer);
}
