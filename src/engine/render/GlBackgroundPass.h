#pragma once

#include "engine/render/GlProgram.h"

namespace engine {

struct BackgroundGradient;

// Fills the viewport with the background's vertical blend. Expects depth testing off.
class GlBackgroundPass {
  public:
    GlBackgroundPass();
    ~GlBackgroundPass();
    GlBackgroundPass(const GlBackgroundPass&) = delete;
    GlBackgroundPass& operator=(const GlBackgroundPass&) = delete;

    // One draw call.
    void Draw(const BackgroundGradient& gradient);

  private:
    GlProgram program_;
    GLint top_;
    GLint bottom_;
    // The triangle's corners come from the vertex index; GL still wants a vertex array bound.
    GLuint vertexArray_ = 0;
};

}  // namespace engine
