#include "flow/CheatMenuBuilder.h"

#include <string_view>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "flow/CheatMenu.h"
#include "flow/CheatMenuPopup.h"
#include "flow/DialogFrame.h"
#include "flow/EscapeButton.h"
#include "flow/MainScreens.h"
#include "flow/ScreenLayers.h"
#include "framework/ScreenKit.h"

namespace {

using engine::GameObject;

struct Action {
    const char* name;
    const char* label;
    glm::vec4 color;
    void (CheatMenuPopup::*handler)();
};

GameObject& BuildPopup(engine::Engine& engine) {
    ScreenKit kit(engine);
    GameObject& holder = engine.CreateGameObject("CheatMenu");
    const DialogFrame frame =
        DialogFrame::Build(kit, holder, "CheatMenuCanvas", ScreenLayers::DEVELOPER + 1, {900.0f, 1560.0f});
    auto& popup = holder.AddComponent<CheatMenuPopup>();
    frame.AddLine(kit, "Title", "Developer", 120.0f, 90.0f, ScreenPalette::COCOA);
    const Action actions[] = {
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
        {MainScreens::CLOSE_CHEAT_MENU_BUTTON_NAME, "Close", ScreenPalette::COCOA_SOFT,
         &CheatMenuPopup::CloseCheatMenu},
    };
    constexpr float BUTTON_SPACING = 190.0f;
    float fromBottom = 130.0f + BUTTON_SPACING * (std::size(actions) - 1);
    for (const Action& action : actions) {
        GameObject& button = frame.AddButton(kit, action.name, action.label, fromBottom, action.color);
        button.GetComponent<engine::Button>()->onClick().AddListener(
            popup, [&popup, handler = action.handler] { (popup.*handler)(); });
        if (action.name == std::string_view(MainScreens::CLOSE_CHEAT_MENU_BUTTON_NAME)) {
            button.AddComponent<EscapeButton>();
        }
        fromBottom -= BUTTON_SPACING;
    }
    return holder;
}

}  // namespace

GameObject& CheatMenuBuilder::Build(ScreenKit& kit, GameObject& parent) {
    GameObject& canvas = kit.Canvas(parent, "DeveloperCanvas", ScreenLayers::DEVELOPER);
    GameObject& button =
        kit.Button(kit.SafeArea(canvas), MainScreens::CHEAT_MENU_BUTTON_NAME, "DEV", {0.0f, 0.0f},
                   {110.0f, 90.0f}, {150.0f, 96.0f}, ScreenPalette::COCOA_SOFT);
    button.AddComponent<CheatMenu>().cheatMenuCanvas = engine::ObjectTemplate(BuildPopup);
    return canvas;
}
