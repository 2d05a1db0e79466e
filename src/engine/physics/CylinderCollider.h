#pragma once

#include "engine/core/Collider.h"

namespace engine {

// An upright cylinder along the local Y axis, centred on `center`, in the object's local space (a
// non-uniform scale makes it elliptic). Negative radius or height count as their magnitude.
class CylinderCollider final : public Collider {
  public:
    CylinderCollider() = default;
    CylinderCollider(const glm::vec3& center, float radius, float height)
        : center_(center), radius_(radius), height_(height) {}

    const glm::vec3& center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    void SetCenter(const glm::vec3& center) { center_ = center; }
    void SetRadius(float radius) { radius_ = radius; }
    void SetHeight(float height) { height_ = height; }

  private:
    std::optional<LocalHit> IntersectLocal(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance) const override;

    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 1.0f;
};

}  // namespace engine
