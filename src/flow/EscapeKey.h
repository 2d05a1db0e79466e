#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class EscapeButton;

// Escape as a desktop player expects it: it closes the pop-up on top (presses its EscapeButton) and, from
// the lobby with no pop-up open, asks before quitting. A pop-up whose way out cannot be pressed yet (an ad
// still counting down) keeps Escape to itself.
class EscapeKey final : public engine::Component {
  public:
    // The "Quit the game?" dialog, hidden until asked for.
    engine::Ref<engine::GameObject> quitDialog;

  private:
    void Update() override;
    void HandleEscape();
    // The marked button of the open pop-up drawn on top; null when none is open.
    EscapeButton* TopOpenPopup() const;
    static bool LobbyShown();
};
