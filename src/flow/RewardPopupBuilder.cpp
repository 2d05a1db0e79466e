/*
 * Assembles the reward pop-up: a dialog frame whose canvas carries both the NewWeaponCanvas
 * component and the animator, with the text lines and the collect button stored in the component's
 * fields. From then on the component runs the pop-up: Initialize fills the lines, and the click
 * handler plays the close state registered here.
 */
#include "flow/RewardPopupBuilder.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Button.h"
#include "engine/core/GameObject.h"
#include "flow/DialogFrame.h"
#include "flow/EscapeButton.h"
#include "flow/MainScreens.h"
#include "flow/NewWeaponCanvas.h"
#include "flow/ScreenLayers.h"
#include "framework/ScreenKit.h"

namespace {

using engine::GameObject;

// The panel's path below the pop-up's canvas, which carries the animator.
constexpr const char* PANEL_PATH = "SafeArea/Panel";
constexpr double OPEN_SECONDS = 0.4;
// Has to stay below NewWeaponCanvas::HIDE_DELAY, or the pop-up would vanish while still shrinking.
// At 0.3 against 1.0 the panel is already at zero scale for the last 0.7 seconds at normal game
// speed.
constexpr double CLOSE_SECONDS = 0.3;

// Makes one scale track with a key at each end; the ease on the second key shapes the way there.
// The target is found by path, so PANEL_PATH must match the object names inside the frame.
engine::AnimationClip PanelScale(double seconds, const glm::vec3& from, const glm::vec3& to,
                                 engine::Ease ease) {
    engine::AnimationClip clip(seconds, false);
    clip.AddTrack({.target = PANEL_PATH,
                   .property = engine::AnimatedProperty::LocalScale,
                   .keys = {{.time = 0.0, .value = from}, {.time = seconds, .value = to, .ease = ease}}});
    return clip;
}

void AddAnimations(NewWeaponCanvas& popup, GameObject& canvas) {
    auto& animator = canvas.AddComponent<engine::Animator>();
    animator.AddState(NewWeaponCanvas::OPEN_STATE,
                      PanelScale(OPEN_SECONDS, glm::vec3(0.5f), glm::vec3(1.0f), engine::Ease::OutBack));
    animator.AddState(NewWeaponCanvas::CLOSE_STATE,
                      PanelScale(CLOSE_SECONDS, glm::vec3(1.0f), glm::vec3(0.0f), engine::Ease::InBack));
    // A pop-up shown over a paused game still springs open.
    animator.SetUpdateUnscaled(true);
    popup.canvasAnimator = animator;
}

}  // namespace

GameObject& RewardPopupBuilder::Build(ScreenKit& kit, GameObject& parent) {
    const DialogFrame frame =
        DialogFrame::Build(kit, parent, "NewWeaponCanvas", ScreenLayers::POPUP, {820.0f, 900.0f});
    // Placed on the canvas itself, so that InvokeHide, which deactivates the component's own
    // object, takes the whole pop-up away.
    auto& popup = frame.canvas.AddComponent<NewWeaponCanvas>();
    AddAnimations(popup, frame.canvas);
    popup.characterName = frame.AddLine(kit, "Name", "New reward!", 140.0f, 104.0f, ScreenPalette::RASPBERRY);
    popup.characterDescription =
        frame.AddLine(kit, "Description", "Your bakery grows", 260.0f, 54.0f, ScreenPalette::COCOA_SOFT);
    // Reward 0 gives a placeholder, "Damage + 0", until Initialize writes the real values.
    popup.damageText =
        frame.AddLine(kit, "Damage", NewWeaponCanvas::DamageLabel(0), 420.0f, 78.0f, ScreenPalette::COCOA);
    popup.speedText =
        frame.AddLine(kit, "Speed", NewWeaponCanvas::SpeedLabel(0), 530.0f, 78.0f, ScreenPalette::COCOA);

    GameObject& collect =
        frame.AddButton(kit, MainScreens::COLLECT_BUTTON_NAME, "Collect", 140.0f, ScreenPalette::MINT);
    auto* button = collect.GetComponent<engine::Button>();
    button->onClick().AddListener(popup, [&popup] { popup.CollectButtonClick(); });
    popup.collectButton = *button;
    // Collecting is the pop-up's one way out.
    collect.AddComponent<EscapeButton>();
    frame.canvas.SetActive(false);
    return frame.canvas;
}
