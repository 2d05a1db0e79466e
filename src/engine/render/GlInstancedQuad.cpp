/*
 * Draws many copies of one square in a single call. The vertex array remembers the corner buffer
 * and the instance attributes, so these are set up once, and a draw only refills the instance
 * data.
 */
#include "engine/render/GlInstancedQuad.h"

namespace engine {

GlInstancedQuad::GlInstancedQuad() {
    // In strip order: the first three corners make one triangle, the last three the other.
    static constexpr GLfloat CORNERS[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &corners_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(CORNERS), CORNERS, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

GlInstancedQuad::~GlInstancedQuad() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &corners_);
}

void GlInstancedQuad::AddInstanceAttribute(GLuint location, GLint components, std::size_t stride,
                                           std::size_t offset) {
    glBindVertexArray(vertexArray_);
    // The attribute pointer takes the buffer bound at the time of the call, so the instance buffer
    // must be bound first.
    instances_.Bind();
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    // Moves on once per instance; at 0 it would move on at each corner.
    glVertexAttribDivisor(location, 1);
    glBindVertexArray(0);
}

void GlInstancedQuad::Draw(const void* instances, std::size_t bytes, std::size_t count) {
    // The attribute pointers name the buffer, not its storage, so they survive the refill.
    instances_.Upload(instances, bytes);
    glBindVertexArray(vertexArray_);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

}  // namespace engine
