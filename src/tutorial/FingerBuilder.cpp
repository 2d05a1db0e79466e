#include "tutorial/FingerBuilder.h"

#include <glm/vec4.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "framework/ScreenKit.h"
#include "tutorial/FingerAnimations.h"
#include "tutorial/FingerArt.h"
#include "tutorial/HandAnimations.h"
#include "tutorial/HandClickAnimatorController.h"
#include "tutorial/MaskController.h"
#include "tutorial/UIFingerController.h"
#include "tutorial/UIHandFollow.h"
#include "tutorial/UIMaskController.h"

namespace {

using engine::GameObject;

constexpr float RING_WIDTH = 14.0f;
constexpr glm::vec4 RING_COLOUR{1.0f, 0.86f, 0.42f, 0.95f};
// The fingertip rests a little below the middle of the ring, on the layer's near side.
constexpr glm::vec2 FINGERTIP_OFFSET{18.0f, -40.0f};
// The gliding finger is a lighter shadow of the tapping one, and keeps its full strength for the first
// half of the way.
constexpr float MOVE_FINGER_ALPHA = 0.75f;
constexpr float MOVE_FINGER_SIZE = 210.0f;
// The player's hand is drawn a little smaller than the tutorial's finger, so that the two are told apart.
constexpr float PLAYER_HAND_SIZE = 200.0f;

// A picture that never stops a finger: taps go through to the board.
engine::UiImage& Picture(GameObject& object, const engine::Sprite& sprite, const glm::vec4& colour) {
    engine::UiImage& image = ScreenKit::AddPicture(object, sprite, colour);
    image.SetRaycastTarget(false);
    return image;
}

const engine::Sprite& Hand(ScreenKit& kit, float size) {
    return kit.PaintedOnce("Pointing hand", size, FingerArt::PointingHand);
}

// An element whose pivot is the fingertip of the hand drawn on it.
void PivotOnFingertip(GameObject& object) {
    engine::RectTransform::Of(object).SetPivot({FingerArt::TIP_X, FingerArt::TIP_Y});
}

}  // namespace

FingerBuilder::Pointer FingerBuilder::BuildPointer(ScreenKit& kit, GameObject& parent,
                                                   engine::RectTransform& canvas) {
    GameObject& highlight = kit.Element(parent, "Highlight", {0.5f, 0.5f}, {0.0f, 0.0f}, HIGHLIGHT_SIZE);
    auto& mask = highlight.AddComponent<UIMaskController>();
    mask.isUIObject = false;
    mask.maskSize = HIGHLIGHT_SIZE;
    mask.mCanvas = canvas;
    engine::UiImage& ring =
        Picture(highlight, kit.sprites().Ring(HIGHLIGHT_SIZE.x * 0.5f, RING_WIDTH), RING_COLOUR);

    GameObject& finger =
        kit.Element(highlight, "Finger", {0.5f, 0.5f}, FINGERTIP_OFFSET, glm::vec2(FINGER_SIZE));
    PivotOnFingertip(finger);
    engine::RectTransform::Of(finger).SetAnchoredPosition(FINGERTIP_OFFSET);
    Picture(kit.FullElement(finger, FingerAnimations::HAND_CHILD), Hand(kit, FINGER_SIZE), glm::vec4(1.0f));
    auto& animator = finger.AddComponent<engine::Animator>();
    FingerAnimations::AddTo(animator);
    return {mask, ring, animator};
}

FingerBuilder::MoveTrail FingerBuilder::BuildMoveTrail(ScreenKit& kit, GameObject& parent,
                                                       engine::RectTransform& canvas) {
    GameObject& root = kit.FullElement(parent, "MoveTrail");
    auto mark = [&](const char* name) -> MaskController& {
        GameObject& object = kit.Element(root, name, {0.5f, 0.5f}, {0.0f, 0.0f}, HIGHLIGHT_SIZE);
        auto& placed = object.AddComponent<MaskController>();
        placed.maskSize = HIGHLIGHT_SIZE;
        placed.mCanvas = canvas;
        return placed;
    };
    MaskController& from = mark("From");
    MaskController& to = mark("To");

    GameObject& object =
        kit.Element(root, "MoveFinger", {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(MOVE_FINGER_SIZE));
    PivotOnFingertip(object);
    engine::UiImage& image =
        Picture(object, Hand(kit, MOVE_FINGER_SIZE), glm::vec4(1.0f, 1.0f, 1.0f, MOVE_FINGER_ALPHA));
    auto& finger = object.AddComponent<UIFingerController>();
    finger.AlphaCurve = {{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}};
    finger.Image = image;
    finger.Rect = engine::RectTransform::Of(object);
    finger.moveFrom = engine::RectTransform::Of(from.gameObject());
    finger.moveTo = engine::RectTransform::Of(to.gameObject());
    root.SetActive(false);
    return {root, from, to, finger};
}

GameObject& FingerBuilder::BuildPlayerHand(ScreenKit& kit, GameObject& parent) {
    GameObject& hand =
        kit.Element(parent, PLAYER_HAND_NAME, {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(PLAYER_HAND_SIZE));
    // Over the fingertip across; UIHandFollow moves it down by the rest.
    engine::RectTransform::Of(hand).SetPivot({FingerArt::TIP_X, 0.5f});
    GameObject& glove = kit.FullElement(hand, HandAnimations::GLOVE_CHILD);
    // The glove presses in towards its fingertip.
    PivotOnFingertip(glove);
    Picture(glove, Hand(kit, PLAYER_HAND_SIZE), glm::vec4(1.0f));
    auto& follow = hand.AddComponent<UIHandFollow>();
    // The hand's middle sits this far under its fingertip, which goes on the pointer.
    follow.isCustomPadding = true;
    follow.customPadding = (FingerArt::TIP_Y - 0.5f) * PLAYER_HAND_SIZE;
    auto& animator = hand.AddComponent<engine::Animator>();
    HandAnimations::AddTo(animator);
    hand.AddComponent<HandClickAnimatorController>().handClickAnimator = animator;
    return hand;
}
