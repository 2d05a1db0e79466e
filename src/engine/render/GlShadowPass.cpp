/*
 * Streams a view's shadow instances into a quad and draws them all at once, with uniform locations
 * looked up once at construction and their values set on each draw.
 */
#include "engine/render/GlShadowPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/RenderTypes.h"
#include "engine/render/CameraView.h"
#include "engine/render/GlShaderSources.h"

namespace engine {

GlShadowPass::GlShadowPass()
    : program_(shader_sources::SHADOW_VERTEX, shader_sources::SHADOW_FRAGMENT),
      viewProjection_(program_.Uniform("uViewProjection")),
      lift_(program_.Uniform("uLift")),
      color_(program_.Uniform("uColor")) {
    // ShadowInstance is read as four packed floats in the order of aShadow: centre x, centre z,
    // radius, strength. Reordering its fields breaks the shader.
    quad_.AddInstanceAttribute(1, 4, sizeof(ShadowInstance), 0);
}

int GlShadowPass::Draw(const std::vector<ShadowInstance>& shadows, const CameraView& view,
                       const BlobShadowStyle& style) {
    if (shadows.empty()) {
        return 0;
    }
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform1f(lift_, LIFT);
    glUniform3fv(color_, 1, glm::value_ptr(style.color));
    quad_.Draw(shadows.data(), shadows.size() * sizeof(ShadowInstance), shadows.size());
    return 1;
}

}  // namespace engine
