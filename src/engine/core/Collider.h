#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/base/GeometryTypes.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/PhysicsTypes.h"

namespace engine {

// A shape that ray casts can hit, in its object's local space (so it follows the object's position, rotation
// and scale). Only enabled colliders on active objects are hit: switch one off with SetEnabled(false).
class Collider : public Component {
  public:
    bool IsInLayerMask(const LayerMask& mask) const;

    // Where the ray enters this collider within maxDistance. A ray that starts inside the shape, or whose
    // object is scaled flat to nothing, does not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

  protected:
    Collider() = default;

    struct LocalHit {
        float distance;
        glm::vec3 localNormal;
    };
    // The ray is in local space: origin + distance * direction is the local point at that world distance
    // (the direction is not unit length when the object is scaled).
    virtual std::optional<LocalHit> IntersectLocal(const glm::vec3& origin, const glm::vec3& direction,
                                                   float maxDistance) const = 0;

  private:
    // The physics registry follows these two; derived colliders cannot bypass them.
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
