/*
 * Creates the tutorial canvas and fills it from the scripts. Build makes the panel room, then the
 * controllers, then the player's hand, and last gives the room and the hand to each controller as
 * the objects to show while it runs. BuildController binds a controller to its script and has
 * BuildStep make one view for each step with a panel. The room, the hand, the controllers and
 * their steps are all left inactive until a tutorial needs them.
 */
#include "tutorial/TutorialCanvasBuilder.h"

#include <string>

#include <glm/vec2.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/ui/Text.h"
#include "framework/HudElement.h"
#include "framework/ScreenKit.h"
#include "tutorial/FingerBuilder.h"
#include "tutorial/MaskController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStepView.h"
#include "tutorial/UIFingerController.h"
#include "tutorial/UIMaskController.h"

namespace {

using engine::GameObject;

// The panel sits low on the screen, under the board and over the bottom of the screen's safe area.
constexpr glm::vec2 PANEL_SIZE{940.0f, 210.0f};
constexpr float PANEL_CENTRE_FROM_BOTTOM = 360.0f;
constexpr float PANEL_MARGIN = 44.0f;
constexpr float TEXT_SIZE = 58.0f;
constexpr float TEXT_MIN_SIZE = 36.0f;

void NoFingers(engine::Graphic& graphic) {
    graphic.SetRaycastTarget(false);
}

// Where the panels of every step lie.
GameObject& PanelElement(ScreenKit& kit, GameObject& parent, const std::string& name) {
    return kit.Element(parent, name, {0.5f, 0.0f}, {0.0f, PANEL_CENTRE_FROM_BOTTOM}, PANEL_SIZE);
}

TutorialStepView& BuildStep(ScreenKit& kit, GameObject& controller, engine::RectTransform& canvas,
                            const TutorialStep& step, std::size_t index) {
    GameObject& object = kit.FullElement(controller, "Step_" + std::to_string(index));
    auto& view = object.AddComponent<TutorialStepView>();

    GameObject& panel = PanelElement(kit, object, "Panel");
    NoFingers(kit.AddPanel(panel, ScreenPalette::CREAM));
    // The margin comes off twice across and once down: 940 - 88 by 210 - 44 leaves 852 by 166,
    // which is 44 units at each side and 22 above and below.
    GameObject& line = kit.Element(panel, "Text", {0.5f, 0.5f}, {0.0f, 0.0f},
                                   PANEL_SIZE - glm::vec2(2.0f * PANEL_MARGIN, PANEL_MARGIN));
    engine::Text& text = kit.AddText(line, step.text, TEXT_SIZE, ScreenPalette::COCOA);
    text.SetWrap(true);
    text.SetBestFit(true, TEXT_MIN_SIZE, TEXT_SIZE);
    NoFingers(text);

    const FingerBuilder::Pointer pointer = FingerBuilder::BuildPointer(kit, object, canvas);
    view.text = text;
    view.highlight = pointer.highlight;
    view.ring = pointer.ring;
    view.finger = pointer.finger;
    // Only a step that teaches a drop gets a trail; for the others the view's move fields are not
    // set here.
    if (step.movesFrom) {
        const FingerBuilder::MoveTrail trail = FingerBuilder::BuildMoveTrail(kit, object, canvas);
        view.moveTrail = trail.root;
        view.moveFrom = trail.from;
        view.moveTo = trail.to;
        view.moveFinger = trail.finger;
    }
    // ShownStep takes an active step object for the shown one, so a step left active here would
    // count as shown before its time.
    object.SetActive(false);
    return view;
}

TutorialController& BuildController(ScreenKit& kit, GameObject& canvas, std::int32_t number) {
    GameObject& object = kit.FullElement(canvas, "TutorialControllerLevel" + std::to_string(number));
    auto& group = object.AddComponent<engine::CanvasGroup>();
    // Set on the group so that it holds for everything under the controller, pointers and trails
    // included.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    auto& controller = object.AddComponent<TutorialController>();
    controller.script = &TutorialScript::Of(number);
    controller.tutorialCanvasGroup = group;
    const TutorialScript& script = *controller.script;
    // The steps with a text come first, so view i belongs to step i. Steps past PanelCount get no
    // view.
    for (std::size_t i = 0; i < script.PanelCount(); ++i) {
        controller.tutorialSteps.emplace_back(
            BuildStep(kit, object, engine::RectTransform::Of(canvas), script.steps[i], i));
    }
    controller.SetEnabled(false);
    object.SetActive(false);
    return controller;
}

}  // namespace

std::array<engine::Ref<TutorialController>, TutorialManager::TUTORIAL_COUNT> TutorialCanvasBuilder::Build(
    ScreenKit& kit, GameObject& parent, int sortingOrder) {
    GameObject& canvas = kit.Canvas(parent, CANVAS_NAME, sortingOrder);
    // Outside the controllers' canvas groups, which fade every step in: these stay put between the steps.
    GameObject& room = PanelElement(kit, canvas, PANEL_ROOM_NAME);
    room.AddComponent<HudElement>();
    room.SetActive(false);
    std::array<engine::Ref<TutorialController>, TutorialManager::TUTORIAL_COUNT> controllers;
    // Index 0 holds tutorial 1 and index 6 tutorial 7, the layout that TutorialManager::Controller
    // looks up with number - 1.
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        controllers[i] = BuildController(kit, canvas, static_cast<std::int32_t>(i) + 1);
    }
    // Over the steps' panels and fingers.
    GameObject& hand = FingerBuilder::BuildPlayerHand(kit, canvas);
    hand.SetActive(false);
    // The controllers share these two objects, and whichever runs shows and hides them. This waits
    // for a loop of its own because the hand is made after the controllers.
    for (const engine::Ref<TutorialController>& controller : controllers) {
        controller->whileRunning = {room, hand};
    }
    return controllers;
}
