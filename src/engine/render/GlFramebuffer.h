#pragma once

#include <GLES3/gl3.h>

namespace engine {

// An offscreen framebuffer: an RGBA8 colour and a 24-bit depth renderbuffer, multisampled or not.
class GlFramebuffer {
  public:
    GlFramebuffer() = default;
    ~GlFramebuffer() { Release(); }
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // Makes storage of this size and sample count unless it has it already. False, with nothing kept, when
    // GL cannot make that combination.
    bool Ensure(int width, int height, int samples);
    void Release();

    GLuint id() const { return framebuffer_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
};

}  // namespace engine
