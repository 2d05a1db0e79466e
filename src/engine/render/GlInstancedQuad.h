#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/GlStreamBuffer.h"

namespace engine {

// A square from (-1, -1) to (1, 1) at attribute 0, drawn once per instance, with the instances' data in a
// stream buffer. Shadows and particles are drawn with one each.
class GlInstancedQuad {
  public:
    GlInstancedQuad();
    ~GlInstancedQuad();
    GlInstancedQuad(const GlInstancedQuad&) = delete;
    GlInstancedQuad& operator=(const GlInstancedQuad&) = delete;

    // Feeds float attribute `location` from each instance's record at `offset` bytes; set once.
    void AddInstanceAttribute(GLuint location, GLint components, std::size_t stride, std::size_t offset);
    // Sends the instances and draws them with the program in use; one draw call.
    void Draw(const void* instances, std::size_t bytes, std::size_t count);

  private:
    GLuint vertexArray_ = 0;
    GLuint corners_ = 0;
    GlStreamBuffer instances_;
};

}  // namespace engine
