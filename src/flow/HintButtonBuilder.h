#pragma once

struct HintSettings;
class ScreenKit;

namespace engine {
class GameObject;
}

// The in-play screen's hint: a honey button in the lower left corner with its price under the word, the
// line that says why no hint shows above it, and the finger that shows the hint over the board.
class HintButtonBuilder final {
  public:
    static constexpr const char* BUTTON_NAME = "HintButton";

    HintButtonBuilder() = delete;

    // Adds the button and the line to `area`, the in-play screen's safe area, and the finger on a canvas of
    // its own under `root`, over the screens and the orders.
    static void Build(ScreenKit& kit, engine::GameObject& root, engine::GameObject& area,
                      const HintSettings& settings);
};
