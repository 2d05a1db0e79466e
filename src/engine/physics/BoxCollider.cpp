#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

namespace engine {

// The slab test: the ray is inside the box where it is inside all three pairs of parallel planes.
std::optional<Collider::LocalHit> BoxCollider::IntersectLocal(const glm::vec3& origin,
                                                              const glm::vec3& direction,
                                                              float maxDistance) const {
    const glm::vec3 half = glm::abs(size_) * 0.5f;
    const glm::vec3 low = center_ - half;
    const glm::vec3 high = center_ + half;
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    glm::vec3 entryNormal(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.0f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float nearPlane = (low[axis] - origin[axis]) / direction[axis];
        float farPlane = (high[axis] - origin[axis]) / direction[axis];
        float side = -1.0f;
        if (nearPlane > farPlane) {
            std::swap(nearPlane, farPlane);
            side = 1.0f;
        }
        if (nearPlane > entry) {
            entry = nearPlane;
            entryNormal = glm::vec3(0.0f);
            entryNormal[axis] = side;
        }
        exit = std::min(exit, farPlane);
        if (entry > exit) {
            return std::nullopt;
        }
    }
    // No entry plane ahead: the ray starts inside (or runs inside, parallel to every face).
    if (entry < 0.0f || entry > maxDistance || entryNormal == glm::vec3(0.0f)) {
        return std::nullopt;
    }
    return LocalHit{entry, entryNormal};
}

}  // namespace engine
