#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace torte {

// The layout part of a `torte sim` snapshot: {"width", "height", "board": [x0, y0, x1, y1] (null while no
// plate or layer is in sight), "ui": {"<object name>": [x0, y0, x1, y1], ...}}, rectangles in pixels with y
// down. The board's holds every plate and layer as the camera projects them; "ui" has every shown element
// that takes taps or shows the counters and orders (the first of two with one name).
class SimLayoutSnapshot final {
  public:
    SimLayoutSnapshot() = delete;

    static nlohmann::ordered_json Take(engine::Engine& engine);
};

}  // namespace torte
