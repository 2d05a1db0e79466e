#pragma once

#include <vector>

#include "engine/core/UiDrawTypes.h"

namespace engine {

class Canvas;
class Screen;
class UiFrame;

// Turns what the canvases show into the frame's draw list: every graphic writes its quads, canvas after
// canvas in drawing order, and each canvas's runs are batched (UiBatcher). View 0 is the screen in pixels
// for the overlays; each camera that canvases are seen through gets a view of its own.
class UiDrawListBuilder {
  public:
    void Build(const UiFrame& frame, const Screen& screen, UiDrawList& out);

  private:
    int ViewFor(const Canvas& canvas, UiDrawList& out) const;

    std::vector<UiVertex> vertices_;
    std::vector<UiDrawRun> runs_;
};

}  // namespace engine
