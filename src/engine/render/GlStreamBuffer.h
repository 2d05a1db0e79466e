#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

// A vertex buffer filled afresh for each draw pass (instances, shadows, particles). Each fill hands GL new
// storage, so that it never waits for draws still reading the old contents.
class GlStreamBuffer {
  public:
    GlStreamBuffer();
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    // Leaves the buffer bound to GL_ARRAY_BUFFER.
    void Upload(const void* data, std::size_t bytes);
    void Bind() const { glBindBuffer(GL_ARRAY_BUFFER, buffer_); }

  private:
    GLuint buffer_ = 0;
};

}  // namespace engine
