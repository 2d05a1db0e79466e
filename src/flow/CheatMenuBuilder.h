#pragma once

#include <vector>

namespace engine {
class GameObject;
}

class ScreenKit;
struct DeveloperAction;

// The developer button in the lower left corner of every screen, and the developer pop-up it opens.
class CheatMenuBuilder final {
  public:
    CheatMenuBuilder() = delete;

    // `extras` come after the pop-up's own buttons, before Close.
    static engine::GameObject& Build(ScreenKit& kit, engine::GameObject& parent,
                                     const std::vector<DeveloperAction>& extras);
};
