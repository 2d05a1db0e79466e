#include "mechanics/BoardObjectFactory.h"

#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "board/CakePalette.h"
#include "board/DigitText.h"
#include "board/DropTargetMark.h"
#include "board/LayerOcclusion.h"
#include "board/LayerSymbolView.h"
#include "board/StackLayer.h"
#include "board/StackLayerProperties.h"
#include "board/StackPosition.h"
#include "board/WaveMotion.h"
#include "engine/mesh/Lathe.h"
#include "engine/mesh/LodGroup.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics/CylinderCollider.h"
#include "mechanics/CandyUpgradeEffects.h"
#include "mechanics/LayerSymbolArt.h"
#include "mechanics/WaitingOrderMark.h"

namespace {

using engine::MeshBuilder;

// Teal-grey glazed stoneware: no cake colour is near it, so a plate never passes for a layer nor a layer
// for an empty plate.
constexpr glm::vec4 PLATE_STONEWARE{0.27f, 0.41f, 0.42f, 1.0f};
constexpr glm::vec4 HIGHLIGHT_GLOW{1.0f, 0.93f, 0.55f, 1.0f};
constexpr glm::vec4 WARNING_RED{0.92f, 0.18f, 0.20f, 1.0f};
// The waiting mark: cocoa ink on a cream badge, as the order cards are drawn.
constexpr glm::vec4 WAITING_BADGE{1.0f, 0.97f, 0.90f, 1.0f};
constexpr glm::vec4 WAITING_INK{0.36f, 0.20f, 0.15f, 1.0f};
// A candy layer's glaze stands this far out from the sponge, past the icing's overhang.
constexpr float GLAZE_OUTSET = 0.03f;
// The symbols stand out from the side this far, in front of a candy layer's stripes.
constexpr float SYMBOL_OUTSET = GLAZE_OUTSET + 0.02f;
// The glaze pool on a candy layer's top, inside the icing's top.
constexpr float GLAZE_POOL_RADIUS = 0.8f;
constexpr int CANDY_STRIPES = 10;
// Each stripe covers this share of its turn of the side, and turns this far (radians) on its way up.
constexpr float CANDY_STRIPE_SHARE = 0.55f;
constexpr float CANDY_STRIPE_TWIST = 0.5f;
constexpr int CANDY_SPRINKLES = 22;
// The lift glow stands this far out all round the layer.
constexpr float GLOW_MARGIN = 0.09f;
// Round enough that outlines stay within a fraction of a pixel of a circle at the size a phone shows them.
constexpr int PLATE_SEGMENTS = 48;
constexpr int LAYER_SEGMENTS = 40;
// The levels of detail of plates and layers, finest first: a plate or a layer that shows smaller draws
// fewer segments, each level once its outline looks as round as the finest.
constexpr std::array<int, 4> PLATE_SEGMENT_LEVELS{PLATE_SEGMENTS, 36, 24, 16};
constexpr std::array<int, 4> LAYER_SEGMENT_LEVELS{LAYER_SEGMENTS, 32, 24, 16};
// Closer than the engine's default: the board's dark plates and bright layers stand out sharply against each
// other and the table, where half a pixel along every outline already shows.
constexpr float BOARD_OUTLINE_PIXELS = 0.3f;
constexpr int LAYER_BEVEL_SEGMENTS = 3;
// The icing's height as a share of the layer height, and its rounded edge as a share of its own height.
constexpr float ICING_SHARE = 0.22f;
constexpr float ICING_BEVEL_SHARE = 0.45f;

// The plate: a white disc whose top is at 0, with a raised rim.
MeshBuilder PlateMesh(int segments) {
    constexpr float BEVEL = 0.04f;
    return MeshBuilder::Cylinder({.radius = BoardObjectFactory::PLATE_RADIUS,
                                  .height = BoardObjectFactory::PLATE_THICKNESS,
                                  .bevelRadius = BEVEL,
                                  .segments = segments})
        .Translate({0.0f, -BoardObjectFactory::PLATE_THICKNESS * 0.5f, 0.0f})
        .Merge(MeshBuilder::Torus({.majorRadius = BoardObjectFactory::PLATE_RADIUS - BEVEL,
                                   .minorRadius = BEVEL,
                                   .segments = segments,
                                   .tubeSegments = 8}));
}

// The sponge: a rounded cylinder standing on y = 0, open at the top, where the icing always encloses it.
MeshBuilder LayerBodyMesh(float height, int segments) {
    const float bevel = BoardObjectFactory::LAYER_BODY_BEVEL;
    const float r = BoardObjectFactory::LAYER_RADIUS;
    std::vector<engine::Lathe::Point> profile;
    engine::Lathe::AddArc(profile, {r - bevel, height - bevel}, bevel, 90.0f, 0.0f, LAYER_BEVEL_SEGMENTS);
    engine::Lathe::AddArc(profile, {r - bevel, bevel}, bevel, 0.0f, -90.0f, LAYER_BEVEL_SEGMENTS);
    profile.push_back({{0.0f, 0.0f}, {0.0f, -1.0f}});
    return engine::Lathe::Revolve(profile, segments);
}

// The icing round the top of a layer of this height, without the middle of its top (the icing top) and
// without a bottom, which always lies inside the sponge.
MeshBuilder LayerIcingMesh(float height, int segments) {
    const float icingHeight = height * ICING_SHARE;
    const float bevel = icingHeight * ICING_BEVEL_SHARE;
    const float r = BoardObjectFactory::LAYER_RADIUS + BoardObjectFactory::ICING_OVERHANG;
    std::vector<engine::Lathe::Point> profile{{{BoardObjectFactory::ICING_TOP_RADIUS, height}, {0.0f, 1.0f}}};
    engine::Lathe::AddArc(profile, {r - bevel, height - bevel}, bevel, 90.0f, 0.0f, LAYER_BEVEL_SEGMENTS);
    engine::Lathe::AddArc(profile, {r - bevel, height - icingHeight + bevel}, bevel, 0.0f, -90.0f,
                          LAYER_BEVEL_SEGMENTS);
    return engine::Lathe::Revolve(profile, segments);
}

// The middle of the icing's top: its rim is the icing's inner edge, vertex for vertex.
MeshBuilder LayerIcingTopMesh(float height, int segments) {
    return MeshBuilder::Disc({.radius = BoardObjectFactory::ICING_TOP_RADIUS, .segments = segments})
        .Translate({0.0f, height, 0.0f});
}

// The candy glaze and its stripes wrap the side from just over the plate to just under the icing's top.
constexpr float CANDY_BAND_BOTTOM = 0.01f;
float CandyBandTop(float layerHeight) {
    return layerHeight - 0.015f;
}

// The same surface seen from inside: drawn with its far side only, it shows as a rim round whatever stands
// inside it.
MeshBuilder InsideOut(const MeshBuilder& shape) {
    MeshBuilder flipped;
    for (engine::Vertex vertex : shape.vertices()) {
        vertex.normal = -vertex.normal;
        flipped.AddVertex(vertex);
    }
    const std::vector<std::uint32_t>& corners = shape.indices();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        flipped.AddTriangle(corners[i], corners[i + 2], corners[i + 1]);
    }
    return flipped;
}

// The glow round a lifted layer: a shell a little larger than the layer, seen from inside.
MeshBuilder LiftGlowMesh(float layerHeight) {
    const float height = layerHeight + 2.0f * GLOW_MARGIN;
    return InsideOut(MeshBuilder::Cylinder({.radius = BoardObjectFactory::LAYER_RADIUS + GLOW_MARGIN,
                                            .height = height,
                                            .bevelRadius = GLOW_MARGIN,
                                            .segments = LAYER_SEGMENTS,
                                            .bevelSegments = 2})
                         .Translate({0.0f, layerHeight * 0.5f, 0.0f}));
}

// The glaze of a candy layer: a band over its whole side, sponge and icing.
MeshBuilder CandyGlazeMesh(float layerHeight, int segments) {
    const float radius = BoardObjectFactory::LAYER_RADIUS + GLAZE_OUTSET;
    // Top first, as a lathe's profile runs for outward faces.
    std::vector<engine::Lathe::Point> band{{{radius, CandyBandTop(layerHeight)}, {1.0f, 0.0f}},
                                           {{radius, CANDY_BAND_BOTTOM}, {1.0f, 0.0f}}};
    return engine::Lathe::Revolve(band, segments);
}

// A pool of the sponge's colour on a candy layer's creamy top, for the sprinkles to lie in.
MeshBuilder CandyPoolMesh(float layerHeight, int segments) {
    return MeshBuilder::Disc({.radius = GLAZE_POOL_RADIUS, .segments = segments})
        .Translate({0.0f, layerHeight + 0.01f, 0.0f});
}

// Stripes of the icing that wind up the glazed side, like a candy cane's.
MeshBuilder CandyStripesMesh(float layerHeight) {
    constexpr int STEPS = 4;
    const float radius = BoardObjectFactory::LAYER_RADIUS + GLAZE_OUTSET + 0.005f;
    const float bottom = CANDY_BAND_BOTTOM;
    const float top = CandyBandTop(layerHeight);
    const float turn = glm::two_pi<float>() / static_cast<float>(CANDY_STRIPES);
    MeshBuilder stripes;
    for (int stripe = 0; stripe < CANDY_STRIPES; ++stripe) {
        std::vector<std::uint32_t> row;
        for (int step = 0; step <= STEPS; ++step) {
            const float up = static_cast<float>(step) / static_cast<float>(STEPS);
            const float start = turn * static_cast<float>(stripe) + CANDY_STRIPE_TWIST * up;
            for (const float angle : {start, start + turn * CANDY_STRIPE_SHARE}) {
                const glm::vec3 out{std::sin(angle), 0.0f, std::cos(angle)};
                row.push_back(stripes.AddVertex(
                    {.position = out * radius + glm::vec3(0.0f, bottom + (top - bottom) * up, 0.0f),
                     .normal = out}));
            }
        }
        for (int step = 0; step < STEPS; ++step) {
            const auto i = static_cast<std::size_t>(step) * 2;
            stripes.AddTriangle(row[i], row[i + 1], row[i + 3]);
            stripes.AddTriangle(row[i], row[i + 3], row[i + 2]);
        }
    }
    return stripes;
}

// Sprinkles strewn over the glaze pool, spread evenly on a sunflower spiral and turned every way.
MeshBuilder CandySprinklesMesh(float layerHeight) {
    constexpr float GOLDEN_ANGLE = 2.39996f;
    MeshBuilder sprinkles;
    for (int i = 0; i < CANDY_SPRINKLES; ++i) {
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(CANDY_SPRINKLES);
        const float distance = std::sqrt(share) * (GLAZE_POOL_RADIUS - 0.1f);
        const float angle = GOLDEN_ANGLE * static_cast<float>(i);
        const std::size_t color = static_cast<std::size_t>(i) % CANDY_SPRINKLE_COLORS.size();
        sprinkles.Merge(
            MeshBuilder::Capsule({.radius = 0.035f, .height = 0.16f, .segments = 6, .capRings = 2})
                .Rotate(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f)))
                .Rotate(glm::angleAxis(angle * 1.7f, glm::vec3(0.0f, 1.0f, 0.0f)))
                .Translate({std::sin(angle) * distance, layerHeight + 0.03f, std::cos(angle) * distance})
                .SetColor(CANDY_SPRINKLE_COLORS[color]));
    }
    return sprinkles;
}

// The waiting mark's badge, facing +Z: a cream pill for the order's number and a clock.
constexpr float BADGE_HALF_WIDTH = 0.5f;
constexpr float BADGE_RADIUS = 0.45f;
constexpr float BADGE_DEPTH = 0.08f;
constexpr float CLOCK_RADIUS = 0.24f;
constexpr float BADGE_DIGIT_SIZE = 0.55f;

MeshBuilder BadgeMesh() {
    return MeshBuilder::RoundedBox(
        {.size = {2.0f * (BADGE_HALF_WIDTH + BADGE_RADIUS), 2.0f * BADGE_RADIUS, BADGE_DEPTH},
         .cornerRadius = BADGE_RADIUS});
}

// A clock face's rim with its hands at ten past ten, facing +Z.
MeshBuilder ClockMesh() {
    const glm::quat facing = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    MeshBuilder clock =
        MeshBuilder::Torus(
            {.majorRadius = CLOCK_RADIUS, .minorRadius = 0.035f, .segments = 24, .tubeSegments = 4})
            .Rotate(facing);
    for (const auto& [degrees, length] : {std::pair{-60.0f, 0.18f}, std::pair{30.0f, 0.13f}}) {
        clock.Merge(MeshBuilder::Box({.size = {0.05f, length, 0.04f}})
                        .Translate({0.0f, length * 0.5f, 0.0f})
                        .Rotate(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f))));
    }
    return clock;
}

// The ring that marks a plate the lifted layers can be put down on, round its rim.
MeshBuilder DropTargetMesh() {
    return MeshBuilder::Torus({.majorRadius = BoardObjectFactory::PLATE_RADIUS + 0.06f,
                               .minorRadius = 0.07f,
                               .segments = PLATE_SEGMENTS,
                               .tubeSegments = 6})
        .Translate({0.0f, -0.02f, 0.0f});
}

// A part of a layer of this height at each of the layer's levels of detail.
std::shared_ptr<const engine::MeshLod> LayerLevels(MeshBuilder (*shape)(float height, int segments),
                                                   float height) {
    return engine::MeshLod::Build(LAYER_SEGMENT_LEVELS, [shape, height](int segments) {
        return shape(height, segments).BuildShared();
    });
}

}  // namespace

BoardObjectFactory::BoardObjectFactory(std::shared_ptr<const GameplaySettingsSO> gameplaySettings,
                                       StackLayerSettingsSet layerSettings)
    : gameplaySettings_(std::move(gameplaySettings)), layerSettings_(std::move(layerSettings)) {
    const float height = gameplaySettings_ ? gameplaySettings_->cakeLayerHeight : CAKE_LAYER_HEIGHT;
    const float middle = height * 0.5f;
    plate_ = Look::Of(engine::MeshLod::Build(PLATE_SEGMENT_LEVELS,
                                             [](int segments) { return PlateMesh(segments).BuildShared(); }),
                      engine::Material::Create("Plate", PLATE_STONEWARE, engine::MaterialKind::Lit, 0.6f));
    // The body and icing take their colour's materials; until then they are drawn white.
    const auto unset =
        engine::Material::Create("Layer Unset", glm::vec4(1.0f), engine::MaterialKind::Lit, 0.1f);
    // The sponge reaches half way up the icing.
    layerBody_ = Look::Of(LayerLevels(LayerBodyMesh, height * (1.0f - ICING_SHARE * 0.5f)), unset);
    layerIcing_ = Look::Of(LayerLevels(LayerIcingMesh, height), unset);
    layerIcingTop_ = Look::Of(LayerLevels(LayerIcingTopMesh, height), unset);
    // Painted by the colour's materials.
    candyGlaze_ = Look::Of(LayerLevels(CandyGlazeMesh, height), unset);
    candyPool_ = Look::Of(LayerLevels(CandyPoolMesh, height), unset);
    candyStripes_ = {CandyStripesMesh(height).BuildShared(), unset};
    candySprinkles_ = {CandySprinklesMesh(height).BuildShared(),
                       engine::Material::Create("Candies", glm::vec4(1.0f), engine::MaterialKind::Lit, 0.8f)};
    const auto glow =
        engine::Material::Create("Lift Highlight", HIGHLIGHT_GLOW, engine::MaterialKind::Unlit, 0.0f);
    outline_ = {LiftGlowMesh(height).BuildShared(), glow};
    dropTarget_ = {DropTargetMesh().BuildShared(), glow};
    const auto cocoa =
        engine::Material::Create("Waiting Mark", WAITING_INK, engine::MaterialKind::Unlit, 0.0f);
    waitingBadge_ = {BadgeMesh().BuildShared(), engine::Material::Create("Waiting Badge", WAITING_BADGE,
                                                                         engine::MaterialKind::Unlit, 0.0f)};
    waitingClock_ = {ClockMesh().BuildShared(), cocoa};
    orderDigits_ = std::make_shared<const DigitGlyphs>(cocoa);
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
    auto& detail = object.AddComponent<engine::LodGroup>();
    detail.SetRoundLevels({0.0f, -PLATE_THICKNESS * 0.5f, 0.0f}, PLATE_RADIUS, PLATE_SEGMENT_LEVELS,
                          BOARD_OUTLINE_PIXELS);
    AddPart(engine, object, "Plate", plate_, &detail);
    auto& dropMark = object.AddComponent<DropTargetMark>();
    dropMark.stackPosition = plate;
    dropMark.mark = AddPart(engine, object, "DropTargetMark", dropTarget_).gameObject();
    dropMark.mark->SetActive(false);
    AddWaitingMark(engine, plate);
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
    auto& detail = object.AddComponent<engine::LodGroup>();
    detail.SetRoundLevels({0.0f, height * 0.5f, 0.0f}, LAYER_RADIUS + ICING_OVERHANG, LAYER_SEGMENT_LEVELS,
                          BOARD_OUTLINE_PIXELS);
    engine::MeshRenderer& body = AddPart(engine, object, "Body", layerBody_, &detail);
    body.SetCastsShadow(true);
    body.SetShadowRadius(LAYER_RADIUS);
    properties.stackLayerRenderer = &body;
    engine::MeshRenderer& icing = AddPart(engine, object, "Icing", layerIcing_, &detail);
    properties.stackLayerIcingRenderer = &icing;
    // Below the icing, so that whatever moves or squashes the icing takes its top along.
    engine::MeshRenderer& icingTop = AddPart(engine, icing.gameObject(), "IcingTop", layerIcingTop_, &detail);
    properties.stackLayerIcingTopRenderer = &icingTop;
    auto& occlusion = object.AddComponent<LayerOcclusion>();
    occlusion.stackLayer = &layer;
    occlusion.body = &body;
    occlusion.icingTop = &icingTop;
    // The circle inside the sponge's flat bottom, a polygon of as few sides as its coarsest level has.
    occlusion.bodyFootprintRadius =
        (LAYER_RADIUS - LAYER_BODY_BEVEL) *
        std::cos(glm::pi<float>() / static_cast<float>(LAYER_SEGMENT_LEVELS.back()));
    AddLayerDecorations(engine, object, layer, properties, detail);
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

BoardObjectFactory::Look BoardObjectFactory::Look::Of(std::shared_ptr<const engine::MeshLod> levels,
                                                      std::shared_ptr<const engine::Material> material) {
    const std::shared_ptr<const engine::Mesh> finest = levels->finest();
    return {finest, std::move(material), std::move(levels)};
}

engine::MeshRenderer& BoardObjectFactory::AddPart(engine::Engine& engine, engine::GameObject& parent,
                                                  std::string name, const Look& look,
                                                  engine::LodGroup* detail) const {
    if (look.levels != nullptr && detail != nullptr) {
        return engine::MeshRenderer::AddPart(engine, parent, std::move(name), look.levels, look.material,
                                             detail);
    }
    return engine::MeshRenderer::AddPart(engine, parent, std::move(name), look.mesh, look.material);
}

void BoardObjectFactory::AddLayerDecorations(engine::Engine& engine, engine::GameObject& object,
                                             StackLayer& layer, StackLayerProperties& properties,
                                             engine::LodGroup& detail) const {
    const auto hidden = [](engine::GameObject& part) -> engine::GameObject& {
        part.SetActive(false);
        return part;
    };
    engine::GameObject& candies = engine.CreateGameObject("Candies", &object);
    properties.stackLayerCandyGlazeRenderer = &AddPart(engine, candies, "Glaze", candyGlaze_, &detail);
    properties.stackLayerCandyStripesRenderer = &AddPart(engine, candies, "Stripes", candyStripes_);
    properties.stackLayerCandyPoolRenderer = &AddPart(engine, candies, "Pool", candyPool_, &detail);
    AddPart(engine, candies, "Sprinkles", candySprinkles_);
    layer.stackLayerCandies = &hidden(candies);
    const float height = gameplaySettings_ ? gameplaySettings_->cakeLayerHeight : CAKE_LAYER_HEIGHT;
    const std::shared_ptr<const LayerSymbolLooks> symbols =
        LayerSymbolLooksFor({.layer = {LAYER_RADIUS, height}, .radius = LAYER_RADIUS + SYMBOL_OUTSET});
    engine::MeshRenderer& symbol =
        engine::MeshRenderer::AddPart(engine, object, "Symbol", symbols->front().mesh, symbols->front().ink);
    hidden(symbol.gameObject());
    object.AddComponent<LayerSymbolView>(symbol, symbols);
    layer.stackLayerOutline = &hidden(AddPart(engine, object, "Outline", outline_).gameObject());

    engine::GameObject& signHolder = engine.CreateGameObject("LockedObjectWrapper", &object);
    layer.lockedObjectOutline =
        &AddPart(engine, signHolder, "LockedObjectOutline", cantMoveOutline_).gameObject();
    layer.lockedObject = &AddPart(engine, signHolder, "LockedObject", cantMoveSign_).gameObject();
    signHolder.SetActive(false);
    layer.lockedObjectWrapper = &signHolder;
}

void BoardObjectFactory::AddWaitingMark(engine::Engine& engine, StackPosition& plate) const {
    engine::GameObject& holder = engine.CreateGameObject("WaitingOrderMark", &plate.gameObject());
    AddPart(engine, holder, "Badge", waitingBadge_);
    engine::MeshRenderer& clock = AddPart(engine, holder, "Clock", waitingClock_);
    clock.transform().SetLocalPosition({BADGE_HALF_WIDTH * 0.75f, 0.0f, BADGE_DEPTH * 0.5f});
    engine::GameObject& number = engine.CreateGameObject("OrderNumber", &holder);
    number.transform().SetLocalPosition({-BADGE_HALF_WIDTH * 0.5f, 0.0f, BADGE_DEPTH * 0.5f + 0.01f});
    number.transform().SetLocalScale(glm::vec3(BADGE_DIGIT_SIZE));
    auto& digits = number.AddComponent<DigitText>();
    digits.glyphs = orderDigits_;
    auto& waiting = plate.gameObject().AddComponent<WaitingOrderMark>();
    waiting.stackPosition = plate;
    waiting.mark = holder;
    waiting.orderNumber = digits;
    holder.SetActive(false);
}

void BoardObjectFactory::DressSpecialLayer(engine::Engine& engine, StackLayer& layer) const {
    specialLayers_->Dress(engine, layer);
}
