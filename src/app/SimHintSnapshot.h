#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace torte {

// The hint part of a `torte sim` snapshot: "hint", the hint the finger shows ({"lift": [plate, stackOrder],
// "to": plate, "price": coins}) or null, and "hintMessage", what the line under the hint button says (why
// no hint shows) or null.
class SimHintSnapshot final {
  public:
    SimHintSnapshot() = delete;

    static void Add(engine::Engine& engine, nlohmann::ordered_json& snapshot);
};

}  // namespace torte
