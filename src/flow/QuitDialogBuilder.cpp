/*
 * Builds the quit dialog on a DialogFrame: two lines of text, a button that quits the engine and
 * one that deactivates the canvas. The canvas is returned hidden, so showing the dialog takes no
 * more than activating it.
 */
#include "flow/QuitDialogBuilder.h"

#include "engine/core/Button.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "flow/DialogFrame.h"
#include "flow/EscapeButton.h"
#include "flow/ScreenLayers.h"
#include "framework/ScreenKit.h"

namespace {

constexpr glm::vec2 QUIT_PANEL_SIZE{860.0f, 760.0f};

}  // namespace

engine::GameObject& QuitDialogBuilder::Build(ScreenKit& kit, engine::GameObject& parent) {
    const DialogFrame frame =
        DialogFrame::Build(kit, parent, CANVAS_NAME, ScreenLayers::POPUP, QUIT_PANEL_SIZE);
    frame.AddLine(kit, "Title", "Quit the game?", 140.0f, 96.0f, ScreenPalette::COCOA);
    frame.AddLine(kit, "Note", "Your progress is saved.", 270.0f, 60.0f, ScreenPalette::COCOA_SOFT);

    // The frame holds the canvas by reference, so the click handlers can capture it and still
    // reach it once the local frame is gone.
    engine::GameObject& canvas = frame.canvas;
    engine::GameObject& quit =
        frame.AddButton(kit, QUIT_BUTTON_NAME, "Quit", 300.0f, ScreenPalette::RASPBERRY);
    quit.GetComponent<engine::Button>()->onClick().AddListener(*quit.GetComponent<engine::Button>(),
                                                               [&canvas] { canvas.engine().Quit(); });
    engine::GameObject& stay =
        frame.AddButton(kit, STAY_BUTTON_NAME, "Keep playing", 110.0f, ScreenPalette::MINT);
    // Escape belongs on this button; on the other one it would end the game.
    stay.AddComponent<EscapeButton>();
    stay.GetComponent<engine::Button>()->onClick().AddListener(*stay.GetComponent<engine::Button>(),
                                                               [&canvas] { canvas.SetActive(false); });
    canvas.SetActive(false);
    return canvas;
}
