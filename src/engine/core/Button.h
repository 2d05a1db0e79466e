#pragma once

#include "engine/core/Selectable.h"
#include "engine/core/UiEvent.h"

namespace engine {

// A control that runs its click handlers when a finger that touched down on it leaves the screen still
// over it, while it is interactable. A finger that slides off before it lets go does not click.
class Button final : public Selectable {
  public:
    Button() = default;

    UiEvent<>& onClick() { return onClick_; }

  private:
    void OnPointerUp(const glm::vec2& screen, bool over) override;

    UiEvent<> onClick_;
};

}  // namespace engine
