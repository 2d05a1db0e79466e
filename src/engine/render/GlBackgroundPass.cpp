/*
 * Draws the background as a single triangle without vertex data, with the blend's two colours sent
 * as uniforms on each draw.
 */
#include "engine/render/GlBackgroundPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/RenderTypes.h"
#include "engine/render/GlShaderSources.h"

namespace engine {

GlBackgroundPass::GlBackgroundPass()
    : program_(shader_sources::BACKGROUND_VERTEX, shader_sources::BACKGROUND_FRAGMENT),
      top_(program_.Uniform("uTop")),
      bottom_(program_.Uniform("uBottom")) {
    glGenVertexArrays(1, &vertexArray_);
}

GlBackgroundPass::~GlBackgroundPass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlBackgroundPass::Draw(const BackgroundGradient& gradient) {
    program_.Use();
    glUniform3fv(top_, 1, glm::value_ptr(gradient.top));
    glUniform3fv(bottom_, 1, glm::value_ptr(gradient.bottom));
    glBindVertexArray(vertexArray_);
    // No attributes are enabled in this vertex array, so the shader has only the vertex indices 0
    // to 2 to work from.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
