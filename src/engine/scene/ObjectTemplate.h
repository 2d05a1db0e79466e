#pragma once

#include <functional>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Engine;
class GameObject;

// A recipe for an object hierarchy, kept by whatever places copies of it in a scene: the code counterpart of
// an authored object that is copied rather than used itself.
class ObjectTemplate {
  public:
    // Creates the hierarchy (in the engine's active scene) and returns its root.
    using Builder = std::function<GameObject&(Engine&)>;

    ObjectTemplate() = default;
    explicit ObjectTemplate(Builder builder) : builder_(std::move(builder)) {}

    bool empty() const { return !builder_; }

    // Builds a new copy and puts its root at this world position and rotation. Throws std::logic_error when
    // the template is empty.
    GameObject& Instantiate(Engine& engine, const glm::vec3& position, const glm::quat& rotation) const;

  private:
    Builder builder_;
};

}  // namespace engine
