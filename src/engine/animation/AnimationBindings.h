#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/AnimationTypes.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// The properties an animator's tracks drive, each found once by path below the animator's object, with the
// value it had before anything animated it (its rest value). Every pose starts from the rest values, so a
// property the current state does not animate goes back to rest instead of keeping another state's value.
class AnimationBindings final {
  public:
    // The index of the binding for this path and property, added on first use.
    std::size_t Bind(std::string_view targetPath, AnimatedProperty property);

    // Looks up the targets not found yet (or destroyed since) below `root`, noting their rest values, and
    // reports each path that is still missing.
    void Resolve(Transform& root, const std::function<void(std::string_view path)>& onMissing);

    // Starts a pose: every value back to rest.
    void ResetToRest();
    // Sets a value of the pose being built: a position, euler angles in degrees or a scale.
    void SetValue(std::size_t binding, const glm::vec3& value);
    // Writes the pose to the targets that were found.
    void Apply() const;

  private:
    struct Binding {
        std::string path;
        AnimatedProperty property = AnimatedProperty::LocalPosition;
        Ref<GameObject> target;
        glm::vec3 restVector{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 poseVector{0.0f};
        glm::quat poseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    std::vector<Binding> bindings_;
};

}  // namespace engine
