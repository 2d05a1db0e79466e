#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/core/UiDrawTypes.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlStreamBuffer.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/RenderOverlay.h"

namespace engine {

class Engine;
class GlRenderer;

// Draws the engine's UI over the 3D picture as one of the renderer's overlays: every frame it has the UI
// build its draw list and draws it batch by batch, one draw call each, overlays in screen pixels and
// camera canvases with their camera's view and projection inside its viewport. No depth test: canvases
// lie over the scene in their drawing order.
//
// Made and destroyed while the renderer's GL context is current; it adds itself to the renderer's
// overlays and takes itself off again when it goes.
class GlUiRenderer final : public RenderOverlay {
  public:
    // Throws std::runtime_error when its shaders do not build.
    GlUiRenderer(Engine& engine, GlRenderer& renderer);
    ~GlUiRenderer() override;
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    void DrawOverlay(OverlayFrame& frame) override;

    // What the last frame drew.
    const UiDrawList& drawList() const { return list_; }

  private:
    void EnsureIndices(std::size_t quads);
    void Draw(const UiDrawBatch& batch, OverlayFrame& frame);

    Engine& engine_;
    GlRenderer& renderer_;
    GlProgram program_;
    GLint viewProjectionLocation_ = -1;
    GLint textureLocation_ = -1;
    GLuint vertexArray_ = 0;
    GLuint indices_ = 0;
    std::size_t indexedQuads_ = 0;
    GlStreamBuffer vertices_;
    GlTextureCache textures_;
    UiDrawList list_;
};

}  // namespace engine
