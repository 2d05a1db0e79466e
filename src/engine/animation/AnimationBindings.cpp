/*
 * Connects animated values to transforms found by path. Bind hands out an index for each path and
 * property, Resolve finds the targets and records their rest values, ResetToRest starts a pose
 * from those, SetValue overwrites single entries and Apply writes the pose out. Anything not set
 * after a reset is therefore applied at rest.
 */
#include "engine/animation/AnimationBindings.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Descends one name at a time: "arm/hand" finds "arm", then "hand" below it. An empty path gives
// the root itself, and a missing step gives null.
Transform* FindByPath(Transform& root, std::string_view path) {
    Transform* current = &root;
    while (current != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        current = current->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current;
}

}  // namespace

// Binding the same pair again returns the existing index. Entries are only appended here, so
// earlier indexes stay valid.
std::size_t AnimationBindings::Bind(std::string_view targetPath, AnimatedProperty property) {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].path == targetPath && bindings_[i].property == property) {
            return i;
        }
    }
    Binding& binding = bindings_.emplace_back();
    binding.path = targetPath;
    binding.property = property;
    return bindings_.size() - 1;
}

void AnimationBindings::Resolve(Transform& root,
                                const std::function<void(std::string_view path)>& onMissing) {
    for (Binding& binding : bindings_) {
        // A binding that has its target keeps its rest value, so a later call does not record an
        // animated pose as rest. Missing ones are tried again.
        if (binding.target) {
            continue;
        }
        Transform* found = FindByPath(root, binding.path);
        if (found == nullptr) {
            onMissing(binding.path);
            continue;
        }
        binding.target = &found->gameObject();
        switch (binding.property) {
            case AnimatedProperty::LocalPosition:
                binding.restVector = found->localPosition();
                break;
            case AnimatedProperty::LocalEulerAngles:
                binding.restRotation = found->localRotation();
                break;
            case AnimatedProperty::LocalScale:
                binding.restVector = found->localScale();
                break;
        }
    }
}

void AnimationBindings::ResetToRest() {
    for (Binding& binding : bindings_) {
        binding.poseVector = binding.restVector;
        binding.poseRotation = binding.restRotation;
    }
}

void AnimationBindings::SetValue(std::size_t index, const glm::vec3& value) {
    Binding& binding = bindings_.at(index);
    // Angles come in as degrees but are kept as a quaternion, the form the rest rotation has. An
    // index out of range throws at the lookup above.
    if (binding.property == AnimatedProperty::LocalEulerAngles) {
        binding.poseRotation = Transform::EulerToQuaternion(value);
    } else {
        binding.poseVector = value;
    }
}

void AnimationBindings::Apply() const {
    for (const Binding& binding : bindings_) {
        GameObject* target = binding.target.get();
        // A binding without a target is skipped, and the others still apply.
        if (target == nullptr) {
            continue;
        }
        Transform& transform = target->transform();
        switch (binding.property) {
            case AnimatedProperty::LocalPosition:
                transform.SetLocalPosition(binding.poseVector);
                break;
            case AnimatedProperty::LocalEulerAngles:
                transform.SetLocalRotation(binding.poseRotation);
                break;
            case AnimatedProperty::LocalScale:
                transform.SetLocalScale(binding.poseVector);
                break;
        }
    }
}

}  // namespace engine
