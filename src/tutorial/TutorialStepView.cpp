#include "tutorial/TutorialStepView.h"

#include <glm/vec2.hpp>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiImage.h"
#include "tutorial/FingerAnimations.h"
#include "tutorial/UIMaskController.h"

namespace {

// Where the hint to turn the table shows, from the middle of the screen, in canvas units.
constexpr glm::vec2 TABLE_HINT_POINT{0.0f, -260.0f};

}  // namespace

void TutorialStepView::Show(engine::GameObject* target) {
    if (UIMaskController* mask = highlight.get()) {
        mask->PositionTransform = target;
        mask->SetEnabled(target != nullptr);
        if (target != nullptr) {
            mask->Refresh();
        } else {
            engine::RectTransform::Of(mask->gameObject()).SetAnchoredPosition(TABLE_HINT_POINT);
        }
    }
    if (engine::UiImage* image = ring.get()) {
        image->SetEnabled(target != nullptr);
    }
    gameObject().SetActive(true);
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
