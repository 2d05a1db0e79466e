#include "tutorial/TutorialCanvasBuilder.h"

#include <string>

#include <glm/vec2.hpp>

#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiImage.h"
#include "framework/ScreenKit.h"
#include "tutorial/FingerAnimations.h"
#include "tutorial/FingerArt.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialScript.h"
#include "tutorial/TutorialStepView.h"
#include "tutorial/UIMaskController.h"

namespace {

using engine::GameObject;

// The panel sits low on the screen, under the board and over the bottom of the screen's safe area.
constexpr glm::vec2 PANEL_SIZE{940.0f, 210.0f};
constexpr float PANEL_CENTRE_FROM_BOTTOM = 360.0f;
constexpr float PANEL_MARGIN = 44.0f;
constexpr float TEXT_SIZE = 58.0f;
constexpr float TEXT_MIN_SIZE = 36.0f;
// The ring over the taught layer: about a layer's width on the reference screen.
constexpr glm::vec2 HIGHLIGHT_SIZE{300.0f, 300.0f};
constexpr float RING_WIDTH = 14.0f;
constexpr glm::vec4 RING_COLOUR{1.0f, 0.86f, 0.42f, 0.95f};
constexpr float FINGER_SIZE = 250.0f;
// The fingertip rests a little below the middle of the ring, on the layer's near side.
constexpr glm::vec2 FINGERTIP_OFFSET{18.0f, -40.0f};

void NoFingers(engine::Graphic& graphic) {
    graphic.SetRaycastTarget(false);
}

engine::Animator& BuildFinger(ScreenKit& kit, GameObject& highlight) {
    GameObject& finger =
        kit.Element(highlight, "Finger", {0.5f, 0.5f}, FINGERTIP_OFFSET, glm::vec2(FINGER_SIZE));
    engine::RectTransform::Of(finger).SetPivot({FingerArt::TIP_X, FingerArt::TIP_Y});
    engine::RectTransform::Of(finger).SetAnchoredPosition(FINGERTIP_OFFSET);
    GameObject& hand = kit.FullElement(finger, FingerAnimations::HAND_CHILD);
    NoFingers(
        ScreenKit::AddPicture(hand, kit.PaintedOnce("Pointing hand", FINGER_SIZE, FingerArt::PointingHand)));
    auto& animator = finger.AddComponent<engine::Animator>();
    FingerAnimations::AddTo(animator);
    return animator;
}

TutorialStepView& BuildStep(ScreenKit& kit, GameObject& controller, engine::RectTransform& canvas,
                            const TutorialStep& step, std::size_t index) {
    GameObject& object = kit.FullElement(controller, "Step_" + std::to_string(index));
    auto& view = object.AddComponent<TutorialStepView>();

    GameObject& panel =
        kit.Element(object, "Panel", {0.5f, 0.0f}, {0.0f, PANEL_CENTRE_FROM_BOTTOM}, PANEL_SIZE);
    NoFingers(kit.AddPanel(panel, ScreenPalette::CREAM));
    GameObject& line = kit.Element(panel, "Text", {0.5f, 0.5f}, {0.0f, 0.0f},
                                   PANEL_SIZE - glm::vec2(2.0f * PANEL_MARGIN, PANEL_MARGIN));
    engine::Text& text = kit.AddText(line, step.text, TEXT_SIZE, ScreenPalette::COCOA);
    text.SetWrap(true);
    text.SetBestFit(true, TEXT_MIN_SIZE, TEXT_SIZE);
    NoFingers(text);

    GameObject& highlight = kit.Element(object, "Highlight", {0.5f, 0.5f}, {0.0f, 0.0f}, HIGHLIGHT_SIZE);
    auto& mask = highlight.AddComponent<UIMaskController>();
    mask.isUIObject = false;
    mask.maskSize = HIGHLIGHT_SIZE;
    mask.mCanvas = canvas;
    engine::UiImage& ring = ScreenKit::AddPicture(
        highlight, kit.sprites().Ring(HIGHLIGHT_SIZE.x * 0.5f, RING_WIDTH), RING_COLOUR);
    NoFingers(ring);

    view.text = text;
    view.highlight = mask;
    view.ring = ring;
    view.finger = BuildFinger(kit, highlight);
    object.SetActive(false);
    return view;
}

TutorialController& BuildController(ScreenKit& kit, GameObject& canvas, std::int32_t number) {
    GameObject& object = kit.FullElement(canvas, "TutorialControllerLevel" + std::to_string(number));
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    auto& controller = object.AddComponent<TutorialController>();
    controller.script = &TutorialScript::Of(number);
    controller.tutorialCanvasGroup = group;
    const TutorialScript& script = *controller.script;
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
    std::array<engine::Ref<TutorialController>, TutorialManager::TUTORIAL_COUNT> controllers;
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        controllers[i] = BuildController(kit, canvas, static_cast<std::int32_t>(i) + 1);
    }
    return controllers;
}
