/*
 * Draws the engine's cameras to the screen or into an offscreen picture. Render and Capture each
 * choose a framebuffer and share DrawPicture, which clears it, draws the background and calls
 * DrawView for each camera. DrawView fills the one shared queue and runs the mesh, shadow and
 * particle passes in an order that depends on the depth and blend state it sets between them. A
 * multisampled result is resolved before it is shown or read. Both paths end with the screen's
 * framebuffer bound again.
 */
#include "engine/render/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraView.h"
#include "engine/render/GlBackgroundPass.h"
#include "engine/render/GlCheck.h"
#include "engine/render/GlFramebuffer.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlMeshPass.h"
#include "engine/render/GlParticlePass.h"
#include "engine/render/GlShadowPass.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

GLint GetInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void RequireContext() {
    // GL returns null here when no context is current.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr) {
        throw std::runtime_error("Renderer: no GL context is current");
    }
    // Searching backwards from position 0 can match only at the start, so "OpenGL ES 3.2" passes
    // and "OpenGL ES 2.0" does not.
    if (std::string(version).rfind("OpenGL ES 3", 0) != 0) {
        throw std::runtime_error(std::string("Renderer: needs OpenGL ES 3, the context is ") + version);
    }
}

// Straight alpha in colour; alpha itself adds up as coverage, so a transparent capture keeps its edges.
void BlendStraightAlpha() {
    glEnable(GL_BLEND);
    // Alpha has its own source factor of 1: a half-opaque pixel over a cleared one leaves 0.5,
    // where GL_SRC_ALPHA would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Lets a camera frame an offscreen target: the screen takes the target's size until this goes away.
class ScreenSizeOverride {
  public:
    // The old size and safe area are saved before SetSize changes the screen.
    ScreenSizeOverride(Screen& screen, int width, int height)
        : screen_(screen), width_(screen.width()), height_(screen.height()), safeArea_(screen.safeArea()) {
        screen_.SetSize(width, height);
    }
    // Runs when drawing throws, too. The safe area is set after the size, so the saved one is what
    // remains.
    ~ScreenSizeOverride() {
        screen_.SetSize(width_, height_);
        screen_.SetSafeArea(safeArea_);
    }
    ScreenSizeOverride(const ScreenSizeOverride&) = delete;
    ScreenSizeOverride& operator=(const ScreenSizeOverride&) = delete;

  private:
    Screen& screen_;
    int width_;
    int height_;
    Rect safeArea_;
};

// Blits the multisampled picture onto `to`, then lets its samples go: a tiled GPU need not write them out.
void Resolve(GLuint from, GLuint to, int width, int height) {
    // Both rectangles are the same size, as GL ES requires when it resolves samples. The samples
    // are undefined after the invalidation, so nothing may read `from` before it is drawn again.
    // The two framebuffers stay bound, and callers bind what they need next.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    constexpr std::array<GLenum, 2> SPENT{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLsizei>(SPENT.size()), SPENT.data());
}

// GL hands over the bottom row first, so the rows are flipped to put the top one first. The read
// binding is left changed for the caller to put back.
Image ReadPixels(GLuint framebuffer, int width, int height) {
    Image image(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.mutableBytes().data());
    image.FlipRows();
    return image;
}

}  // namespace

GlRenderer::GlRenderer(Engine& engine, RendererSettings settings)
    : engine_(engine), levelOfDetail_(settings.levelOfDetail) {
    // Comes first because everything below needs a current context.
    RequireContext();
    screenFramebuffer_ = static_cast<GLuint>(GetInteger(GL_FRAMEBUFFER_BINDING));
    maxSamples_ = GetInteger(GL_MAX_SAMPLES);
    // A capture has to fit both a GL renderbuffer and an Image, so the smaller limit holds.
    maxSide_ = std::min(GetInteger(GL_MAX_RENDERBUFFER_SIZE), Image::MAX_SIDE);
    meshes_ = std::make_unique<GlMeshCache>();
    textures_ = std::make_unique<GlTextureCache>();
    // The pass keeps references to both caches, so they are made before it and, being declared
    // earlier, are destroyed after it.
    meshPass_ = std::make_unique<GlMeshPass>(*meshes_, *textures_);
    shadowPass_ = std::make_unique<GlShadowPass>();
    particlePass_ = std::make_unique<GlParticlePass>();
    backgroundPass_ = std::make_unique<GlBackgroundPass>();
    queue_ = std::make_unique<RenderQueue>();
    multisampledFrame_ = std::make_unique<GlFramebuffer>();
    captureTarget_ = std::make_unique<GlFramebuffer>();
    multisampledCapture_ = std::make_unique<GlFramebuffer>();
    // Must follow the reading of maxSamples_, which it clamps to.
    SetMsaaSamples(settings.msaaSamples);
    CheckGlErrors(engine_.log(), "setting up the renderer");
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
GlRenderer::~GlRenderer() = default;

// With a maximum of 4, asking for 8 gives 4 and asking for -1 gives 0, which turns multisampling
// off.
void GlRenderer::SetMsaaSamples(int samples) {
    msaaSamples_ = std::clamp(samples, 0, maxSamples_);
}

void GlRenderer::AddOverlay(RenderOverlay& overlay) {
    // An overlay added twice is still drawn once and keeps its first place.
    if (std::find(overlays_.begin(), overlays_.end(), &overlay) == overlays_.end()) {
        overlays_.push_back(&overlay);
    }
}

void GlRenderer::RemoveOverlay(RenderOverlay& overlay) {
    std::erase(overlays_, &overlay);
}

unsigned int GlRenderer::FrameFramebuffer(int width, int height) {
    if (msaaSamples_ == 0) {
        // With multisampling off, the offscreen frame is let go rather than kept for later.
        multisampledFrame_->Release();
        return screenFramebuffer_;
    }
    if (!multisampledFrame_->Ensure(width, height, msaaSamples_)) {
        engine_.log().Warning("Renderer: " + std::to_string(msaaSamples_) +
                              "x multisampling is not available at this size; drawing without it");
        // Stays 0 until SetMsaaSamples is called again, so the warning is not repeated each frame.
        msaaSamples_ = 0;
        return screenFramebuffer_;
    }
    return multisampledFrame_->id();
}

void GlRenderer::Render() {
    const int width = engine_.screen().width();
    const int height = engine_.screen().height();
    frameStats_ = {};
    const GLuint framebuffer = FrameFramebuffer(width, height);
    const std::vector<Camera*> live = engine_.cameras().allCameras();
    DrawPicture(framebuffer, width, height, std::vector<const Camera*>(live.begin(), live.end()), false,
                levelOfDetail_ ? DetailChoice::Frame : DetailChoice::Full, frameStats_);
    // Overlays go into the same framebuffer before the resolve, so they are multisampled too and
    // end up on top.
    DrawOverlays(width, height, frameStats_);
    if (framebuffer != screenFramebuffer_) {
        Resolve(framebuffer, screenFramebuffer_, width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    // Done once a frame, after all cameras have drawn; Capture does not do it.
    ReleaseUnused();
    CheckGlErrors(engine_.log(), "drawing a frame");
}

Image GlRenderer::ReadFrame() const {
    const Image image = ReadPixels(screenFramebuffer_, engine_.screen().width(), engine_.screen().height());
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    return image;
}

Image GlRenderer::Capture(const Camera& camera, const RenderTarget& target) {
    if (target.width < 1 || target.height < 1 || target.width > maxSide_ || target.height > maxSide_) {
        throw std::invalid_argument("Renderer: cannot capture at " + std::to_string(target.width) + " x " +
                                    std::to_string(target.height) + "; sides run from 1 to " +
                                    std::to_string(maxSide_));
    }
    // An explicit count is clamped as in SetMsaaSamples, but holds for this capture alone.
    int samples = target.msaaSamples == RenderTarget::USE_RENDERER_SAMPLES
                      ? msaaSamples_
                      : std::clamp(target.msaaSamples, 0, maxSamples_);
    // Needed with multisampling as well, since glReadPixels cannot read a multisampled
    // framebuffer.
    if (!captureTarget_->Ensure(target.width, target.height, 0)) {
        throw std::runtime_error("Renderer: the GPU could not make a " + std::to_string(target.width) +
                                 " x " + std::to_string(target.height) + " target");
    }
    if (samples > 0 && !multisampledCapture_->Ensure(target.width, target.height, samples)) {
        // The capture goes on without multisampling, and the renderer's own setting is left alone.
        samples = 0;
    }
    const GLuint framebuffer = samples > 0 ? multisampledCapture_->id() : captureTarget_->id();
    captureStats_ = {};
    {
        // The inner block ends the override as soon as the drawing is done. It must cover
        // DrawPicture, which works out the camera's view.
        ScreenSizeOverride screen(camera.engine().screen(), target.width, target.height);
        DrawPicture(framebuffer, target.width, target.height, {&camera}, target.transparentBackground,
                    levelOfDetail_ ? DetailChoice::Capture : DetailChoice::Full, captureStats_);
    }
    if (samples > 0) {
        Resolve(framebuffer, captureTarget_->id(), target.width, target.height);
    }
    Image picture = ReadPixels(captureTarget_->id(), target.width, target.height);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    CheckGlErrors(engine_.log(), "capturing a picture");
    return picture;
}

void GlRenderer::DrawPicture(unsigned int framebuffer, int width, int height,
                             const std::vector<const Camera*>& cameras, bool transparentBackground,
                             DetailChoice detail, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // Scissoring and the depth mask both limit glClear, so they are reset before it whatever was
    // drawn earlier.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    if (transparentBackground) {
        // No background is drawn in this case, so pixels that nothing covers keep an alpha of 0.
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
        backgroundPass_->Draw(engine_.renderWorld().environment().background);
        ++stats.drawCalls;
    }
    for (const Camera* camera : cameras) {
        DrawView(CameraView::From(*camera), detail, stats);
    }
}

void GlRenderer::DrawView(const CameraView& view, DetailChoice detail, RenderStats& stats) {
    // An empty view draws nothing and is not counted in stats.cameras.
    if (view.width <= 0 || view.height <= 0) {
        return;
    }
    const RenderWorld& world = engine_.renderWorld();
    const RenderEnvironment& environment = world.environment();
    // The queue is refilled for each view, so all the passes below must finish with it before the
    // next view starts.
    queue_->Build(world, view, detail);
    ++stats.cameras;

    // Each camera draws over the ones before it: only the depth is cleared, inside its viewport.
    glViewport(view.x, view.y, view.width, view.height);
    // glClear ignores the viewport but obeys the scissor box, which is what keeps the clear inside
    // this camera's area.
    glScissor(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    // One Begin serves both mesh draws below, as the solid and see-through batches index the same
    // instances.
    meshPass_->Begin(queue_->instances(), view, environment.lighting);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    const MeshPassCounts solid = meshPass_->Draw(queue_->opaqueBatches());

    // Depth is still tested, so solid meshes hide what lies behind them, but no longer written, so
    // blended surfaces do not cut each other out.
    glDepthMask(GL_FALSE);
    BlendStraightAlpha();
    // Shadows and particles are drawn without culling, so they show whichever way their triangles
    // face; the see-through meshes between them have it on.
    glDisable(GL_CULL_FACE);
    const int shadowCalls = shadowPass_->Draw(queue_->shadows(), view, environment.shadows);

    glEnable(GL_CULL_FACE);
    const MeshPassCounts transparent = meshPass_->Draw(queue_->transparentBatches());

    glDisable(GL_CULL_FACE);
    const int particleCalls = particlePass_->Draw(queue_->particles(), view);

    // Put back so that the next depth clear takes effect and overlays or a following view start
    // from a known state.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);

    stats.meshDrawCalls += solid.drawCalls + transparent.drawCalls;
    stats.meshTriangles += solid.triangles + transparent.triangles;
    stats.drawCalls += solid.drawCalls + shadowCalls + transparent.drawCalls + particleCalls;
    stats.meshInstances += static_cast<int>(queue_->instances().size());
    stats.shadows += static_cast<int>(queue_->shadows().size());
    stats.particles += static_cast<int>(queue_->particles().size());
}

void GlRenderer::DrawOverlays(int width, int height, RenderStats& stats) {
    if (overlays_.empty()) {
        return;
    }
    // The last camera may have left a smaller viewport, and overlays cover the whole frame.
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    BlendStraightAlpha();
    // Loops over a copy, so an overlay that adds or removes overlays while drawing does not upset
    // the loop; one added then first draws in the next frame.
    for (RenderOverlay* overlay : std::vector<RenderOverlay*>(overlays_)) {
        // The count starts at 0 for each overlay, which reports its own draw calls through the
        // frame.
        OverlayFrame frame{width, height, 0};
        overlay->DrawOverlay(frame);
        stats.drawCalls += frame.drawCalls;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GlRenderer::ReleaseUnused() {
    meshes_->ReleaseUnused();
    textures_->ReleaseUnused();
}

}  // namespace engine
