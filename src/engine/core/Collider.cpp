#include "engine/core/Collider.h"

#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Below this the object is squashed flat and has no inside to hit.
constexpr float MIN_SCALE_DETERMINANT = 1e-12f;

}  // namespace

bool Collider::IsInLayerMask(const LayerMask& mask) const {
    return mask.Contains(gameObject().layer());
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const glm::mat4 localToWorld = transform().localToWorldMatrix();
    if (std::abs(glm::determinant(glm::mat3(localToWorld))) < MIN_SCALE_DETERMINANT) {
        return std::nullopt;
    }
    const glm::mat4 worldToLocal = glm::inverse(localToWorld);
    const glm::vec3 localOrigin(worldToLocal * glm::vec4(ray.origin(), 1.0f));
    const glm::vec3 localDirection(worldToLocal * glm::vec4(ray.direction(), 0.0f));
    const std::optional<LocalHit> local = IntersectLocal(localOrigin, localDirection, maxDistance);
    if (!local) {
        return std::nullopt;
    }
    // Normals go through the inverse transpose so they stay perpendicular under non-uniform scale.
    const glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(worldToLocal)) * local->localNormal);
    return RaycastHit{this, ray.GetPoint(local->distance), normal, local->distance};
}

void Collider::OnEnable() {
    engine().physics().Register(*this);
}

void Collider::OnDisable() {
    engine().physics().Unregister(*this);
}

}  // namespace engine
