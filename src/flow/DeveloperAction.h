#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

// A button of the developer pop-up that the program adds from above the game, e.g. an editing aid run on the
// level in play.
struct DeveloperAction {
    // The button's object name, for `tap button`.
    std::string name;
    std::string label;
    std::function<void(engine::Engine&)> run;
};
