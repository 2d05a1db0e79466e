/*
 * Runs the stored builder to make a new hierarchy, then overwrites whatever position and rotation
 * the builder gave the root; an empty template throws before anything is created.
 */
#include "engine/scene/ObjectTemplate.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {

GameObject& ObjectTemplate::Instantiate(Engine& engine, const glm::vec3& position,
                                        const glm::quat& rotation) const {
    if (empty()) {
        throw std::logic_error("ObjectTemplate::Instantiate: the template is empty");
    }
    GameObject& root = builder_(engine);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return root;
}

}  // namespace engine
