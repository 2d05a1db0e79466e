/*
 * Runs the click handlers on release, checking interactability at that moment rather than at
 * touch-down.
 */
#include "engine/core/Button.h"

namespace engine {

void Button::OnPointerUp(const glm::vec2& /*screen*/, bool over) {
    if (over && IsInteractable()) {
        onClick_.Invoke();
    }
}

}  // namespace engine
