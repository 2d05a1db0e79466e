#pragma once

#include "engine/platform/sdl/FrameTimeMeter.h"

namespace engine {

class Engine;

// Shows the frame-time reports while it is switched on: written to the log, one line a report.
class FrameTimeReadout {
  public:
    explicit FrameTimeReadout(Engine& engine) : engine_(engine) {}

    bool visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show(const FrameTimeReport& report);

  private:
    Engine& engine_;
    bool visible_ = false;
};

}  // namespace engine
