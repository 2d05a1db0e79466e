#include "flow/MainScreens.h"

#include <string>

#include <glm/vec4.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiImage.h"
#include "flow/CoinScreensBuilder.h"
#include "flow/GameCanvas.h"
#include "flow/LevelTextView.h"
#include "flow/ScreenKit.h"
#include "flow/StartRaceButton.h"
#include "flow/StepTextView.h"
#include "flow/UserInterfaceManager.h"
#include "mechanics/LayerPictures.h"
#include "mechanics/OrdersPanelBuilder.h"
#include "tutorial/ImageFade.h"

namespace {

using engine::GameObject;

// The fade lies over every other screen.
constexpr int FADE_SORTING_ORDER = 100;
constexpr glm::vec4 FADE_WHITE{1.0f, 0.98f, 0.95f, 0.0f};

GameObject& BuildMenu(ScreenKit& kit, GameObject& root) {
    GameObject& menu = kit.Canvas(root, "MenuCanvas", 0);
    GameObject& area = kit.SafeArea(menu);
    GameObject& title = kit.Element(area, "Title", {0.5f, 1.0f}, {0.0f, -260.0f}, {900.0f, 220.0f});
    engine::Text& name = kit.AddText(title, "Torte", 170.0f, ScreenPalette::COCOA);
    name.SetOutlineWidth(6.0f);
    name.SetOutlineColor(ScreenPalette::CREAM);

    GameObject& start = kit.Button(area, MainScreens::START_BUTTON_NAME, "PLAY", {0.5f, 0.0f}, {0.0f, 300.0f},
                                   {560.0f, 190.0f}, ScreenPalette::RASPBERRY);
    start.AddComponent<Kestrel::Pattern::StartRaceButton>();
    return menu;
}

GameObject& BuildGameplay(ScreenKit& kit, GameObject& root) {
    GameObject& screen = kit.Canvas(root, "GameplayCanvas", 0);
    GameObject& area = kit.SafeArea(screen);
    auto& canvas = screen.AddComponent<GameCanvas>();
    GameObject& level = kit.Element(area, "LevelText", {0.5f, 1.0f}, {0.0f, -170.0f}, {900.0f, 130.0f});
    auto& levelView = level.AddComponent<LevelTextView>();
    levelView.levelTextView = kit.AddText(level, GameCanvas::LevelLabel(1), 92.0f, ScreenPalette::COCOA);

    GameObject& steps = kit.Element(area, "StepText", {0.5f, 1.0f}, {0.0f, -300.0f}, {520.0f, 110.0f});
    kit.AddPanel(steps, ScreenPalette::CREAM);
    GameObject& count = kit.FullElement(steps, "Count");
    auto& stepView = steps.AddComponent<StepTextView>();
    stepView.stepTextView = kit.AddText(count, GameCanvas::StepLabel(0), 72.0f, ScreenPalette::RASPBERRY);

    canvas.levelTextView = levelView;
    canvas.stepTextView = stepView;
    screen.SetActive(false);
    return screen;
}

// A result screen: a panel in the middle with its title.
GameObject& BuildResult(ScreenKit& kit, GameObject& root, const std::string& name, const std::string& title,
                        const glm::vec4& titleColor) {
    GameObject& screen = kit.Canvas(root, name, 0);
    GameObject& panel =
        kit.Element(kit.SafeArea(screen), "Panel", {0.5f, 0.5f}, {0.0f, 120.0f}, {860.0f, 520.0f});
    kit.AddPanel(panel, ScreenPalette::PANEL);
    kit.AddText(kit.FullElement(panel, "Title"), title, 104.0f, titleColor);
    screen.SetActive(false);
    return screen;
}

ImageFade& BuildFade(ScreenKit& kit, GameObject& root) {
    GameObject& canvas = kit.Canvas(root, "LoadingFadeCanvas", FADE_SORTING_ORDER);
    GameObject& cover = kit.FullElement(canvas, "LoadingFade");
    auto& image = cover.AddComponent<engine::UiImage>();
    image.SetColor(FADE_WHITE);
    // It hides the view, never a finger.
    image.SetRaycastTarget(false);
    auto& fade = cover.AddComponent<ImageFade>();
    fade.image = image;
    return fade;
}

}  // namespace

void MainScreens::Build(engine::Engine& engine, Kestrel::Pattern::UserInterfaceManager& screens) {
    ScreenKit kit(engine);
    GameObject& root = screens.gameObject();
    screens.menuCanvas = BuildMenu(kit, root);
    screens.gameplayCanvas = BuildGameplay(kit, root);
    LayerPictures layerPictures;
    screens.canvasOrders = OrdersPanelBuilder::Build(kit, root, OrdersPanelPlace::Gameplay, layerPictures);
    screens.canvasOrdersLobby = OrdersPanelBuilder::Build(kit, root, OrdersPanelPlace::Lobby, layerPictures);
    screens.loseCanvas = BuildResult(kit, root, "LoseCanvas", "Out of moves", ScreenPalette::COCOA);
    screens.canvasPersistant = CoinScreensBuilder::BuildOverlay(kit, root);
    screens.winCanvas = BuildResult(kit, root, "WinCanvas", "Well done!", ScreenPalette::RASPBERRY);
    screens.loadingImageFade = BuildFade(kit, root);
}
