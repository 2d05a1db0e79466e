#pragma once

#include <vector>

#include "engine/render/GlInstancedQuad.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderQueue.h"

namespace engine {

struct BlobShadowStyle;
struct CameraView;

// Soft round shadows on the ground plane, all in one instanced draw. Expects blending on, depth writes off
// and depth testing on, so that what stands on the shadow hides it.
class GlShadowPass {
  public:
    // Just above the ground, so that the ground itself does not hide its shadows.
    static constexpr float LIFT = 0.002f;

    GlShadowPass();

    // Returns the draw calls made: 1, or 0 when there is no shadow.
    int Draw(const std::vector<ShadowInstance>& shadows, const CameraView& view,
             const BlobShadowStyle& style);

  private:
    GlProgram program_;
    GLint viewProjection_;
    GLint lift_;
    GLint color_;
    GlInstancedQuad quad_;
};

}  // namespace engine
