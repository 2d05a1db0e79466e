/*
 * Puts one tutorial step on screen: Show places the highlight on the target or at a fixed hint
 * point, activates the step object, then hands over to ShowMove, which starts the gliding finger
 * when both ends of a move are given. Parts that are not set are skipped. The remaining methods
 * read the state back from the label, the animator and the glide without changing it.
 */
#include "tutorial/TutorialStepView.h"

#include <glm/vec2.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/ui/Text.h"
#include "tutorial/FingerAnimations.h"
#include "tutorial/FingerBuilder.h"
#include "tutorial/MaskController.h"
#include "tutorial/UIFingerController.h"
#include "tutorial/UIMaskController.h"

namespace {

// Where the hint to turn the table shows, from the middle of the screen, in canvas units.
constexpr glm::vec2 TABLE_HINT_POINT{0.0f, -260.0f};

}  // namespace

void TutorialStepView::Show(engine::GameObject* target, engine::GameObject* liftedFrom) {
    if (UIMaskController* mask = highlight.get()) {
        mask->PositionTransform = target;
        mask->SetEnabled(target != nullptr);
        if (target != nullptr) {
            // Places the element at once rather than at the mask's next Update.
            mask->Refresh();
        } else {
            // Refresh places nothing without a target, so the element is put at the hint point
            // directly.
            engine::RectTransform::Of(mask->gameObject()).SetAnchoredPosition(TABLE_HINT_POINT);
        }
    }
    if (engine::UiImage* image = ring.get()) {
        image->SetEnabled(target != nullptr);
    }
    gameObject().SetActive(true);
    ShowMove(target, liftedFrom);
}

void TutorialStepView::ShowMove(engine::GameObject* target, engine::GameObject* liftedFrom) {
    engine::GameObject* trail = moveTrail.get();
    MaskController* from = moveFrom.get();
    MaskController* to = moveTo.get();
    UIFingerController* glide = moveFinger.get();
    if (trail == nullptr || from == nullptr || to == nullptr || glide == nullptr || !glide->moveFrom ||
        !glide->moveTo) {
        return;
    }
    const bool shown = target != nullptr && liftedFrom != nullptr;
    trail->SetActive(shown);
    if (!shown) {
        return;
    }
    // The table is held still while a step shows and the lifted layer waits in the air: both ends keep
    // their places for as long as the step shows.
    from->Init(liftedFrom, from->Offset, from->maskSize);
    to->Init(target, to->Offset, to->maskSize);
    // Comes after both Init calls because MoveFinger reads the anchored positions of the two ends
    // once, as it starts; a later change to an end does not reach a glide under way.
    glide->MoveFinger(*glide->moveFrom, *glide->moveTo, FingerBuilder::MOVE_SECONDS);
}

std::string TutorialStepView::shownText() const {
    const engine::Text* label = text.get();
    return label != nullptr ? label->text() : std::string();
}

std::string TutorialStepView::fingerMotion() const {
    const engine::Animator* animator = finger.get();
    if (animator == nullptr || !animator->gameObject().activeInHierarchy()) {
        return {};
    }
    const std::string_view state = animator->GetCurrentStateName();
    return state == FingerAnimations::IDLE_STATE ? std::string() : std::string(state);
}

bool TutorialStepView::showsMove() const {
    const UIFingerController* glide = moveFinger.get();
    // Both are asked, as moving() tells only that the tween is active, not that the finger's
    // object is.
    return glide != nullptr && glide->gameObject().activeInHierarchy() && glide->moving();
}
