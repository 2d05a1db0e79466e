/*
 * Draws a view's particles as instanced quads: the constructor describes the layout of
 * ParticleQuad once, and Draw sets the camera's uniforms and hands over the particle array. The
 * camera's right and up vectors let the shader turn each quad towards the viewer.
 */
#include "engine/render/GlParticlePass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/CameraView.h"
#include "engine/render/GlShaderSources.h"

namespace engine {

// The shader reads position and size as one vec4.
static_assert(offsetof(ParticleQuad, size) == offsetof(ParticleQuad, position) + 3 * sizeof(float));

GlParticlePass::GlParticlePass()
    : program_(shader_sources::PARTICLE_VERTEX, shader_sources::PARTICLE_FRAGMENT),
      viewProjection_(program_.Uniform("uViewProjection")),
      cameraRight_(program_.Uniform("uCameraRight")),
      cameraUp_(program_.Uniform("uCameraUp")) {
    // Four floats starting at position take in size as the fourth, which is what the assertion
    // above guards.
    quad_.AddInstanceAttribute(1, 4, sizeof(ParticleQuad), offsetof(ParticleQuad, position));
    quad_.AddInstanceAttribute(2, 4, sizeof(ParticleQuad), offsetof(ParticleQuad, color));
    quad_.AddInstanceAttribute(3, 1, sizeof(ParticleQuad), offsetof(ParticleQuad, rotation));
}

int GlParticlePass::Draw(const std::vector<ParticleQuad>& particles, const CameraView& view) {
    // Returns before any GL call, leaving the current program as it was.
    if (particles.empty()) {
        return 0;
    }
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(cameraRight_, 1, glm::value_ptr(view.right));
    glUniform3fv(cameraUp_, 1, glm::value_ptr(view.up));
    quad_.Draw(particles.data(), particles.size() * sizeof(ParticleQuad), particles.size());
    return 1;
}

}  // namespace engine
