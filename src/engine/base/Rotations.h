#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// A turn of `degrees` about `axis` (a unit vector).
inline glm::quat AngleAxisDegrees(const glm::vec3& axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace engine
