#pragma once

#include "engine/core/Component.h"
#include "engine/scene/ObjectTemplate.h"

// The developer button: opens the developer pop-up. Its click is the Button on the same object.
class CheatMenu final : public engine::Component {
  public:
    // The developer pop-up, copied anew at every opening.
    engine::ObjectTemplate cheatMenuCanvas;

    // Places a copy of the pop-up at the button's own position, unrotated.
    void OpenCheatMenu();

  private:
    void Awake() override;
};
