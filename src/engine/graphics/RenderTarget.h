#pragma once

namespace engine {

// An offscreen picture to draw into instead of the screen, e.g. the target-cake icons. The renderer
// makes and keeps the GPU side; cameras see the target as if it were the screen.
struct RenderTarget {
    static constexpr int USE_RENDERER_SAMPLES = -1;

    int width = 256;
    int height = 256;
    // Multisampling for this target: 0 for none, or USE_RENDERER_SAMPLES for the renderer's setting.
    int msaaSamples = USE_RENDERER_SAMPLES;
    // Clear to fully transparent instead of the background gradient, for pictures laid over others.
    bool transparentBackground = false;
};

}  // namespace engine
