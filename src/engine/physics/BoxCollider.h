#pragma once

#include "engine/core/Collider.h"

namespace engine {

// A box in the object's local space. Negative sizes count as their magnitude.
class BoxCollider final : public Collider {
  public:
    BoxCollider() = default;
    BoxCollider(const glm::vec3& center, const glm::vec3& size) : center_(center), size_(size) {}

    const glm::vec3& center() const { return center_; }
    const glm::vec3& size() const { return size_; }
    void SetCenter(const glm::vec3& center) { center_ = center; }
    void SetSize(const glm::vec3& size) { size_ = size; }

  private:
    std::optional<LocalHit> IntersectLocal(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance) const override;

    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace engine
