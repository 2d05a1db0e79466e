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

    // Adds them to `area`, the in-play screen's safe area.
    static void Build(ScreenKit& kit, engine::GameObject& area, const HintSettings& settings);
};
