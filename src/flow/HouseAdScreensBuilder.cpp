/*
 * Creates the object trees for the house ads and connects them to the components that drive them.
 * Build makes the card and the banner under one holder and fills the HouseAdCanvas references as
 * the widgets appear. BuildWhiteSpace makes a separate root with the strip and the handler that
 * owns it. The two meet at run time, when HouseAdCanvas reads the strip's height to place the
 * banner. Card, close button, banner and white strip all start inactive.
 */
#include "flow/HouseAdScreensBuilder.h"

#include "engine/core/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/ui/Text.h"
#include "flow/DialogFrame.h"
#include "flow/EscapeButton.h"
#include "flow/HouseAdCanvas.h"
#include "flow/ScreenLayers.h"
#include "framework/HudElement.h"
#include "framework/ScreenKit.h"
#include "mechanics/LayerPictures.h"
#include "sdk/LocalMediation.h"
#include "tutorial/BannerWhiteSpaceHandler.h"

namespace {

using engine::GameObject;

constexpr glm::vec2 CARD_SIZE{900.0f, 1400.0f};
constexpr float CAKE_WIDTH = 420.0f;
constexpr float CAKE_FROM_TOP = 290.0f;
// The size of a phone banner, 50 points high, in reference units.
constexpr float BANNER_HEIGHT = 100.0f;
constexpr glm::vec4 WHITE_SPACE{1.0f, 1.0f, 1.0f, 1.0f};

// The cake of the day: three layer pictures stacked from the bottom, each over the top of the one below.
void AddCake(ScreenKit& kit, GameObject& panel, HouseAdCanvas& view) {
    // The width fixes the height through the pictures' aspect, and each layer sits one step above
    // the last. Since a step is a share of the height, changing CAKE_WIDTH scales the whole stack.
    const float height = CAKE_WIDTH / LayerPictures::ASPECT;
    const float step = height * LayerPictures::StackStep();
    // One full layer plus a step for each further one: a height of 300 and a step of 100 would
    // give 300 + 2 * 100 = 500.
    const float total = height + step * static_cast<float>(HouseAdCanvas::CAKE_LAYERS - 1);
    // Half the total is taken off because the element is placed by its centre; the top of the cake
    // then stays at CAKE_FROM_TOP whatever its height.
    GameObject& cake =
        kit.Element(panel, "Cake", {0.5f, 1.0f}, {0.0f, -CAKE_FROM_TOP - total * 0.5f}, {CAKE_WIDTH, total});
    for (std::size_t i = 0; i < HouseAdCanvas::CAKE_LAYERS; ++i) {
        // Measured from the middle of the cake. With the same 300, 100 and 500, the layers land at
        // -100, 0 and 100, so the first touches the bottom edge and the last the top.
        const float y = -total * 0.5f + height * 0.5f + step * static_cast<float>(i);
        GameObject& layer = kit.Element(cake, "Layer", {0.5f, 0.5f}, {0.0f, y}, {CAKE_WIDTH, height});
        auto& image = layer.AddComponent<engine::UiImage>();
        // The pictures are decoration and must not catch touches.
        image.SetRaycastTarget(false);
        view.cakeLayers[i] = image;
    }
}

GameObject& BuildCard(ScreenKit& kit, GameObject& parent, HouseAdCanvas& view) {
    const DialogFrame frame = DialogFrame::Build(kit, parent, "HouseAdCard", ScreenLayers::AD, CARD_SIZE);
    frame.AddLine(kit, "Sponsored", "A word from the bakery", 70.0f, 40.0f, ScreenPalette::COCOA_SOFT);
    frame.AddLine(kit, "Title", "Cake of the day", 170.0f, 96.0f, ScreenPalette::RASPBERRY);
    AddCake(kit, frame.panel, view);
    // This text and the next two start empty because ShowHouseCard and UpdateHouseCard write them.
    view.cakeNameText = frame.AddLine(kit, "CakeName", "", 820.0f, 76.0f, ScreenPalette::COCOA);
    view.pitchText = frame.AddLine(kit, "Pitch", "", 930.0f, 48.0f, ScreenPalette::COCOA_SOFT);
    view.countdownText = frame.AddLine(kit, "Countdown", "", 1040.0f, 56.0f, ScreenPalette::RASPBERRY);
    GameObject& close =
        frame.AddButton(kit, HouseAdCanvas::CLOSE_BUTTON_NAME, "Close", 130.0f, ScreenPalette::COCOA_SOFT);
    close.AddComponent<EscapeButton>();
    // Stays hidden until UpdateHouseCard is told that the ad may be closed.
    close.SetActive(false);
    view.closeButton = close;
    // The whole canvas is switched off and returned, so view.card shows or hides everything on the
    // card in one call.
    frame.canvas.SetActive(false);
    return frame.canvas;
}

GameObject& BuildBanner(ScreenKit& kit, GameObject& parent) {
    GameObject& canvas = kit.Canvas(parent, "HouseBannerCanvas", ScreenLayers::BANNER);
    GameObject& strip = kit.Element(canvas, "HouseBanner", {0.5f, 0.0f}, {0.0f, 0.0f},
                                    {ScreenKit::REFERENCE_WIDTH, BANNER_HEIGHT});
    engine::RectTransform& rect = engine::RectTransform::Of(strip);
    // The anchors stretch the strip across its parent, so the size delta's x of 0 below means full
    // width and replaces the reference width given above.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    // With the pivot on the bottom edge, the anchored y is the height of that edge, which
    // HouseAdCanvas::LateUpdate counts on.
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, BANNER_HEIGHT});
    kit.AddPanel(strip, ScreenPalette::COCOA, false, 8.0f);
    strip.AddComponent<HudElement>();
    kit.AddText(kit.FullElement(strip, "Label"), "Torte: a new cake every day", 46.0f, ScreenPalette::CREAM);
    GameObject& tag = kit.Element(strip, "AdTag", {0.0f, 0.5f}, {60.0f, 0.0f}, {76.0f, 52.0f});
    kit.AddPanel(tag, ScreenPalette::HONEY, false, 12.0f);
    kit.AddText(kit.FullElement(tag, "Label"), "AD", 34.0f, ScreenPalette::COCOA);
    strip.SetActive(false);
    return strip;
}

}  // namespace

HouseAdCanvas& HouseAdScreensBuilder::Build(ScreenKit& kit, GameObject& parent, LocalMediation& mediation) {
    GameObject& holder = kit.engine().CreateGameObject("HouseAds", &parent);
    // Held inactive while the references are filled in, so that HouseAdCanvas::Awake runs once
    // closeButton is set. Awake adds the tap listener and would find no button if it ran earlier.
    holder.SetActive(false);
    auto& view = holder.AddComponent<HouseAdCanvas>();
    view.mediation = mediation;
    view.card = BuildCard(kit, holder, view);
    view.banner = BuildBanner(kit, holder);
    holder.SetActive(true);
    return view;
}

GameObject& HouseAdScreensBuilder::BuildWhiteSpace(engine::Engine& engine) {
    ScreenKit kit(engine);
    GameObject& root = engine.CreateGameObject("BannerWhiteSpace");
    // One layer below the banner, so the banner is drawn over the white strip.
    GameObject& canvas = kit.Canvas(root, "WhiteSpaceCanvas", ScreenLayers::BANNER - 1);
    GameObject& strip = kit.FullElement(canvas, "WhiteSpace");
    engine::RectTransform& rect = engine::RectTransform::Of(strip);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, BannerWhiteSpaceHandler::BANNER_GAP});
    strip.AddComponent<engine::UiImage>().SetColor(WHITE_SPACE);
    strip.SetActive(false);
    // The handler sits on the root and not on the strip, so it stays active while the strip is
    // off.
    auto& handler = root.AddComponent<BannerWhiteSpaceHandler>();
    handler.myCanvas = canvas.GetComponent<engine::Canvas>();
    handler.whiteSpaceTransform = rect;
    return root;
}
