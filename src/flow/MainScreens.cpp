#include "flow/MainScreens.h"

#include <string>

#include <glm/vec4.hpp>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SpriteFactory.h"
#include "engine/Text.h"
#include "engine/UiImage.h"
#include "flow/GameCanvas.h"
#include "flow/LevelTextView.h"
#include "flow/StartRaceButton.h"
#include "flow/StepTextView.h"
#include "flow/UserInterfaceManager.h"
#include "tutorial/ImageFade.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr glm::vec4 CREAM{1.0f, 0.97f, 0.92f, 1.0f};
constexpr glm::vec4 COCOA{0.36f, 0.22f, 0.18f, 1.0f};
constexpr glm::vec4 RASPBERRY{0.90f, 0.33f, 0.47f, 1.0f};
constexpr glm::vec4 PANEL{1.0f, 0.96f, 0.90f, 0.94f};
constexpr glm::vec4 FADE_WHITE{1.0f, 0.98f, 0.95f, 0.0f};
constexpr float CORNER_RADIUS = 40.0f;
// The fade lies over every other screen.
constexpr int FADE_SORTING_ORDER = 100;

GameObject& NewCanvas(engine::Engine& engine, GameObject& parent, const std::string& name, int sortingOrder) {
    GameObject& object = engine.CreateGameObject(name, &parent);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({MainScreens::REFERENCE_WIDTH, MainScreens::REFERENCE_HEIGHT});
    scaler.SetMatchWidthOrHeight(0.5f);
    return object;
}

// An element anchored at a point of its parent (fractions of its rectangle), centred there.
GameObject& NewElement(engine::Engine& engine, GameObject& parent, const std::string& name,
                       const glm::vec2& anchor, const glm::vec2& offset, const glm::vec2& size) {
    GameObject& object = engine.CreateGameObject(name, &parent);
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

// Fills the whole of its parent.
GameObject& NewFullElement(engine::Engine& engine, GameObject& parent, const std::string& name) {
    GameObject& object = engine.CreateGameObject(name, &parent);
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

engine::Text& AddText(GameObject& object, const std::string& text, float size, const glm::vec4& color) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::UiAlignment::MiddleCenter);
    return label;
}

void AddPanel(GameObject& object, engine::SpriteFactory& sprites, const glm::vec4& color) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(sprites.RoundedRect(CORNER_RADIUS));
    image.SetType(engine::UiImageType::Sliced);
    image.SetColor(color);
}

GameObject& BuildMenu(engine::Engine& engine, GameObject& root, engine::SpriteFactory& sprites) {
    GameObject& menu = NewCanvas(engine, root, "MenuCanvas", 0);
    GameObject& title = NewElement(engine, menu, "Title", {0.5f, 1.0f}, {0.0f, -260.0f}, {900.0f, 220.0f});
    engine::Text& name = AddText(title, "Torte", 170.0f, COCOA);
    name.SetOutlineWidth(6.0f);
    name.SetOutlineColor(CREAM);

    GameObject& start = NewElement(engine, menu, MainScreens::START_BUTTON_NAME, {0.5f, 0.0f}, {0.0f, 300.0f},
                                   {560.0f, 190.0f});
    AddPanel(start, sprites, RASPBERRY);
    start.AddComponent<engine::Button>();
    start.AddComponent<Kestrel::Pattern::StartRaceButton>();
    GameObject& label = NewFullElement(engine, start, "Label");
    AddText(label, "PLAY", 96.0f, CREAM);
    return menu;
}

GameObject& BuildGameplay(engine::Engine& engine, GameObject& root, engine::SpriteFactory& sprites) {
    GameObject& screen = NewCanvas(engine, root, "GameplayCanvas", 0);
    auto& canvas = screen.AddComponent<GameCanvas>();
    GameObject& level =
        NewElement(engine, screen, "LevelText", {0.5f, 1.0f}, {0.0f, -170.0f}, {900.0f, 130.0f});
    auto& levelView = level.AddComponent<LevelTextView>();
    levelView.levelTextView = AddText(level, GameCanvas::LevelLabel(1), 92.0f, COCOA);

    GameObject& steps =
        NewElement(engine, screen, "StepText", {0.5f, 1.0f}, {0.0f, -300.0f}, {520.0f, 110.0f});
    AddPanel(steps, sprites, CREAM);
    GameObject& count = NewFullElement(engine, steps, "Count");
    auto& stepView = steps.AddComponent<StepTextView>();
    stepView.stepTextView = AddText(count, GameCanvas::StepLabel(0), 72.0f, RASPBERRY);

    canvas.levelTextView = levelView;
    canvas.stepTextView = stepView;
    screen.SetActive(false);
    return screen;
}

// A result screen: a panel in the middle with its title.
GameObject& BuildResult(engine::Engine& engine, GameObject& root, engine::SpriteFactory& sprites,
                        const std::string& name, const std::string& title, const glm::vec4& titleColor) {
    GameObject& screen = NewCanvas(engine, root, name, 0);
    GameObject& panel = NewElement(engine, screen, "Panel", {0.5f, 0.5f}, {0.0f, 120.0f}, {860.0f, 520.0f});
    AddPanel(panel, sprites, PANEL);
    GameObject& heading = NewFullElement(engine, panel, "Title");
    AddText(heading, title, 104.0f, titleColor);
    screen.SetActive(false);
    return screen;
}

ImageFade& BuildFade(engine::Engine& engine, GameObject& root) {
    GameObject& canvas = NewCanvas(engine, root, "LoadingFadeCanvas", FADE_SORTING_ORDER);
    GameObject& cover = NewFullElement(engine, canvas, "LoadingFade");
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
    engine::SpriteFactory sprites;
    GameObject& root = screens.gameObject();
    screens.menuCanvas = BuildMenu(engine, root, sprites);
    screens.gameplayCanvas = BuildGameplay(engine, root, sprites);
    screens.loseCanvas = BuildResult(engine, root, sprites, "LoseCanvas", "Out of moves", COCOA);
    screens.winCanvas = BuildResult(engine, root, sprites, "WinCanvas", "Well done!", RASPBERRY);
    screens.loadingImageFade = BuildFade(engine, root);
}
