#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/KeyTypes.h"

class ClickChecker;
class Level;
class StackLayer;
class StackPosition;

namespace engine {
class Collider;
}

// Plays the board from the keyboard, for a player without a touch screen or a steady pointer. Left and Right
// walk the plates from left to right as the screen shows them (round at the ends), Up and Down the layers of
// the plate in focus, down to the plate itself below its bottom layer; Enter or Space tap what is in focus.
// The tap is a finger's: a touch at a point of the target that a finger could reach, so the tap controller
// decides what it does, exactly as for a touch. Keys only count while the tap controller listens (in play).
class KeyboardPlay final : public engine::Component {
  public:
    // The finger number of keyboard taps: one no mouse or touch screen hands out in practice, so that a
    // keyboard tap never cancels a finger that is down.
    static constexpr int KEY_FINGER = 31;
    // The stack order that stands for the plate itself.
    static constexpr int PLATE_ITSELF = 0;

    engine::Ref<ClickChecker> clickChecker;
    // Drawn around what is in focus; hidden while nothing is.
    engine::Ref<engine::GameObject> focusRing;

    // The plate in focus, as an index into the level's plates, and its layer in focus by stack order
    // (PLATE_ITSELF for the plate); a plate of -1 while nothing is in focus.
    int focusedPlate = -1;
    int focusedOrder = PLATE_ITSELF;

    // What is in focus now: the layer, or the plate when the plate itself is (or its layer has gone).
    StackPosition* FocusedPlate() const;
    StackLayer* FocusedLayer() const;

  private:
    void Update() override;
    void LateUpdate() override;

    void HandleKey(engine::Key key);
    // The level's plates from left to right on the screen, by index.
    std::vector<int> PlatesLeftToRight(const Level& level) const;
    void StepPlate(int direction);
    void StepLayer(int direction);
    void TapFocus();
    // The collider a tap on the focus must reach.
    const engine::Collider* FocusedCollider() const;
    void PlaceRing();
    bool Listening() const;
};
