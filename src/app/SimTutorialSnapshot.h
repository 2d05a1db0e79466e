#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Collider.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
}

namespace torte {

// The tutorial part of a `torte sim` snapshot: "tutorial" (null while no controller runs, else its
// "controller", "stepsCompleted", "stepShown", "finger" and "text"), "isTutorial", "rotationSensitivity" and
// "tutorialsCompleted"; and whether a tap can take a layer or a plate now.
class SimTutorialSnapshot final {
  public:
    SimTutorialSnapshot() = delete;

    static void AddTo(nlohmann::ordered_json& snapshot, engine::Engine& engine);
    // Whether the ray of a tap can hit this collider now: it is there, switched on and shown.
    static bool Tappable(const engine::Ref<engine::Collider>& collider);
};

}  // namespace torte
