#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/LayerMask.h"

namespace engine {

class Camera;

// Everything the renderer needs from a camera for one frame.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    // The viewport in framebuffer pixels, origin at the bottom left.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The object layers drawn.
    LayerMask cullingMask;

    // How many pixels the radius of a sphere at `center` spans on screen; infinite once the sphere reaches
    // the camera's plane.
    float PixelRadius(const glm::vec3& center, float radius) const;

    static CameraView FromMatrices(const glm::mat4& view, const glm::mat4& projection, int x, int y,
                                   int width, int height);
    // Uses the camera's matrices and pixel rectangle, which follow the engine's screen.
    static CameraView From(const Camera& camera);
};

}  // namespace engine
