#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

// The local poses of an object and all its descendants at one moment, to blend away from during a cross-fade.
class PoseSnapshot final {
  public:
    void Capture(Transform& root);
    void Clear() { entries_.clear(); }

    // Moves every captured object that still exists from its captured pose toward its present one: weight 0
    // shows the captured pose, 1 leaves the present pose as it is.
    void BlendOnto(float weight) const;

  private:
    struct Entry {
        Ref<GameObject> object;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };

    void CaptureSubtree(Transform& transform);

    std::vector<Entry> entries_;
};

}  // namespace engine
