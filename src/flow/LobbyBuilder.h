#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class LobbyController;

// Builds the lobby set: the shop counter under an awning on two posts, a cake turning on a stand and a sign
// turned to the view, the customers with their walk from the side of the counter to its middle, and the
// cheer's confetti; and hands the customers, the walk and the confetti to the lobby controller.
class LobbyBuilder final {
  public:
    static constexpr float COUNTER_WIDTH = 12.0f;
    // How long the customer's walk to the counter takes, in seconds: over before a player has looked the
    // lobby over, since the order is shown on arrival.
    static constexpr float WALK_SECONDS = 2.4f;

    LobbyBuilder() = delete;

    // The set stands on the floor at `spot`, where the customer stops, the counter behind it (towards -Z).
    // Returns the set's root object.
    static engine::GameObject& Build(engine::Engine& engine, LobbyController& lobby, const glm::vec3& spot);
};
