/*
 * Empties GL's error flags into the log in debug builds; with NDEBUG defined the same function is
 * a stub.
 */
#include "engine/render/GlCheck.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

[[maybe_unused]] const char* ErrorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM:
            return "invalid enum";
        case GL_INVALID_VALUE:
            return "invalid value";
        case GL_INVALID_OPERATION:
            return "invalid operation";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "invalid framebuffer operation";
        case GL_OUT_OF_MEMORY:
            return "out of memory";
        default:
            return "unknown error";
    }
}

}  // namespace

#ifdef NDEBUG
int CheckGlErrors(Log&, const char*) {
    return 0;
}
#else
int CheckGlErrors(Log& log, const char* where) {
    // A lost context keeps reporting; a bounded loop cannot hang on it.
    constexpr int MAX_ERRORS_REPORTED = 16;
    int found = 0;
    // Each glGetError call returns one flag and clears it, so the loop asks again until none is
    // left. An error may come from any GL call since the last check, so the logged place is where
    // it was found, not necessarily where it arose.
    for (GLenum error = glGetError(); error != GL_NO_ERROR && found < MAX_ERRORS_REPORTED;
         error = glGetError()) {
        log.Error(std::string("GL error (") + ErrorName(error) + ") in " + where);
        ++found;
    }
    return found;
}
#endif

}  // namespace engine
