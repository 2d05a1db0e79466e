#include "engine/physics/CylinderCollider.h"

#include <cmath>

namespace engine {

// The ray enters either through the curved side (a quadratic in the XZ plane, kept where the hit lies
// between the caps) or through the cap that faces it (a plane, kept where the hit lies within the radius).
std::optional<Collider::LocalHit> CylinderCollider::IntersectLocal(const glm::vec3& origin,
                                                                   const glm::vec3& direction,
                                                                   float maxDistance) const {
    const float radius = std::abs(radius_);
    const float halfHeight = std::abs(height_) * 0.5f;
    const glm::vec3 start = origin - center_;
    const float radiusSquared = radius * radius;
    auto insideRadius = [&](float x, float z) { return x * x + z * z <= radiusSquared; };
    if (insideRadius(start.x, start.z) && std::abs(start.y) <= halfHeight) {
        return std::nullopt;
    }

    std::optional<LocalHit> best;
    auto consider = [&](float distance, const glm::vec3& normal) {
        if (distance >= 0.0f && distance <= maxDistance && (!best || distance < best->distance)) {
            best = LocalHit{distance, normal};
        }
    };

    const float a = direction.x * direction.x + direction.z * direction.z;
    if (a > 0.0f && radius > 0.0f) {
        const float b = 2.0f * (start.x * direction.x + start.z * direction.z);
        const float c = start.x * start.x + start.z * start.z - radiusSquared;
        const float discriminant = b * b - 4.0f * a * c;
        if (discriminant >= 0.0f) {
            const float distance = (-b - std::sqrt(discriminant)) / (2.0f * a);
            const glm::vec3 point = start + direction * distance;
            if (std::abs(point.y) <= halfHeight) {
                consider(distance, glm::vec3(point.x, 0.0f, point.z) / radius);
            }
        }
    }

    if (direction.y != 0.0f) {
        const float facing = direction.y < 0.0f ? 1.0f : -1.0f;
        const float distance = (facing * halfHeight - start.y) / direction.y;
        const glm::vec3 point = start + direction * distance;
        if (insideRadius(point.x, point.z)) {
            consider(distance, glm::vec3(0.0f, facing, 0.0f));
        }
    }
    return best;
}

}  // namespace engine
