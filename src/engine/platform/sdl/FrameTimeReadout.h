#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/sdl/FrameTimeMeter.h"

namespace engine {

class Engine;
class GameObject;
class Text;

// Shows the frame-time reports while it is switched on: in a line of UI text at the top left of the screen,
// over everything, kept across scene loads; in the log instead when nobody sees the screen (offscreen) or
// the UI has no font to draw with.
class FrameTimeReadout {
  public:
    static constexpr int SORTING_ORDER = 32000;
    static constexpr float FONT_SIZE = 36.0f;
    static constexpr float MARGIN = 20.0f;

    FrameTimeReadout(Engine& engine, bool onScreen) : engine_(engine), onScreen_(onScreen) {}
    ~FrameTimeReadout();
    FrameTimeReadout(const FrameTimeReadout&) = delete;
    FrameTimeReadout& operator=(const FrameTimeReadout&) = delete;

    bool visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show(const FrameTimeReport& report);

  private:
    bool DrawsText() const;
    Text& Label();

    Engine& engine_;
    bool onScreen_;
    bool visible_ = false;
    Ref<GameObject> root_;
    Ref<Text> label_;
};

}  // namespace engine
