#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;

// Where a ray entered a collider. The collider pointer is valid until that collider is destroyed; keep a
// Ref<Collider> to hold on to it across frames.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    // Unit length, world space, pointing out of the surface.
    glm::vec3 normal{0.0f};
    // From the ray's origin, in world units.
    float distance = 0.0f;
};

}  // namespace engine
