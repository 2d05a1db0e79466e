#pragma once

namespace engine {

struct RendererSettings {
    static constexpr int DEFAULT_MSAA_SAMPLES = 4;

    // Multisampling of the frame: 0 turns it off; more than the GPU offers is cut to what it offers.
    int msaaSamples = DEFAULT_MSAA_SAMPLES;
    // Objects with levels of detail draw fewer triangles when they show small; off, everything draws its
    // finest level (to compare against, or to capture at full detail whatever the size).
    bool levelOfDetail = true;
};

// How a view picks the levels of detail it draws (see LodGroup).
enum class DetailChoice {
    // By size on screen, remembered for the next frame: the frames' views.
    Frame,
    // By size on screen, leaving the frames' choice alone: a picture of its own.
    Capture,
    // The finest level of everything.
    Full,
};

// What the renderer did in one frame (or one capture), for benchmarks and tests.
struct RenderStats {
    // Every draw call: background, mesh batches, shadows, particles and the overlays' own.
    int drawCalls = 0;
    // Draw calls for meshes alone: one per distinct solid mesh and shading in view (materials that differ
    // only in colour shade alike), and one per run of see-through renderers sharing both in the back-to-front
    // order.
    int meshDrawCalls = 0;
    int cameras = 0;
    int meshInstances = 0;
    // Triangles of every mesh instance drawn.
    long long meshTriangles = 0;
    int shadows = 0;
    int particles = 0;
};

}  // namespace engine
