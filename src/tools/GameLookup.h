#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class Level;
class StackLayer;
class StackPosition;

namespace torte {

// What a tool that plays the game looks for in the running main scene.
class GameLookup final {
  public:
    GameLookup() = delete;

    // The object is still there and shown: it and every parent are active.
    static bool IsShown(const engine::Ref<engine::GameObject>& object);
    // The lobby is shown and the level it offers has loaded, so the start button starts it.
    static bool LobbyIsUp();
    // The level being offered or played, or null.
    static Level* CurrentLevel();
    // The plate of this stackPositionID, or null.
    static StackPosition* PlateOf(const Level& level, int plate);
    // The layer of this stack order on the plate (1 is the bottom one), or null. A lift that takes a lock
    // group's lower layers along leaves the plate's orders as they were, so two layers can share an order
    // until the plate is renumbered: then it is the lower one, as the level tools count moves.
    static StackLayer* LayerOf(const StackPosition& plate, int order);
};

}  // namespace torte
