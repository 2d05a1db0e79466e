#pragma once

namespace engine {
class GameObject;
}

class ScreenKit;

// The developer button in the lower left corner of every screen, and the developer pop-up it opens.
class CheatMenuBuilder final {
  public:
    CheatMenuBuilder() = delete;

    static engine::GameObject& Build(ScreenKit& kit, engine::GameObject& parent);
};
