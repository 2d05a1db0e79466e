/*
 * Compiles two shader stages with shared defines and links them into one GL program, which the
 * object owns until it is destroyed. A failure at any step frees the GL objects made so far and
 * throws with the driver's log.
 */
#include "engine/render/GlProgram.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// GL's length counts the closing zero and is 0 when there is no log. The buffer holds at least one
// zero character, so the result is then an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

GLuint Compile(GLenum stage, const std::string& source, const std::string& defines) {
    // #version has to come before everything else in the shader, and the defines before the code
    // that tests them.
    const std::string text = "#version 300 es\n" + defines + source;
    const GLuint shader = glCreateShader(stage);
    const char* pointer = text.c_str();
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        // The log goes with the shader, so it is read before the delete.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("Renderer: a ") +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader failed to compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource,
                     const std::string& defines) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, defines);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the vertex shader must be
        // freed here.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // GL keeps a deleted shader while it is attached, so both now last just as long as the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = InfoLog(program_, true);
        // Freed by hand for the same reason as the vertex shader above.
        glDeleteProgram(program_);
        throw std::runtime_error("Renderer: shaders failed to link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

}  // namespace engine
