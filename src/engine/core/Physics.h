#pragma once

#include <limits>
#include <vector>

#include "engine/base/GeometryTypes.h"
#include "engine/core/LayerMask.h"
#include "engine/core/PhysicsTypes.h"

namespace engine {

class Collider;

// Ray casts against the colliders that are live now: enabled, on an active object. Colliders join and leave
// the registry as they are enabled and disabled, so a cast never searches the scene.
class Physics {
  public:
    static constexpr float UNLIMITED_DISTANCE = std::numeric_limits<float>::infinity();

    Physics() = default;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The nearest hit within maxDistance on a collider whose layer the mask takes; on an exact tie the
    // collider that went live first. `hit` is written only when something is hit.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, const LayerMask& mask = {}) const;
    // Every hit within maxDistance, nearest first; one per collider.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, const LayerMask& mask = {}) const;

    std::size_t liveColliderCount() const { return colliders_.size(); }

  private:
    friend class Collider;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    static bool CanHit(const Ray& ray, float maxDistance);

    std::vector<Collider*> colliders_;
};

}  // namespace engine
