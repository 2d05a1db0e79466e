#pragma once

namespace engine {
class GameObject;
}

class SaveFailureNotice;
class ScreenKit;

// Lays out the notice that tells the player a save failed: a canvas of its own over the screens and
// pop-ups, with a cream panel under the coin counter, hidden until it is needed.
class SaveNoticeBuilder final {
  public:
    static constexpr const char* CANVAS_NAME = "SaveNoticeCanvas";
    static constexpr const char* PANEL_NAME = "SaveNotice";

    SaveNoticeBuilder() = delete;

    static SaveFailureNotice& Build(ScreenKit& kit, engine::GameObject& parent);
};
