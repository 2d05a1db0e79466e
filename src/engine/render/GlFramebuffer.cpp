/*
 * Keeps an offscreen framebuffer and its two renderbuffers at the size last asked for. Ensure is
 * cheap when nothing changed and otherwise frees everything and builds anew, leaving the caller's
 * framebuffer bound.
 */
#include "engine/render/GlFramebuffer.h"

namespace engine {
namespace {

// A sample count of 0 gives ordinary single-sampled storage. The new renderbuffer stays bound.
GLuint MakeRenderbuffer(GLenum format, int width, int height, int samples) {
    GLuint renderbuffer = 0;
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return renderbuffer;
}

}  // namespace

bool GlFramebuffer::Ensure(int width, int height, int samples) {
    if (framebuffer_ != 0 && width == width_ && height == height_ && samples == samples_) {
        return true;
    }
    Release();
    // Read after Release: deleting a bound framebuffer resets the binding to 0, so this can't name
    // the one just deleted.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    color_ = MakeRenderbuffer(GL_RGBA8, width, height, samples);
    depth_ = MakeRenderbuffer(GL_DEPTH_COMPONENT24, width, height, samples);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        // The refused allocation also raised a GL error; the false answer reports it, so it is taken off.
        glGetError();
        // Zeroes the names and sizes too, so the next Ensure tries again instead of taking the
        // failed storage as ready.
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    return true;
}

// GL ignores the name 0 in deletes, so releasing an empty or already released framebuffer does
// nothing.
void GlFramebuffer::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = samples_ = 0;
}

}  // namespace engine
