#pragma once

namespace engine {
class GameObject;
}

class ScreenKit;

// The reward pop-up (the screen manager's canvasNewWeapon): a panel that springs open with what the reward
// gives and shrinks away when the player collects it.
class RewardPopupBuilder final {
  public:
    RewardPopupBuilder() = delete;

    // Inactive until the screen manager shows it.
    static engine::GameObject& Build(ScreenKit& kit, engine::GameObject& parent);
};
