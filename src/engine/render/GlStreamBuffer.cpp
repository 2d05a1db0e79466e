/*
 * Owns one GL buffer name for its whole life and replaces the storage behind it on every upload.
 */
#include "engine/render/GlStreamBuffer.h"

namespace engine {

GlStreamBuffer::GlStreamBuffer() {
    glGenBuffers(1, &buffer_);
}

GlStreamBuffer::~GlStreamBuffer() {
    glDeleteBuffers(1, &buffer_);
}

void GlStreamBuffer::Upload(const void* data, std::size_t bytes) {
    Bind();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace engine
