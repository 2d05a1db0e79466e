/*
 * Answers ray casts by asking the registered colliders one after another, skipping those outside
 * the mask. Raycast keeps a single nearest hit, while RaycastAll collects and sorts. The order of
 * colliders_ settles ties, so registration appends and removal keeps the order of the rest.
 */
#include "engine/core/Physics.h"

#include <algorithm>

#include "engine/core/Collider.h"

namespace engine {

// A NaN distance is refused too, because its comparison is false.
bool Physics::CanHit(const Ray& ray, float maxDistance) {
    return ray.direction() != glm::vec3(0.0f) && maxDistance >= 0.0f;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, const LayerMask& mask) const {
    if (!CanHit(ray, maxDistance)) {
        return false;
    }
    std::optional<RaycastHit> nearest;
    float reach = maxDistance;
    for (Collider* collider : colliders_) {
        if (!collider->IsInLayerMask(mask)) {
            continue;
        }
        if (std::optional<RaycastHit> candidate = collider->Raycast(ray, reach)) {
            // The strict comparison leaves an equally distant hit with the collider registered
            // earlier.
            if (!nearest || candidate->distance < nearest->distance) {
                nearest = candidate;
                // Later colliders are searched only this far: after a hit at 4 under a limit of
                // 10, the rest are asked for hits within 4.
                reach = candidate->distance;
            }
        }
    }
    if (nearest) {
        hit = *nearest;
    }
    return nearest.has_value();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, const LayerMask& mask) const {
    std::vector<RaycastHit> hits;
    if (!CanHit(ray, maxDistance)) {
        return hits;
    }
    for (Collider* collider : colliders_) {
        if (!collider->IsInLayerMask(mask)) {
            continue;
        }
        if (std::optional<RaycastHit> candidate = collider->Raycast(ray, maxDistance)) {
            hits.push_back(*candidate);
        }
    }
    // Stable, so hits at equal distances stay in registration order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

void Physics::Register(Collider& collider) {
    colliders_.push_back(&collider);
}

void Physics::Unregister(Collider& collider) {
    std::erase(colliders_, &collider);
}

}  // namespace engine
