/*
 * Builds the main scene's user interface in code and stores the resulting canvases in the screen
 * manager. One kit creates the elements, and each screen hangs from the manager's root object on a
 * layer of its kind. Build runs the helpers in a deliberate order: the symbol switch comes before
 * the screens that look it up, the coin overlay before the win screen that takes it as an
 * argument, and the collection of canvas scalers after the last screen. The start texts written
 * here, such as level 1 and zero steps, are first contents for views that hold a reference to the
 * text.
 */
#include "flow/MainScreens.h"

#include <glm/vec4.hpp>

#include "board/LayerSymbolSwitch.h"
#include "engine/core/Button.h"
#include "engine/core/CanvasScaler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/ui/Text.h"
#include "flow/CameraCanvasScaler.h"
#include "flow/CheatMenuBuilder.h"
#include "flow/CoinScreensBuilder.h"
#include "flow/EscapeKey.h"
#include "flow/GameCanvas.h"
#include "flow/HintButtonBuilder.h"
#include "flow/ImageFade.h"
#include "flow/LevelTextView.h"
#include "flow/LobbyLevelLabel.h"
#include "flow/MainSettings.h"
#include "flow/QuitDialogBuilder.h"
#include "flow/ReplayButton.h"
#include "flow/ResultScreens.h"
#include "flow/RewardPopupBuilder.h"
#include "flow/SaveNoticeBuilder.h"
#include "flow/ScreenIcons.h"
#include "flow/ScreenLayers.h"
#include "flow/SettingsCanvas.h"
#include "flow/SettingsScreensBuilder.h"
#include "flow/StartRaceButton.h"
#include "flow/StepTextView.h"
#include "flow/UserInterfaceManager.h"
#include "framework/HudElement.h"
#include "framework/ScreenKit.h"
#include "mechanics/LayerPictureSet.h"
#include "mechanics/LayerPictures.h"
#include "mechanics/OrdersPanelBuilder.h"

namespace {

using engine::GameObject;

// The last component, alpha, is zero, so the cover starts out fully transparent although its
// object is active.
constexpr glm::vec4 FADE_WHITE{1.0f, 0.98f, 0.95f, 0.0f};
// The in-play screen's top row: the level label in the middle, the replay button in the right corner and
// the move counter under the label. The orders panel takes the band below them.
constexpr float TOP_ROW = -170.0f;
// Rows are measured down from the top edge. Taking positions as centres, the level label (130 high
// at -170) ends at -235 and the counter (110 high at -300) starts at -245, which leaves a gap of
// 10. Changing a height or a row means checking this again.
constexpr float COUNTER_ROW = -300.0f;
constexpr float REPLAY_DIAMETER = 150.0f;
constexpr float REPLAY_ICON_SHARE = 0.64f;
constexpr float SHADOW_BLUR = 18.0f;
constexpr float SHADOW_DROP = 10.0f;

// Text laid over the 3D scene keeps a cream outline so that it reads on any background.
engine::Text& AddOutlinedText(ScreenKit& kit, GameObject& object, const std::string& text, float size) {
    engine::Text& label = kit.AddText(object, text, size, ScreenPalette::COCOA);
    // The outline grows with the text so that it looks equally heavy at different sizes: size 180
    // gets about 6.4 and size 92 about 3.3.
    label.SetOutlineWidth(size / 28.0f);
    label.SetOutlineColor(ScreenPalette::CREAM);
    return label;
}

GameObject& BuildMenu(ScreenKit& kit, GameObject& root) {
    GameObject& menu = kit.Canvas(root, "MenuCanvas", ScreenLayers::SCREEN);
    GameObject& area = kit.SafeArea(menu);
    AddOutlinedText(kit, kit.Element(area, "Title", {0.5f, 1.0f}, {0.0f, -300.0f}, {900.0f, 240.0f}), "Torte",
                    180.0f);

    GameObject& level = kit.Element(area, "LevelNumber", {0.5f, 0.0f}, {0.0f, 540.0f}, {440.0f, 116.0f});
    kit.AddPanel(level, ScreenPalette::CREAM);
    // The component sits on the panel while the text is on a child that fills it, so the text lies
    // over the panel and the component needs the reference to reach it.
    level.AddComponent<LobbyLevelLabel>().label =
        kit.AddText(kit.FullElement(level, "Label"), LobbyLevelLabel::Label(1), 66.0f, ScreenPalette::COCOA);

    // The object name comes from the public constant, because tools find the button by it. A
    // literal here could drift away from what they look for.
    GameObject& start = kit.Button(area, MainScreens::START_BUTTON_NAME, "PLAY", {0.5f, 0.0f}, {0.0f, 330.0f},
                                   {600.0f, 200.0f}, ScreenPalette::RASPBERRY);
    start.AddComponent<Kestrel::Pattern::StartRaceButton>();
    return menu;
}

// A raspberry disc with a soft shadow and a cream round arrow.
GameObject& BuildReplayButton(ScreenKit& kit, GameObject& area) {
    // Anchored to the top right corner. The horizontal offset is -(75 + 40) = -115, so a disc of
    // diameter 150 keeps 40 free at the edge, and it follows the diameter if that changes.
    GameObject& object =
        kit.Element(area, MainScreens::REPLAY_BUTTON_NAME, {1.0f, 1.0f},
                    {-(REPLAY_DIAMETER * 0.5f + 40.0f), TOP_ROW}, glm::vec2(REPLAY_DIAMETER));
    const float radius = REPLAY_DIAMETER * 0.5f;
    const float margin = kit.sprites().ShadowMargin(SHADOW_BLUR);
    // The shadow picture is larger than the disc by the blur's margin on both sides, hence twice
    // the margin. Without it the soft edge would be squeezed into the disc's own size. The
    // negative offset drops it by 10.
    GameObject& shadow = kit.Element(object, "Shadow", {0.5f, 0.5f}, {0.0f, -SHADOW_DROP},
                                     glm::vec2(REPLAY_DIAMETER + 2.0f * margin));
    ScreenKit::AddPicture(shadow, kit.sprites().SoftShadow(radius, SHADOW_BLUR), ScreenPalette::SHADOW,
                          engine::UiImageType::Sliced);
    // The face is what a finger presses.
    auto& face = kit.FullElement(object, "Face").AddComponent<engine::UiImage>();
    face.SetSprite(kit.sprites().Circle(radius));
    face.SetColor(ScreenPalette::RASPBERRY);
    // 150 * 0.64 = 96. The same size goes to the element and to the painted picture, so the arrow
    // is not scaled after painting.
    const float iconSize = REPLAY_DIAMETER * REPLAY_ICON_SHARE;
    ScreenKit::AddPicture(kit.Element(object, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(iconSize)),
                          kit.PaintedOnce("Replay arrow", iconSize, ScreenIcons::ReplayArrow),
                          ScreenPalette::CREAM);
    // The button component is on the parent while its target graphic is the face child, so the
    // shadow and the icon are not what it acts on.
    object.AddComponent<engine::Button>().SetTargetGraphic(&face);
    object.AddComponent<ReplayButton>();
    return object;
}

GameObject& BuildGameplay(ScreenKit& kit, GameObject& root, const HintSettings& hint) {
    GameObject& screen = kit.Canvas(root, "GameplayCanvas", ScreenLayers::SCREEN);
    GameObject& area = kit.SafeArea(screen);
    auto& canvas = screen.AddComponent<GameCanvas>();
    // Holds the level label and the move counter, but not the replay button, which hangs from the
    // safe area. Switching this group off therefore leaves the replay button in place.
    GameObject& group = kit.FullElement(area, "LevelTextGroup");

    GameObject& level = kit.Element(group, "LevelText", {0.5f, 1.0f}, {0.0f, TOP_ROW}, {600.0f, 130.0f});
    auto& levelView = level.AddComponent<LevelTextView>();
    levelView.levelTextView = AddOutlinedText(kit, level, GameCanvas::LevelLabel(1), 92.0f);
    level.AddComponent<HudElement>();

    GameObject& steps = kit.Element(group, "StepText", {0.5f, 1.0f}, {0.0f, COUNTER_ROW}, {440.0f, 110.0f});
    kit.AddPanel(steps, ScreenPalette::CREAM);
    steps.AddComponent<HudElement>();
    auto& stepView = steps.AddComponent<StepTextView>();
    stepView.stepTextView = kit.AddText(kit.FullElement(steps, "Count"), GameCanvas::StepLabel(0), 70.0f,
                                        ScreenPalette::RASPBERRY);

    // The canvas component was added before its parts existed, so its references are filled in
    // here, once the labels are built.
    canvas.levelTextView = levelView;
    canvas.levelTextGroup = group;
    canvas.stepTextView = stepView;
    canvas.replayButton = BuildReplayButton(kit, area);
    HintButtonBuilder::Build(kit, root, area, hint);
    // Switched off last, after the hint button has been added too: the lobby is what shows first,
    // and the play screen has to be activated later.
    screen.SetActive(false);
    return screen;
}

ImageFade& BuildFade(ScreenKit& kit, GameObject& root) {
    GameObject& canvas = kit.Canvas(root, "LoadingFadeCanvas", ScreenLayers::FADE);
    GameObject& cover = kit.FullElement(canvas, "LoadingFade");
    auto& image = cover.AddComponent<engine::UiImage>();
    image.SetColor(FADE_WHITE);
    // It hides the view, never a finger.
    image.SetRaycastTarget(false);
    // The fade sits on the cover next to the image it is given, and the caller keeps this
    // component, not the canvas, as its handle.
    auto& fade = cover.AddComponent<ImageFade>();
    fade.image = image;
    return fade;
}

}  // namespace

void MainScreens::Build(engine::Engine& engine, Kestrel::Pattern::UserInterfaceManager& screens,
                        const MainSettings& settings) {
    ScreenKit kit(engine);
    GameObject& root = screens.gameObject();
    // First, so that the order cards and the settings find it as they are built.
    SettingsCanvas::ApplyStoredSymbols(engine, root.AddComponent<LayerSymbolSwitch>());
    screens.menuCanvas = BuildMenu(kit, root);
    screens.gameplayCanvas = BuildGameplay(kit, root, settings.hint);
    LayerPictures painted(engine.pictures());
    // Icons loaded from the data folder win; a null pointer means the painted set. The choice is
    // made once and passed to both orders panels, so the cards in play and in the lobby show the
    // same pictures.
    const LayerPictureSet pictures =
        settings.orderCardIcons ? *settings.orderCardIcons : LayerPictureSet::Painted(painted);
    screens.canvasOrders = OrdersPanelBuilder::Build(kit, root, OrdersPanelPlace::Gameplay, pictures);
    screens.canvasOrdersLobby = OrdersPanelBuilder::Build(kit, root, OrdersPanelPlace::Lobby, pictures);
    screens.loseCanvas = ResultScreens::BuildLose(kit, root);
    screens.canvasPersistant = CoinScreensBuilder::BuildOverlay(kit, root);
    // After the coin overlay: the win screen's coins fly to its counter.
    screens.winCanvas = ResultScreens::BuildWin(kit, root, screens.canvasPersistant.get(),
                                                settings.coinFlight, settings.ads.placements);
    screens.canvasNewWeapon = RewardPopupBuilder::Build(kit, root);
    // Unlike the other builders, this one is handed the screen manager itself and returns nothing
    // that is stored here.
    SettingsScreensBuilder::Build(kit, root, screens, settings);
    // The developer actions are used only inside this branch, so filling them in without the flag
    // adds no buttons.
    if (settings.developerMenu) {
        CheatMenuBuilder::Build(kit, root, settings.developerActions);
    }
    SaveNoticeBuilder::Build(kit, root);
    // The dialog is built on the right and its result goes straight to the key handler, which is
    // the only holder of it here.
    root.AddComponent<EscapeKey>().quitDialog = QuitDialogBuilder::Build(kit, root);
    screens.loadingImageFade = BuildFade(kit, root);
    auto& fitter = root.AddComponent<CameraCanvasScaler>();
    // Gathers the scalers a single time, so a canvas built after this loop would be missing from
    // the fitter's list. The in-play canvas is already inactive at this point, so the search has
    // to take in inactive objects as well.
    for (engine::CanvasScaler* scaler : root.GetComponentsInChildren<engine::CanvasScaler>(true)) {
        fitter.canvases.emplace_back(scaler);
    }
}
