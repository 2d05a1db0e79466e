#include "mechanics/OrderCardBuilder.h"

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/UiImage.h"
#include "engine/particles/ParticleSettings.h"
#include "framework/ScreenKit.h"
#include "mechanics/CakeStackLayout.h"
#include "mechanics/LayerSymbolArt.h"
#include "mechanics/OrderAnimations.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Measures in reference units.
constexpr float SIDE_PADDING = 12.0f;
constexpr float TOP_PADDING = 22.0f;
// The progress bar along the bottom, and the room the cake leaves above it.
constexpr float BAR_HEIGHT = 18.0f;
constexpr float BAR_BOTTOM = 18.0f;
constexpr float BAR_SIDE_PADDING = 22.0f;
constexpr float CAKE_BOTTOM = BAR_BOTTOM + BAR_HEIGHT + 22.0f;
constexpr float BOARD_HEIGHT = 16.0f;
// The number badge and the completion mark stand over the card's top corners, inside its sides: the cards
// of a row stand close, and neither may cover its neighbour's.
constexpr float BADGE_SIZE = 64.0f;
constexpr float BADGE_INSET = 16.0f;
constexpr float BADGE_TEXT_SIZE = 40.0f;
constexpr float MARK_SIZE = 72.0f;
constexpr float MARK_TICK_SIZE = 42.0f;
constexpr float MARK_TICK_STROKE = 8.0f;

constexpr glm::vec4 BOARD_SHADE{0.36f, 0.22f, 0.18f, 0.16f};
constexpr glm::vec4 BAR_TRACK{0.36f, 0.22f, 0.18f, 0.16f};
constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 SPARK_PINK{1.0f, 0.55f, 0.72f, 1.0f};
constexpr glm::vec4 SPARK_GOLD{1.0f, 0.88f, 0.45f, 1.0f};
constexpr int SPARK_COUNT = 18;
// Just outside a card of the panel's height.
constexpr float SPARK_RING_RADIUS = 135.0f;

// An element spanning the anchors' spread of its parent, grown by `grow` and moved by `offset`.
GameObject& Spanned(ScreenKit& kit, GameObject& parent, const std::string& name, const glm::vec2& anchorMin,
                    const glm::vec2& anchorMax, const glm::vec2& grow, const glm::vec2& offset) {
    GameObject& object = kit.engine().CreateGameObject(name, &parent);
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(grow);
    rect.SetAnchoredPosition(offset);
    return object;
}

// Sugar flying out from under the card, in the card's plane.
engine::ParticleSettings ArrivalSparks(float worldPerUnit) {
    engine::ParticleSettings settings =
        engine::ParticleSettings::Burst(SPARK_COUNT, 0.05, engine::SimulationSpace::Local);
    // Born round the card's rim: the panel is drawn over the world, so sugar under the card would not show.
    settings.shape = {
        .type = engine::EmitterShapeType::Circle, .radius = SPARK_RING_RADIUS, .emitFromShell = true};
    settings.startLifetime = {0.35f, 0.55f};
    settings.startSpeed = {200.0f, 380.0f};
    settings.startSize = {16.0f * worldPerUnit, 26.0f * worldPerUnit};
    settings.startRotation = {0.0f, 360.0f};
    settings.rotationSpeed = {-240.0f, 240.0f};
    settings.startColor = {SPARK_PINK, SPARK_GOLD};
    settings.damping = 4.5f;
    settings.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.35f}};
    settings.colorOverLifetime = {
        {0.0f, glm::vec4(1.0f)}, {0.6f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    return settings;
}

// A layer's symbol over its picture, where the board's layers wear it on their side.
engine::UiImage& AddSymbol(ScreenKit& kit, GameObject& slot, OrderCardBuilder::PictureShape pictures) {
    const LayerSymbolPlacement placement;
    const float height = pictures.step * placement.size;
    const float width = height / pictures.aspect;
    const float middle = pictures.sideBottom + pictures.step * placement.middle;
    GameObject& symbol = Spanned(kit, slot, "Symbol", {0.5f - width * 0.5f, middle - height * 0.5f},
                                 {0.5f + width * 0.5f, middle + height * 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    engine::UiImage& image = ScreenKit::AddPicture(symbol, {}, WHITE);
    image.SetPreserveAspect(true);
    symbol.SetActive(false);
    return image;
}

// The layer pictures and their symbols, bottom slot first in the hierarchy so that each layer is drawn over
// the one below it; filled in top layer first, as the target lists its layers.
void AddLayerSlots(ScreenKit& kit, GameObject& body, OrderCardBuilder::PictureShape pictures,
                   OrderGroup& group) {
    GameObject& board = Spanned(kit, body, "CakeBoard", {0.0f, 0.0f}, {1.0f, 0.0f},
                                {-4.0f * SIDE_PADDING, BOARD_HEIGHT}, {0.0f, CAKE_BOTTOM});
    ScreenKit::AddPicture(board, kit.sprites().Pill(BOARD_HEIGHT), BOARD_SHADE, engine::UiImageType::Sliced);

    GameObject& stack = Spanned(kit, body, "Layers", {0.0f, 0.0f}, {1.0f, 1.0f},
                                {-2.0f * SIDE_PADDING, -(TOP_PADDING + CAKE_BOTTOM)},
                                {0.0f, (CAKE_BOTTOM - TOP_PADDING) * 0.5f});
    auto& layout = stack.AddComponent<CakeStackLayout>();
    layout.SetPictureAspect(pictures.aspect);
    layout.SetStep(pictures.step);

    group.cakeLayerImages.resize(OrderCardBuilder::LAYER_SLOTS);
    group.cakeLayerSymbols.resize(OrderCardBuilder::LAYER_SLOTS);
    for (int k = OrderCardBuilder::LAYER_SLOTS - 1; k >= 0; --k) {
        GameObject& slot = kit.engine().CreateGameObject("Layer_" + std::to_string(k), &stack);
        RectTransform::Of(slot);
        GameObject& picture = kit.FullElement(slot, "Picture");
        engine::UiImage& image = ScreenKit::AddPicture(picture, {}, WHITE);
        image.SetPreserveAspect(true);
        group.cakeLayerImages[static_cast<std::size_t>(k)] = image;
        group.cakeLayerSymbols[static_cast<std::size_t>(k)] = AddSymbol(kit, slot, pictures);
        slot.SetActive(false);
    }
}

void AddProgressBar(ScreenKit& kit, GameObject& body, Order& order) {
    GameObject& group =
        Spanned(kit, body, "Progress", {0.0f, 0.0f}, {1.0f, 0.0f}, {-2.0f * BAR_SIDE_PADDING, BAR_HEIGHT},
                {0.0f, BAR_BOTTOM + BAR_HEIGHT * 0.5f});
    ScreenKit::AddPicture(group, kit.sprites().Pill(BAR_HEIGHT), BAR_TRACK, engine::UiImageType::Sliced);

    GameObject& bar = kit.FullElement(group, "Bar");
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetTransition(engine::UiTransition::None);
    slider.SetInteractable(false);
    GameObject& fill = kit.FullElement(kit.FullElement(bar, "FillArea"), "Fill");
    ScreenKit::AddPicture(fill, kit.sprites().Pill(BAR_HEIGHT), ScreenPalette::MINT,
                          engine::UiImageType::Sliced);
    slider.SetFillRect(&RectTransform::Of(fill));
    slider.SetValueWithoutNotify(0.0f);
    bar.SetActive(false);

    order.orderSliderGroup = group;
    order.orderSlider = slider;
}

void AddOrderNumber(ScreenKit& kit, GameObject& body, Order& order) {
    GameObject& badge = kit.Element(body, "OrderNumber", {0.0f, 1.0f}, {BADGE_SIZE * 0.5f, -BADGE_INSET},
                                    {BADGE_SIZE, BADGE_SIZE});
    ScreenKit::AddPicture(badge, kit.sprites().Circle(BADGE_SIZE * 0.5f), ScreenPalette::RASPBERRY);
    engine::Text& number =
        kit.AddText(kit.FullElement(badge, "Number"), "1", BADGE_TEXT_SIZE, ScreenPalette::CREAM);
    badge.SetActive(false);
    order.orderNumberGroup = badge;
    order.orderNumberText = number;
}

GameObject& AddCompletionMark(ScreenKit& kit, GameObject& body) {
    GameObject& mark = kit.Element(body, "OrderComplete", {1.0f, 1.0f}, {-MARK_SIZE * 0.5f, -BADGE_INSET},
                                   {MARK_SIZE, MARK_SIZE});
    ScreenKit::AddPicture(mark, kit.sprites().Circle(MARK_SIZE * 0.5f), ScreenPalette::MINT);
    GameObject& tick =
        kit.Element(mark, "Tick", {0.5f, 0.5f}, {0.0f, 0.0f}, {MARK_TICK_SIZE, MARK_TICK_SIZE});
    ScreenKit::AddPicture(tick, kit.sprites().CheckMark(MARK_TICK_SIZE, MARK_TICK_STROKE),
                          ScreenPalette::CREAM);
    // Hidden until the completion animation springs it in.
    mark.transform().SetLocalScale(glm::vec3(0.0f));
    return mark;
}

}  // namespace

OrderCardBuilder::Card OrderCardBuilder::Build(ScreenKit& kit, GameObject& row, int index, float worldPerUnit,
                                               PictureShape pictures) {
    GameObject& card = kit.engine().CreateGameObject("Order_" + std::to_string(index), &row);
    RectTransform::Of(card);
    auto& order = card.AddComponent<Order>();

    GameObject& body = kit.FullElement(card, "Body");
    engine::UiImage& face = kit.AddPanel(body, ScreenPalette::CREAM);
    face.SetRaycastTarget(false);
    OrderGroup group{card, {}, {}};
    AddLayerSlots(kit, body, pictures, group);
    AddProgressBar(kit, body, order);
    AddOrderNumber(kit, body, order);
    GameObject& mark = AddCompletionMark(kit, body);
    order.orderComplete = mark;

    GameObject& sparks = kit.engine().CreateGameObject("ArriveParticles", &card);
    // The emitter's circle lies in its XZ plane: turned into the card's plane.
    sparks.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    order.layerArriveParticles = sparks.AddComponent<engine::ParticleSystem>(
        ArrivalSparks(worldPerUnit), static_cast<std::uint64_t>(index) + 1);

    auto& animator = card.AddComponent<engine::Animator>();
    OrderAnimations::AddCardStates(animator, {.body = "Body", .mark = "Body/OrderComplete", .face = face});
    order.orderAnimator = animator;
    // Shown by the panel when a target needs it.
    card.SetActive(false);
    return {order, std::move(group)};
}
