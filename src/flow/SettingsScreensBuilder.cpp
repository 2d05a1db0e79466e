/*
 * Assembles the settings interface of the main scene: the gear button, the pop-up with its
 * switches and links, and a quick vibration switch on the in-play screen. The gear button is built
 * first because the pop-up keeps a reference to it, to give it back its taps on closing. Each
 * switch row comes back as a button and an off-marker, which BuildPopup connects to the
 * SettingsCanvas component. The gear and pop-up canvases are handed to the UserInterfaceManager,
 * from which Build also takes the gameplay canvas.
 */
#include "flow/SettingsScreensBuilder.h"

#include <string>

#include "board/LayerSymbolSwitch.h"
#include "engine/animation/Animator.h"
#include "engine/core/Button.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/UiImage.h"
#include "engine/ui/Text.h"
#include "flow/EscapeButton.h"
#include "flow/HapticCanvas.h"
#include "flow/MainSettings.h"
#include "flow/ScreenLayers.h"
#include "flow/SettingsButton.h"
#include "flow/SettingsCanvas.h"
#include "flow/SettingsIcons.h"
#include "flow/SettingsPopupAnimations.h"
#include "flow/UserInterfaceManager.h"
#include "framework/ScreenKit.h"

namespace {

using engine::GameObject;

constexpr float GEAR_DIAMETER = 150.0f;
constexpr float CORNER_INSET = 110.0f;
constexpr glm::vec2 PANEL_SIZE{900.0f, 1420.0f};
constexpr glm::vec2 ROW_SIZE{760.0f, 190.0f};
constexpr glm::vec2 LINK_SIZE{640.0f, 110.0f};
constexpr float ICON_BADGE = 140.0f;
constexpr glm::vec2 PILL_SIZE{170.0f, 100.0f};
constexpr float CLOSE_DIAMETER = 120.0f;
constexpr float QUICK_DIAMETER = 130.0f;
// In the in-play screen's top row, across from the replay button.
constexpr glm::vec2 QUICK_OFFSET{40.0f + QUICK_DIAMETER * 0.5f, -170.0f};

// An icon drawn in `color` on a square element of `size`.
engine::UiImage& AddIcon(ScreenKit& kit, GameObject& parent, const std::string& name,
                         const engine::Sprite& icon, const glm::vec2& anchor, const glm::vec2& offset,
                         float size, const glm::vec4& color) {
    return ScreenKit::AddPicture(kit.Element(parent, name, anchor, offset, {size, size}), icon, color);
}

// The object must carry a Button, as the component is used without a check; the callers here pass
// what kit.Button and kit.RoundButton return.
template <class Handler>
void OnClick(GameObject& buttonObject, engine::Component& owner, Handler handler) {
    buttonObject.GetComponent<engine::Button>()->onClick().AddListener(owner, std::move(handler));
}

// The state word at the right end of a switch row.
void AddPill(ScreenKit& kit, GameObject& parent, const std::string& name, const std::string& word,
             const glm::vec2& offset, const glm::vec4& face, const glm::vec4& text) {
    GameObject& pill = kit.Element(parent, name, {0.5f, 0.5f}, offset, PILL_SIZE);
    // A corner radius of half the height, 50 for a pill 100 high, makes the ends fully round.
    kit.AddPanel(pill, face, false, PILL_SIZE.y * 0.5f);
    kit.AddText(kit.FullElement(pill, "Label"), word, 58.0f, text);
}

// What a switch row shows while its switch is off: a slash over the icon and an "OFF" pill over the "ON"
// one. Hidden at load, for a switch that starts on.
GameObject& AddOffMarker(ScreenKit& kit, GameObject& row, const glm::vec2& iconOffset,
                         const glm::vec2& pillOffset) {
    // The marker fills the row, so offsets from its centre are the same as offsets from the row's
    // centre. That is what puts the slash and the pill exactly over the icon and the "ON" pill.
    GameObject& marker = kit.FullElement(row, "OffMarker");
    AddIcon(kit, marker, "Slash", SettingsIcons::OffSlash(), {0.5f, 0.5f}, iconOffset, ICON_BADGE * 0.8f,
            ScreenPalette::RASPBERRY);
    AddPill(kit, marker, "OffPill", "OFF", pillOffset, ScreenPalette::COCOA_SOFT, ScreenPalette::CREAM);
    marker.SetActive(false);
    return marker;
}

// What BuildPopup needs of a finished row: the object that takes the taps and the one to show
// while the switch is off. It refers to them without owning them.
struct SwitchRow {
    GameObject& button;
    GameObject& offMarker;
};

// A full-width switch row: an icon on a cream badge, its name, and an "ON" pill that the off-marker covers.
SwitchRow AddSwitchRow(ScreenKit& kit, GameObject& panel, const std::string& name, const std::string& label,
                       const engine::Sprite& icon, float y) {
    // The button's own caption is left empty, because the row adds a left-aligned label of its own
    // between the icon and the pill.
    GameObject& row = kit.Button(panel, name, "", {0.5f, 0.5f}, {0.0f, y}, ROW_SIZE, ScreenPalette::MINT);
    // Offsets run from the row's centre: the badge sits at -380 + 110 = -270, and the pill below
    // at 380 - 125 = 255.
    const glm::vec2 badgeOffset{-ROW_SIZE.x * 0.5f + 110.0f, 0.0f};
    GameObject& badge = kit.Element(row, "Badge", {0.5f, 0.5f}, badgeOffset, glm::vec2(ICON_BADGE));
    kit.AddPanel(badge, ScreenPalette::CREAM, false, ICON_BADGE * 0.5f);
    AddIcon(kit, row, "Icon", icon, {0.5f, 0.5f}, badgeOffset, ICON_BADGE * 0.7f, ScreenPalette::COCOA);

    // At 330 wide round -20 the label spans -185 to 145. The badge ends at -200 and the pill
    // starts at 170, so a wider label or a larger badge would make them touch.
    GameObject& text = kit.Element(row, "Label", {0.5f, 0.5f}, {-20.0f, 0.0f}, {330.0f, 120.0f});
    kit.AddText(text, label, 76.0f, ScreenPalette::CREAM).SetAlignment(engine::UiAlignment::MiddleLeft);

    const glm::vec2 pillOffset{ROW_SIZE.x * 0.5f - 125.0f, 0.0f};
    AddPill(kit, row, "OnPill", "ON", pillOffset, ScreenPalette::CREAM, ScreenPalette::MINT);
    // The marker is added after the icon and the "ON" pill, since it has to lie over both.
    return {row, AddOffMarker(kit, row, badgeOffset, pillOffset)};
}

// Connects no click here: SettingsButton does that itself in Awake, using the Button on the same
// object.
SettingsButton& BuildSettingsButton(ScreenKit& kit, GameObject& parent,
                                    Kestrel::Pattern::UserInterfaceManager& screens) {
    // OVERLAY is below POPUP, so the open pop-up and its dim are drawn over the gear.
    GameObject& canvas = kit.Canvas(parent, "SettingsButtonCanvas", ScreenLayers::OVERLAY);
    GameObject& button =
        kit.RoundButton(kit.SafeArea(canvas), SettingsScreensBuilder::SETTINGS_BUTTON_NAME, {0.0f, 1.0f},
                        {CORNER_INSET, -CORNER_INSET}, GEAR_DIAMETER, ScreenPalette::CREAM);
    AddIcon(kit, button, "Gear", SettingsIcons::Gear(), {0.5f, 0.5f}, {0.0f, 0.0f}, GEAR_DIAMETER * 0.68f,
            ScreenPalette::COCOA);
    screens.settingsButtonCanvas = canvas;
    return button.AddComponent<SettingsButton>();
}

// Builds the whole pop-up, connects it and only then hides it. The parts are tied together by
// reference and by name, so the object names used here matter to the animation.
void BuildPopup(ScreenKit& kit, GameObject& parent, Kestrel::Pattern::UserInterfaceManager& screens,
                SettingsButton& settingsButton, const WebLinks& links) {
    GameObject& canvas = kit.Canvas(parent, "SettingsCanvas", ScreenLayers::POPUP);
    // The fade looks for the CanvasGroup on the animator's own object, so both have to be on this
    // canvas. On a child it would not be found, and the pop-up would scale without fading.
    canvas.AddComponent<engine::CanvasGroup>();
    // The dim covers the whole screen, so that nothing behind the pop-up can be tapped.
    kit.FullElement(canvas, "Dim").AddComponent<engine::UiImage>().SetColor(ScreenPalette::DIM);

    GameObject& panel = kit.Element(kit.SafeArea(canvas), "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, PANEL_SIZE);
    kit.AddPanel(panel, ScreenPalette::PANEL);
    GameObject& title = kit.Element(panel, "Title", {0.5f, 1.0f}, {0.0f, -130.0f}, {700.0f, 140.0f});
    kit.AddText(title, "Settings", 100.0f, ScreenPalette::COCOA);

    auto& settings = canvas.AddComponent<SettingsCanvas>();
    auto& animator = canvas.AddComponent<engine::Animator>();
    // The path has to match the objects made above: the safe area and, inside it, the element
    // named "Panel". Renaming the panel means changing this too.
    SettingsPopupAnimations::AddStates(animator, "SafeArea/Panel");
    settings.canvasAnimator = animator;
    settings.settingsButton = settingsButton;
    settings.privacyPolicyAddress = links.privacyPolicy;
    settings.termsOfServiceAddress = links.termsOfService;
    // Looked up once, so the scene's LayerSymbolSwitch has to exist before Build runs.
    // SettingsCanvas copes without one, but its symbol row then changes no layers.
    settings.symbolSwitch = LayerSymbolSwitch::instance();

    // The rows' centres are 210 apart, at 400, 190, -20 and -230 from the panel's centre. With
    // rows 190 high that leaves a gap of 20, so a taller row needs new positions for all that
    // follows.
    const SwitchRow sound = AddSwitchRow(kit, panel, SettingsScreensBuilder::SOUND_BUTTON_NAME, "Sound",
                                         SettingsIcons::Speaker(), 400.0f);
    settings.disableSoundImage = sound.offMarker;
    // The handler captures the component by reference and is registered with that same component
    // as its owner. The other rows and links follow the same pattern.
    OnClick(sound.button, settings, [&settings] { settings.SoundButtonClick(); });
    const SwitchRow haptics = AddSwitchRow(kit, panel, SettingsScreensBuilder::HAPTIC_BUTTON_NAME,
                                           "Vibration", SettingsIcons::Vibration(), 190.0f);
    settings.disabledHapticImage = haptics.offMarker;
    // SettingsCanvas does not declare this handler; it inherits it from SwitchPanel, unlike the
    // handlers of the other three switches.
    OnClick(haptics.button, settings, [&settings] { settings.HapticButtonClick(); });
    const SwitchRow motion = AddSwitchRow(kit, panel, SettingsScreensBuilder::MOTION_BUTTON_NAME, "Motion",
                                          SettingsIcons::Motion(), -20.0f);
    settings.reducedMotionImage = motion.offMarker;
    OnClick(motion.button, settings, [&settings] { settings.MotionButtonClick(); });
    const SwitchRow symbols = AddSwitchRow(kit, panel, SettingsScreensBuilder::SYMBOLS_BUTTON_NAME, "Symbols",
                                           SettingsIcons::Symbols(), -230.0f);
    // Off until the player asks for them.
    symbols.offMarker.SetActive(true);
    settings.symbolsOffImage = symbols.offMarker;
    OnClick(symbols.button, settings, [&settings] { settings.SymbolsButtonClick(); });

    // The two links are 140 apart and 110 high, which leaves 30 between them.
    GameObject& privacy =
        kit.Button(panel, SettingsScreensBuilder::PRIVACY_POLICY_BUTTON_NAME, "Privacy Policy", {0.5f, 0.5f},
                   {0.0f, -415.0f}, LINK_SIZE, ScreenPalette::COCOA_SOFT);
    OnClick(privacy, settings, [&settings] { settings.OpenPrivacyPolicy(); });
    GameObject& terms =
        kit.Button(panel, SettingsScreensBuilder::TERMS_OF_SERVICE_BUTTON_NAME, "Terms of Service",
                   {0.5f, 0.5f}, {0.0f, -555.0f}, LINK_SIZE, ScreenPalette::COCOA_SOFT);
    OnClick(terms, settings, [&settings] { settings.OpenTermsOfService(); });

    // Anchored to the panel's top right corner, so it stays there if PANEL_SIZE changes, whereas
    // the rows and links are placed from the centre.
    GameObject& close = kit.RoundButton(panel, SettingsScreensBuilder::CLOSE_BUTTON_NAME, {1.0f, 1.0f},
                                        {-70.0f, -70.0f}, CLOSE_DIAMETER, ScreenPalette::RASPBERRY);
    AddIcon(kit, close, "Cross", kit.sprites().Cross(60.0f, 14.0f), {0.5f, 0.5f}, {0.0f, 0.0f}, 60.0f,
            ScreenPalette::CREAM);
    OnClick(close, settings, [&settings] { settings.Close(); });
    close.AddComponent<EscapeButton>();

    // Hidden only after everything is connected. The manager keeps the canvas so that it can be
    // shown later.
    canvas.SetActive(false);
    screens.settingsCanvas = canvas;
}

// The in-play screen's quick vibration switch, at its top left.
void BuildQuickSwitch(ScreenKit& kit, GameObject& gameplayCanvas) {
    // Lives on the in-play screen's own canvas, so it is shown and hidden with that screen and
    // needs no entry in the manager.
    GameObject& button =
        kit.RoundButton(kit.SafeArea(gameplayCanvas), SettingsScreensBuilder::QUICK_HAPTIC_BUTTON_NAME,
                        {0.0f, 1.0f}, QUICK_OFFSET, QUICK_DIAMETER, ScreenPalette::CREAM);
    AddIcon(kit, button, "Icon", SettingsIcons::Vibration(), {0.5f, 0.5f}, {0.0f, 0.0f},
            QUICK_DIAMETER * 0.66f, ScreenPalette::COCOA);
    // This marker has only a slash, as the round button has no room for a state word. It is
    // separate from the pop-up's marker and belongs to the HapticCanvas below.
    GameObject& marker = kit.FullElement(button, "OffMarker");
    AddIcon(kit, marker, "Slash", SettingsIcons::OffSlash(), {0.5f, 0.5f}, {0.0f, 0.0f},
            QUICK_DIAMETER * 0.6f, ScreenPalette::RASPBERRY);
    marker.SetActive(false);

    auto& quick = button.AddComponent<HapticCanvas>();
    // Set here from the engine, while SettingsCanvas fetches its own in Start.
    quick.hapticsControl = &kit.engine().haptics();
    quick.disabledHapticImage = marker;
    OnClick(button, quick, [&quick] { quick.HapticButtonClick(); });
}

}  // namespace

// `screens` must already hold the gameplay canvas when this is called, because the quick switch is
// built on it.
void SettingsScreensBuilder::Build(ScreenKit& kit, GameObject& parent,
                                   Kestrel::Pattern::UserInterfaceManager& screens,
                                   const MainSettings& settings) {
    SettingsCanvas::ApplyStoredMotion(kit.engine());
    SettingsButton& button = BuildSettingsButton(kit, parent, screens);
    BuildPopup(kit, parent, screens, button, settings.links);
    // Without a gameplay canvas the quick switch is left out, and the vibration row in the pop-up
    // is the one built.
    if (GameObject* gameplay = screens.gameplayCanvas.get()) {
        BuildQuickSwitch(kit, *gameplay);
    }
}
