/*
 * Builds the developer button and the recipe for the pop-up it opens. Build makes only the canvas
 * and the button, and stores BuildPopup in the button's template together with the extra actions.
 * BuildPopup gathers the fixed actions, the extras and Close into one list, sizes the dialog from
 * its length, and turns each entry into a button wired to the pop-up's component.
 */
#include "flow/CheatMenuBuilder.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Button.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "flow/CheatMenu.h"
#include "flow/CheatMenuPopup.h"
#include "flow/DeveloperAction.h"
#include "flow/DialogFrame.h"
#include "flow/EscapeButton.h"
#include "flow/MainScreens.h"
#include "flow/ScreenLayers.h"
#include "framework/ScreenKit.h"

namespace {

using engine::GameObject;

// One button row of the pop-up. The handler receives the pop-up as an argument, so member
// functions of CheatMenuPopup and lambdas fit the same list.
struct Action {
    std::string name;
    std::string label;
    glm::vec4 color;
    std::function<void(CheatMenuPopup&)> handler;
};

constexpr float BUTTON_SPACING = 175.0f;
constexpr float FIRST_BUTTON_FROM_BOTTOM = 130.0f;
// The title and the room above the top button.
constexpr float TOP_ROOM = 280.0f;

GameObject& BuildPopup(engine::Engine& engine, const std::vector<DeveloperAction>& extras) {
    ScreenKit kit(engine);
    GameObject& holder = engine.CreateGameObject("CheatMenu");
    auto& popup = holder.AddComponent<CheatMenuPopup>();
    std::vector<Action> actions = {
        {MainScreens::RESET_BUTTON_NAME, "Reset progress", ScreenPalette::RASPBERRY, &CheatMenuPopup::Reset},
        {MainScreens::ADD_MONEY_BUTTON_NAME, "+1000 coins", ScreenPalette::HONEY, &CheatMenuPopup::AddMoney},
        {MainScreens::CHANGE_CAMERA_BUTTON_NAME, "Change camera", ScreenPalette::MINT,
         &CheatMenuPopup::ChangeCamera},
        {MainScreens::AD_FILL_BUTTON_NAME, "Ads: always fill", ScreenPalette::COCOA,
         &CheatMenuPopup::ForceAdFill},
        {MainScreens::AD_NO_FILL_BUTTON_NAME, "Ads: never fill", ScreenPalette::COCOA,
         &CheatMenuPopup::ForceAdNoFill},
        {MainScreens::AD_FAIL_SHOW_BUTTON_NAME, "Ads: shows fail", ScreenPalette::COCOA,
         &CheatMenuPopup::ForceAdShowFailure},
    };
    for (const DeveloperAction& extra : extras) {
        // Extras want the engine rather than the pop-up, so a small adapter passes it on. It holds
        // its own copy of the function.
        actions.push_back({extra.name, extra.label, ScreenPalette::MINT,
                           [run = extra.run](CheatMenuPopup& opened) { run(opened.engine()); }});
    }
    // Added last, so that Close takes the lowest row however many extras there are.
    actions.push_back({MainScreens::CLOSE_CHEAT_MENU_BUTTON_NAME, "Close", ScreenPalette::COCOA_SOFT,
                       &CheatMenuPopup::CloseCheatMenu});
    // Rows are placed by their distance from the bottom. Without extras there are 7 actions, so
    // the top one sits at 130 + 6 * 175 = 1180 and the dialog is 1460 high. Close is in the list
    // by now, so size() - 1 can't wrap round.
    const float topButton =
        FIRST_BUTTON_FROM_BOTTOM + BUTTON_SPACING * static_cast<float>(actions.size() - 1);
    const DialogFrame frame = DialogFrame::Build(kit, holder, "CheatMenuCanvas", ScreenLayers::DEVELOPER + 1,
                                                 {900.0f, topButton + TOP_ROOM});
    frame.AddLine(kit, "Title", "Developer", 120.0f, 90.0f, ScreenPalette::COCOA);
    float fromBottom = topButton;
    for (const Action& action : actions) {
        GameObject& button = frame.AddButton(kit, action.name, action.label, fromBottom, action.color);
        // The handler is captured by value because the actions list is destroyed when this
        // function returns, while clicks come later.
        button.GetComponent<engine::Button>()->onClick().AddListener(
            popup, [&popup, handler = action.handler] { handler(popup); });
        // Comparing through string_view compares the characters, not the pointers.
        if (action.name == std::string_view(MainScreens::CLOSE_CHEAT_MENU_BUTTON_NAME)) {
            button.AddComponent<EscapeButton>();
        }
        fromBottom -= BUTTON_SPACING;
    }
    return holder;
}

}  // namespace

GameObject& CheatMenuBuilder::Build(ScreenKit& kit, GameObject& parent,
                                    const std::vector<DeveloperAction>& extras) {
    GameObject& canvas = kit.Canvas(parent, "DeveloperCanvas", ScreenLayers::DEVELOPER);
    GameObject& button =
        kit.Button(kit.SafeArea(canvas), MainScreens::CHEAT_MENU_BUTTON_NAME, "DEV", {0.0f, 0.0f},
                   {110.0f, 90.0f}, {150.0f, 96.0f}, ScreenPalette::COCOA_SOFT);
    // The extras are captured by copy, since the template can run this after the caller's list is
    // gone.
    button.AddComponent<CheatMenu>().cheatMenuCanvas = engine::ObjectTemplate(
        [extras](engine::Engine& engine) -> GameObject& { return BuildPopup(engine, extras); });
    return canvas;
}
