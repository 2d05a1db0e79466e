#pragma once

namespace engine {

// What an overlay is given while it draws.
struct OverlayFrame {
    // The frame's size in pixels; the viewport covers all of it.
    int width = 0;
    int height = 0;
    // Add one for every draw call made, so that the frame's statistics stay whole.
    int drawCalls = 0;
};

// Draws over the 3D picture once every camera has drawn, e.g. the UI's canvases. It is called with the
// frame's framebuffer bound (multisampled when the frame is), depth testing and face culling off and
// straight-alpha blending on, and must leave the vertex array, program and framebuffer bindings as it
// found them.
class RenderOverlay {
  public:
    virtual ~RenderOverlay() = default;
    virtual void DrawOverlay(OverlayFrame& frame) = 0;
};

}  // namespace engine
