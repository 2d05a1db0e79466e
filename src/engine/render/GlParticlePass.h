#pragma once

#include <vector>

#include "engine/particles/ParticleSource.h"
#include "engine/render/GlInstancedQuad.h"
#include "engine/render/GlProgram.h"

namespace engine {

struct CameraView;

// Particles as soft round sprites turned to face the camera, all in one instanced draw, in the order given
// (farthest first). Expects blending on and depth writes off.
class GlParticlePass {
  public:
    GlParticlePass();

    // Returns the draw calls made: 1, or 0 when there is no particle.
    int Draw(const std::vector<ParticleQuad>& particles, const CameraView& view);

  private:
    GlProgram program_;
    GLint viewProjection_;
    GLint cameraRight_;
    GLint cameraUp_;
    GlInstancedQuad quad_;
};

}  // namespace engine
