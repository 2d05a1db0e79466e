#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace torte {

// The state of the game as `torte sim` prints it: one JSON object whose keys are a stable interface.
class SimSnapshot final {
  public:
    SimSnapshot() = delete;

    // `log` is every log line of the run, in order; `time` the simulated seconds since the run began.
    static nlohmann::ordered_json Take(engine::Engine& engine, const std::vector<std::string>& log,
                                       double time);
    // Rounded to 3 decimals, the precision snapshots give times and heights in.
    static double Rounded(double value);
};

}  // namespace torte
