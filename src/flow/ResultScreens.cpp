/*
 * Builds the lose and win screens as inactive canvases. Both start from ResultFrame, which
 * supplies the panel and its pop-in, then add title lines, a coin amount and a continue button
 * with its own component. The win screen also takes its panel size, coin flight and ad parts from
 * the settings passed in, and wires those parts together through the components' public fields.
 */
#include "flow/ResultScreens.h"

#include <string>

#include "engine/core/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/ui/Text.h"
#include "flow/CoinArt.h"
#include "flow/CoinScreensBuilder.h"
#include "flow/DialogFrame.h"
#include "flow/DoubleCoinsOffer.h"
#include "flow/FlyingCoinsCanvas.h"
#include "flow/GameSounds.h"
#include "flow/InterstitialAfterWin.h"
#include "flow/LoseContinueButton.h"
#include "flow/MainScreens.h"
#include "flow/MainSettings.h"
#include "flow/PopIn.h"
#include "flow/ScreenIcons.h"
#include "flow/ScreenLayers.h"
#include "flow/WinContinueButton.h"
#include "framework/ScreenKit.h"

namespace {

using engine::GameObject;

// The offer panel is 220 units taller than this one, which makes room for a second button.
constexpr glm::vec2 PANEL_SIZE{880.0f, 900.0f};
// The win panel with the rewarded offer between the reward and the continue button.
constexpr glm::vec2 OFFER_PANEL_SIZE{880.0f, 1120.0f};
constexpr float OFFER_FROM_BOTTOM = 350.0f;
// The panels sit a little above the middle, clear of the thumb's resting place.
constexpr float PANEL_OFFSET = 80.0f;
constexpr float TITLE_SIZE = 110.0f;
constexpr float SUBTITLE_SIZE = 54.0f;
constexpr float BUTTON_FROM_BOTTOM = 150.0f;
// A deep honey that reads on the cream panel.
constexpr glm::vec4 COIN_TEXT{0.86f, 0.56f, 0.14f, 1.0f};
constexpr float COIN_DIAMETER = 124.0f;

// The coins a result gives: the game's coin and the amount beside it, in the middle of `parent`.
engine::Text& AddCoinAmount(ScreenKit& kit, GameObject& parent, std::int32_t coins) {
    GameObject& row = kit.Element(parent, "Amount", {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 160.0f});
    GameObject& coin = kit.Element(row, "Coin", {0.5f, 0.5f}, {-120.0f, 0.0f}, glm::vec2(COIN_DIAMETER));
    ScreenKit::AddPicture(coin, kit.PaintedOnce("Coin", COIN_DIAMETER, CoinArt::Coin));
    return kit.AddText(kit.Element(row, "Coins", {0.5f, 0.5f}, {70.0f, 0.0f}, {260.0f, 140.0f}),
                       "+" + std::to_string(coins), 96.0f, COIN_TEXT);
}

// Three stars over the panel's top edge, the middle one larger and higher.
void AddStars(ScreenKit& kit, GameObject& panel) {
    struct Placed {
        float x;
        float y;
        float size;
    };
    // Offsets count from the middle of the panel's top edge: the side stars sit 10 units below it,
    // the middle one 30 above.
    for (const Placed star :
         {Placed{-230.0f, -10.0f, 170.0f}, Placed{230.0f, -10.0f, 170.0f}, Placed{0.0f, 30.0f, 230.0f}}) {
        GameObject& object = kit.Element(panel, "Star", {0.5f, 1.0f}, {star.x, star.y}, glm::vec2(star.size));
        // Shadow and face share this one shape. It is painted white, so the colour given to
        // AddPicture decides how each looks.
        const engine::Sprite shape = kit.PaintedOnce("Star", star.size, ScreenIcons::Star);
        // Added before the face, so that the face draws over it and only the part pushed 10 units
        // down shows.
        GameObject& shadow = kit.FullElement(object, "Shadow");
        engine::RectTransform::Of(shadow).SetAnchoredPosition({0.0f, -10.0f});
        ScreenKit::AddPicture(shadow, shape, ScreenPalette::SHADOW);
        ScreenKit::AddPicture(kit.FullElement(object, "Face"), shape, ScreenPalette::HONEY);
    }
}

DialogFrame ResultFrame(ScreenKit& kit, GameObject& parent, const std::string& name,
                        const glm::vec2& size = PANEL_SIZE) {
    DialogFrame frame = DialogFrame::Build(kit, parent, name, ScreenLayers::SCREEN, size, PANEL_OFFSET);
    // On the panel and not the canvas, so that only the panel springs.
    frame.panel.AddComponent<PopIn>();
    frame.canvas.SetActive(false);
    return frame;
}

}  // namespace

GameObject& ResultScreens::BuildLose(ScreenKit& kit, GameObject& parent) {
    const DialogFrame frame = ResultFrame(kit, parent, "LoseCanvas");
    frame.AddLine(kit, "Title", "Out of moves", 170.0f, TITLE_SIZE, ScreenPalette::COCOA);
    frame.AddLine(kit, "Subtitle", "This cake needs another try", 300.0f, SUBTITLE_SIZE,
                  ScreenPalette::COCOA_SOFT);

    GameObject& reward = kit.Element(frame.panel, "Reward", {0.5f, 0.5f}, {0.0f, -20.0f}, {520.0f, 160.0f});
    // The amount comes from the continue button's class, so the text follows any change to
    // CONSOLATION_COINS.
    AddCoinAmount(kit, reward, LoseContinueButton::CONSOLATION_COINS);

    frame
        .AddButton(kit, MainScreens::LOSE_CONTINUE_BUTTON_NAME, "Continue", BUTTON_FROM_BOTTOM,
                   ScreenPalette::RASPBERRY)
        .AddComponent<LoseContinueButton>();
    return frame.canvas;
}

GameObject& ResultScreens::BuildWin(ScreenKit& kit, GameObject& parent, GameObject* overlay,
                                    const CoinFlightSettings& coinFlight, const AdPlacementSettings& ads) {
    const DialogFrame frame =
        ResultFrame(kit, parent, "WinCanvas", ads.doubleCoinsOffer ? OFFER_PANEL_SIZE : PANEL_SIZE);
    AddStars(kit, frame.panel);
    frame.AddLine(kit, "Title", "Well done!", 230.0f, TITLE_SIZE, ScreenPalette::RASPBERRY);
    frame.AddLine(kit, "Subtitle", "Every order is baked", 350.0f, SUBTITLE_SIZE, ScreenPalette::COCOA_SOFT);

    // In the 1120-unit panel the reward stays at the centre, 560 above the bottom edge. In the
    // 900-unit one it drops by 40, to 410 above it.
    GameObject& reward = kit.Element(frame.panel, "Reward", {0.5f, 0.5f},
                                     {0.0f, ads.doubleCoinsOffer ? 0.0f : -40.0f}, {640.0f, 200.0f});
    // Derived from the number of flying images, so a change to the flight's settings changes the
    // reward shown: 10 images give ten times COINS_PER_IMAGE. The label and the doubling offer
    // both use this figure and so agree.
    const std::int32_t coins = coinFlight.coinImages * FlyingCoinsCanvas::COINS_PER_IMAGE;
    engine::Text& amount = AddCoinAmount(kit, reward, coins);
    auto& button = frame
                       .AddButton(kit, MainScreens::WIN_CONTINUE_BUTTON_NAME, "Continue", BUTTON_FROM_BOTTOM,
                                  ScreenPalette::RASPBERRY)
                       .AddComponent<WinContinueButton>();
    button.collectSound = GameSounds::CoinCollect();
    // Without an overlay the coins have nowhere to land, so flyingCoins stays unset; the amount is
    // still shown.
    if (overlay != nullptr) {
        button.flyingCoins = CoinScreensBuilder::BuildCoinFlight(kit, reward, *overlay, coinFlight);
    }
    if (ads.interstitialAfterWin) {
        button.gameObject().AddComponent<InterstitialAfterWin>().fromLevel = ads.interstitialFromLevel;
    }
    if (ads.doubleCoinsOffer) {
        GameObject& offer = frame.AddButton(kit, MainScreens::DOUBLE_COINS_BUTTON_NAME, "Double coins",
                                            OFFER_FROM_BOTTOM, ScreenPalette::MINT);
        // Having the placement switched on is not enough to show the offer: its button starts
        // inactive.
        offer.SetActive(false);
        // Sits on the panel because the offer's own object is inactive and would keep a component
        // on it from running. `reward` is the undoubled amount, the same one the label starts
        // with.
        auto& doubling = frame.panel.AddComponent<DoubleCoinsOffer>();
        doubling.offerButton = offer;
        doubling.continueButton = button.gameObject().GetComponent<engine::Button>();
        doubling.amountText = amount;
        doubling.reward = coins;
    }
    return frame.canvas;
}
