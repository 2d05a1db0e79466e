#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace torte {

// The desktop-play part of a `torte sim` snapshot: {"reduceMotion" (the motion switch off), "keyboardFocus"
// (null, or {"plate", "order"} with order 0 for the plate itself)}.
class SimAccessSnapshot final {
  public:
    SimAccessSnapshot() = delete;

    static nlohmann::ordered_json Take(engine::Engine& engine);
};

}  // namespace torte
