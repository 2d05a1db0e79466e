/*
 * Builds the coin counter first and then the coin flight that ends on it. The link between the two
 * is the icon's animator: the counter's builder stores it in the PersistantCanvas, and the flight
 * reads it back to find the place to fly to. BuildOverlay therefore has to run before
 * BuildCoinFlight, and its canvas is what the flight must be given. Both the icon and the flying
 * coins get their picture the same way, differing only in diameter.
 */
#include "flow/CoinScreensBuilder.h"

#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/ui/Text.h"
#include "flow/CoinAnimations.h"
#include "flow/CoinArt.h"
#include "flow/CurrencyManager.h"
#include "flow/FlyingCoinsCanvas.h"
#include "flow/MainSettings.h"
#include "flow/MonitorSoft.h"
#include "flow/PersistantCanvas.h"
#include "flow/ScreenLayers.h"
#include "framework/HudElement.h"
#include "framework/ScreenKit.h"

namespace {

using engine::GameObject;

constexpr glm::vec2 COUNTER_SIZE{330.0f, 112.0f};
constexpr float COUNTER_SIDE_MARGIN = 36.0f;
// Level with the settings button in the opposite corner.
constexpr float COUNTER_CENTRE_FROM_TOP = 110.0f;
// The icon stands a little proud of the pill's left end.
constexpr float ICON_DIAMETER = 132.0f;
constexpr float ICON_OVERHANG = 18.0f;
constexpr float AMOUNT_SIZE = 64.0f;
constexpr float AMOUNT_MIN_SIZE = 30.0f;
constexpr float AMOUNT_GAP = 16.0f;
constexpr float FLYING_COIN_DIAMETER = 104.0f;

engine::UiImage& AddCoinImage(ScreenKit& kit, GameObject& object, float diameter) {
    return ScreenKit::AddPicture(object, kit.PaintedOnce("Coin", diameter, CoinArt::Coin));
}

MonitorSoft& BuildCounter(ScreenKit& kit, GameObject& area, PersistantCanvas& overlay) {
    // The position is that of the pill's centre, measured from the top right corner: 165 + 36 =
    // 201 units to the left leaves the margin of 36 between the pill's right edge and the side.
    GameObject& pill =
        kit.Element(area, CoinScreensBuilder::COUNTER_NAME, {1.0f, 1.0f},
                    {-(COUNTER_SIZE.x * 0.5f + COUNTER_SIDE_MARGIN), -COUNTER_CENTRE_FROM_TOP}, COUNTER_SIZE);
    // A corner radius of half the height, 56, rounds the ends into half circles.
    kit.AddPanel(pill, ScreenPalette::CREAM, true, COUNTER_SIZE.y * 0.5f);
    pill.AddComponent<HudElement>();

    const float iconLeft = -ICON_OVERHANG;
    // The icon's left edge is at -18, outside the pill, which puts its centre at -18 + 66 = 48.
    GameObject& icon = kit.Element(pill, CoinScreensBuilder::COIN_ICON_NAME, {0.0f, 0.5f},
                                   {iconLeft + ICON_DIAMETER * 0.5f, 0.0f}, glm::vec2(ICON_DIAMETER));
    AddCoinImage(kit, icon, ICON_DIAMETER);
    auto& bounce = icon.AddComponent<engine::Animator>();
    CoinAnimations::AddBounceStates(bounce);

    // The amount takes what is left of the pill beside the icon. It starts at -18 + 132 + 16 = 130
    // and keeps 0.4 of the height, 44.8, free for the round right end, so it is 155.2 wide.
    const float amountLeft = iconLeft + ICON_DIAMETER + AMOUNT_GAP;
    const float amountWidth = COUNTER_SIZE.x - amountLeft - COUNTER_SIZE.y * 0.4f;
    GameObject& amount = kit.Element(pill, "Amount", {0.0f, 0.5f}, {amountLeft + amountWidth * 0.5f, 0.0f},
                                     {amountWidth, COUNTER_SIZE.y});
    engine::Text& digits = kit.AddText(amount, "0", AMOUNT_SIZE, ScreenPalette::COCOA);
    // A big balance shrinks to fit rather than spill out of the pill.
    digits.SetBestFit(true, AMOUNT_MIN_SIZE, AMOUNT_SIZE);

    auto& monitor = pill.AddComponent<MonitorSoft>();
    monitor.softAmountText = digits;
    // The counter and the canvas share one animator, so the bounce can be started from either of
    // them.
    monitor.softIconAnimator = bounce;
    overlay.softBounceAnimator = bounce;
    return monitor;
}

}  // namespace

GameObject& CoinScreensBuilder::BuildOverlay(ScreenKit& kit, GameObject& parent) {
    GameObject& canvas = kit.Canvas(parent, OVERLAY_NAME, ScreenLayers::OVERLAY);
    auto& overlay = canvas.AddComponent<PersistantCanvas>();
    MonitorSoft& monitor = BuildCounter(kit, kit.SafeArea(canvas), overlay);
    // CurrencyManager only loads the balance in Awake and first shows it in Start, so the counter
    // may be set after the component has been added.
    kit.engine().CreateGameObject("CurrencyManager").AddComponent<CurrencyManager>().monitorSoft = monitor;
    return canvas;
}

FlyingCoinsCanvas& CoinScreensBuilder::BuildCoinFlight(ScreenKit& kit, GameObject& winContent,
                                                       GameObject& overlay,
                                                       const CoinFlightSettings& settings) {
    // Checked before anything is created, so a wrong overlay leaves `winContent` as it was.
    PersistantCanvas* counter = overlay.GetComponent<PersistantCanvas>();
    if (counter == nullptr || !counter->softBounceAnimator) {
        throw std::invalid_argument("CoinScreensBuilder: " + overlay.name() +
                                    " has no coin counter to fly to");
    }
    GameObject& box = kit.FullElement(winContent, "CoinBox");
    // The flight takes the box's rectangle as it wakes, so it wakes once it has been given the box.
    box.SetActive(false);
    auto& flight = box.AddComponent<FlyingCoinsCanvas>();
    flight.coinBox = engine::RectTransform::Of(box);
    // The target is the icon itself, not the pill, found through the animator that sits on it.
    flight.flyPosition = engine::RectTransform::Of(counter->softBounceAnimator->gameObject());
    flight.persistantCanvas = *counter;
    flight.flyDuration = settings.flyDuration;
    // The images are numbered from 1 and listed in the order they are created; with a count of
    // zero the list stays empty.
    for (int i = 0; i < settings.coinImages; ++i) {
        GameObject& coin = kit.Element(box, "FlyingCoin" + std::to_string(i + 1), {0.5f, 0.5f}, {0.0f, 0.0f},
                                       glm::vec2(FLYING_COIN_DIAMETER));
        AddCoinImage(kit, coin, FLYING_COIN_DIAMETER);
        coin.SetActive(false);
        flight.allFlyingObjects.emplace_back(engine::RectTransform::Of(coin));
    }
    box.SetActive(true);
    return flight;
}
