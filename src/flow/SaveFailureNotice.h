#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Tells the player, once, that their progress could not be saved ("Progress could not be saved: the disk is
// full"): a small panel under the coin counter for a few seconds. The stores try again at every later save;
// the notice comes back only when saving fails again after it had worked.
class SaveFailureNotice final : public engine::Component {
  public:
    static constexpr char MESSAGE_START[] = "Progress could not be saved: ";
    static constexpr double SHOWN_SECONDS = 4.0;

    // The panel shown and hidden, and its text.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> message;

    static std::string Message(const std::string& reason);

    // The message on screen, or "" while none is shown.
    std::string shownMessage() const;
    void Hide();

  private:
    void Update() override;
};
