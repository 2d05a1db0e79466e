#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace engine {

// A linked vertex and fragment shader pair. Built from sources without a #version line; `defines` (lines of
// "#define NAME") picks a variant. Throws std::runtime_error with the compiler's log when a shader fails.
class GlProgram {
  public:
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource,
              const std::string& defines = {});
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    // -1 for a uniform the compiler dropped; GL ignores writes to it. Look locations up once, not per draw.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  private:
    GLuint program_ = 0;
};

}  // namespace engine
