#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PictureCapture.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/RendererTypes.h"

namespace engine {

class Camera;
class GlBackgroundPass;
class GlFramebuffer;
class GlMeshCache;
class GlMeshPass;
class GlParticlePass;
class GlShadowPass;
class GlTextureCache;
class RenderQueue;
struct CameraView;

// Draws the engine's render world with OpenGL ES 3.0. Per frame: the background, then for every live camera
// in depth order its solid meshes (instanced, one draw call per mesh and shading), the blob shadows,
// the see-through meshes farthest first and the particles; then the overlays (the UI). Multisampled frames
// are drawn offscreen and resolved onto the screen.
//
// It does not make the GL context: one must be current when it is made, and stay current and alive until it
// is gone (its destructor frees the GPU copies it made). The screen is the framebuffer bound when it is made,
// at the size the engine's Screen reports.
class GlRenderer final : public FrameRenderer, public PictureCapture {
  public:
    // Throws std::runtime_error when no GL ES 3 context is current or the shaders do not build.
    explicit GlRenderer(Engine& engine, RendererSettings settings = {});
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render() override;

    // The screen as the last frame left it, top row first.
    Image ReadFrame() const;
    // Draws one camera, live or not, into an offscreen target and returns the picture, top row first. While
    // it draws, the camera's engine's screen is the target's size, so the camera frames the target as it
    // would a screen of that size. Throws std::invalid_argument for a size GL cannot make.
    Image Capture(const Camera& camera, const RenderTarget& target) override;

    // Overlays draw in the order added; each is borrowed and must be removed before it goes away.
    void AddOverlay(RenderOverlay& overlay);
    void RemoveOverlay(RenderOverlay& overlay);

    // The multisampling in use: the setting, cut to what the GPU offers, or 0 after it failed.
    int msaaSamples() const { return msaaSamples_; }
    void SetMsaaSamples(int samples);
    int maxMsaaSamples() const { return maxSamples_; }

    bool levelOfDetail() const { return levelOfDetail_; }
    void SetLevelOfDetail(bool on) { levelOfDetail_ = on; }

    const RenderStats& frameStats() const { return frameStats_; }
    const RenderStats& captureStats() const { return captureStats_; }

  private:
    void DrawPicture(unsigned int framebuffer, int width, int height,
                     const std::vector<const Camera*>& cameras, bool transparentBackground,
                     DetailChoice detail, RenderStats& stats);
    void DrawView(const CameraView& view, DetailChoice detail, RenderStats& stats);
    void DrawOverlays(int width, int height, RenderStats& stats);
    unsigned int FrameFramebuffer(int width, int height);
    void ReleaseUnused();

    Engine& engine_;
    unsigned int screenFramebuffer_ = 0;
    int maxSamples_ = 0;
    int maxSide_ = 0;
    int msaaSamples_ = 0;
    bool levelOfDetail_ = true;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlMeshPass> meshPass_;
    std::unique_ptr<GlShadowPass> shadowPass_;
    std::unique_ptr<GlParticlePass> particlePass_;
    std::unique_ptr<GlBackgroundPass> backgroundPass_;
    std::unique_ptr<RenderQueue> queue_;
    std::unique_ptr<GlFramebuffer> multisampledFrame_;
    std::unique_ptr<GlFramebuffer> captureTarget_;
    std::unique_ptr<GlFramebuffer> multisampledCapture_;
    std::vector<RenderOverlay*> overlays_;
    RenderStats frameStats_;
    RenderStats captureStats_;
};

}  // namespace engine
