/*
 * Builds the three parts of the hint (a finger on its own canvas, a button and a message line) and
 * then joins them through one HintButton component on the button. The finger comes first because
 * the component takes references to it at the end. The price label and the component read the same
 * settings, so the two start equal. The finger's highlight and the message line start inactive,
 * while the button is left as the kit made it.
 */
#include "flow/HintButtonBuilder.h"

#include <string>

#include <glm/vec2.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/CoinArt.h"
#include "flow/HintButton.h"
#include "flow/MainSettings.h"
#include "flow/ScreenLayers.h"
#include "framework/ScreenKit.h"
#include "tutorial/FingerBuilder.h"
#include "tutorial/UIMaskController.h"

namespace {

using engine::GameObject;

constexpr glm::vec2 BUTTON_SIZE{300.0f, 170.0f};
// Centre of the button from the corner: margins of 40 and 60 plus half the size give 190 and 145,
// so a change to BUTTON_SIZE leaves the margins alone.
constexpr glm::vec2 BUTTON_CORNER_OFFSET{40.0f + BUTTON_SIZE.x * 0.5f, 60.0f + BUTTON_SIZE.y * 0.5f};
constexpr float WORD_SIZE = 62.0f;
constexpr float PRICE_SIZE = 48.0f;
constexpr float COIN_DIAMETER = 48.0f;
constexpr float MESSAGE_SIZE = 54.0f;
constexpr glm::vec2 MESSAGE_BOX{960.0f, 100.0f};

}  // namespace

void HintButtonBuilder::Build(ScreenKit& kit, GameObject& root, GameObject& area,
                              const HintSettings& settings) {
    GameObject& fingerCanvas = kit.Canvas(root, "HintFingerCanvas", ScreenLayers::OVERLAY + 1);
    const FingerBuilder::Pointer finger =
        FingerBuilder::BuildPointer(kit, fingerCanvas, engine::RectTransform::Of(fingerCanvas));
    finger.highlight.gameObject().SetActive(false);

    GameObject& button = kit.Button(area, BUTTON_NAME, "", {0.0f, 0.0f}, BUTTON_CORNER_OFFSET, BUTTON_SIZE,
                                    ScreenPalette::HONEY);
    kit.AddText(kit.Element(button, "Word", {0.5f, 0.5f}, {0.0f, 30.0f}, {BUTTON_SIZE.x, 80.0f}), "HINT",
                WORD_SIZE, ScreenPalette::COCOA);
    GameObject& coin = kit.Element(button, "Coin", {0.5f, 0.5f}, {-60.0f, -38.0f}, glm::vec2(COIN_DIAMETER));
    ScreenKit::AddPicture(coin, kit.PaintedOnce("Coin", COIN_DIAMETER, CoinArt::Coin));
    engine::Text& price =
        kit.AddText(kit.Element(button, "Price", {0.5f, 0.5f}, {24.0f, -38.0f}, {160.0f, 60.0f}),
                    std::to_string(settings.price), PRICE_SIZE, ScreenPalette::COCOA);

    // The y is the button's top edge, 145 + 85 = 230, plus the box's height, so 330. Placed by its
    // centre like the button, the box spans 280 to 380 and stays clear of it.
    GameObject& line =
        kit.Element(area, "HintMessage", {0.5f, 0.0f},
                    {0.0f, BUTTON_CORNER_OFFSET.y + BUTTON_SIZE.y * 0.5f + MESSAGE_BOX.y}, MESSAGE_BOX);
    engine::Text& message = kit.AddText(line, "", MESSAGE_SIZE, ScreenPalette::COCOA);
    message.SetOutlineWidth(MESSAGE_SIZE / 28.0f);
    message.SetOutlineColor(ScreenPalette::CREAM);
    line.SetActive(false);

    auto& hint = button.AddComponent<HintButton>();
    hint.price = settings.price;
    hint.waitForSearch = settings.waitForSearch;
    hint.finger = finger.highlight;
    hint.fingerAnimator = finger.finger;
    hint.priceText = price;
    hint.messageText = message;
}
