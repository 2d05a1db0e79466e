/*
 * Converts between local and world position, rotation and scale through the parent chain. World
 * matrix, rotation and scale are built by recursion from the parent's, which fills the same cache
 * in each ancestor, and kept_ marks the ones that hold. Local setters store a value only if its
 * bits differ and then call PoseChanged, which drops caches and raises the version counters. World
 * setters convert through the parent and end in that same path, and SetParent uses them to hold
 * the world pose.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

float NormalizeDegrees(float degrees) {
    // fmod keeps the sign, so a negative remainder gets one turn added: -30 gives 330, and 450
    // gives 90.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped;
}

// Bit for bit, so that writing -0 over 0 still counts as a change.
template <class Value>
bool SameBits(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

}  // namespace

// QuaternionToEuler solves for exactly this order of factors, so the two must change together.
glm::quat Transform::EulerToQuaternion(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuaternionToEuler(const glm::quat& q) {
    // Inverse of Y * X * Z: read the rotation matrix and solve for the three angles.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the element just past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Close to 90 degrees up or down (from about 89.2), turns about Y and Z share one axis and
        // cannot be told apart, so Z is set to 0 and Y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)),
            NormalizeDegrees(glm::degrees(z))};
}

glm::mat4 Transform::localMatrix() const {
    // Scale acts on a point first, then rotation, then translation: with scale 2, no rotation and
    // position (5, 0, 0), the local point (1, 0, 0) becomes (7, 0, 0).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    if ((kept_ & MATRIX_KEPT) == 0) {
        worldMatrix_ = parent_ != nullptr ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
        kept_ |= MATRIX_KEPT;
    }
    return worldMatrix_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    if ((kept_ & ROTATION_KEPT) == 0) {
        worldRotation_ =
            parent_ != nullptr ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
        kept_ |= ROTATION_KEPT;
    }
    return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
    if ((kept_ & SCALE_KEPT) == 0) {
        // Multiplied axis by axis with rotation left out, so it is inexact where a rotated child
        // sits under an unevenly scaled parent.
        worldScale_ = parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
        kept_ |= SCALE_KEPT;
    }
    return worldScale_;
}

void Transform::PoseChanged() {
    WorldChanged();
    CountHierarchyChange(this);
}

void Transform::CountHierarchyChange(Transform* from) {
    for (Transform* node = from; node != nullptr; node = node->parent_) {
        ++node->hierarchyVersion_;
    }
}

void Transform::WorldChanged() {
    // Counted before the early return, so this transform's own changes show even with nothing
    // kept. Skipping the children is sound because reading a world value below, even just a
    // position, would have filled a cache here.
    ++worldVersion_;
    if (kept_ == NOTHING_KEPT) {
        return;
    }
    kept_ = NOTHING_KEPT;
    for (Transform* child : children_) {
        child->WorldChanged();
    }
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    if (!SameBits(position, localPosition_)) {
        localPosition_ = position;
        PoseChanged();
    }
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    AssignLocalRotation(glm::normalize(rotation));
}

void Transform::AssignLocalRotation(const glm::quat& rotation) {
    if (!SameBits(rotation, localRotation_)) {
        localRotation_ = rotation;
        PoseChanged();
    }
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (!SameBits(scale, localScale_)) {
        localScale_ = scale;
        PoseChanged();
    }
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
    // Takes the parent's rotation off the left side, the reverse of how rotation() puts it on.
    // Normalising keeps rounding errors from building up over repeated turns.
    AssignLocalRotation(
        glm::normalize(parent_ != nullptr ? glm::inverse(parent_->rotation()) * rotation : rotation));
}

glm::vec3 Transform::localEulerAngles() const {
    return QuaternionToEuler(localRotation_);
}
glm::vec3 Transform::eulerAngles() const {
    return QuaternionToEuler(rotation());
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    AssignLocalRotation(EulerToQuaternion(degrees));
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuaternion(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return rotation() * local;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, -1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::Rotate(const glm::vec3& worldAxis, float degrees) {
    // The new turn multiplies from the left, which makes the axis a world one; from the right it
    // would be the object's own.
    SetRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(worldAxis)) * rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldTarget - position();
    // A target at the object's own position gives no direction, and normalising a zero vector
    // would spread NaN, so the rotation is left alone.
    if (glm::length(direction) < 1e-6f) {
        return;
    }
    SetRotation(glm::quatLookAt(glm::normalize(direction), worldUp));
}

std::size_t Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->gameObject().name() == childName) {
            return child;
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::DetachChild(Transform& child) {
    std::erase(children_, &child);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // IsChildOf also answers true for the transform itself, so this refuses both itself and its
    // descendants as parent. Either would close a loop in which CountHierarchyChange never ends.
    if (newParent == parent_ || (newParent != nullptr && newParent->IsChildOf(*this))) {
        return;
    }
    // A hierarchy that is being torn down stays as it is until it is gone.
    if (gameObject_->tearingDown_ || (newParent != nullptr && newParent->gameObject_->tearingDown_)) {
        gameObject_->engine().log().Warning("Cannot re-parent " + gameObject_->name() +
                                            ": its hierarchy is being destroyed");
        return;
    }
    // All of these depend on the present parent chain, so they are read before the links change.
    const bool wasActive = gameObject_->activeInHierarchy();
    const SceneHandle scene = gameObject_->scene();
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    if (parent_ != nullptr) {
        parent_->DetachChild(*this);
    }
    // Counts the loss for the old ancestors, which PoseChanged below can no longer reach once
    // parent_ is replaced.
    CountHierarchyChange(parent_);
    parent_ = newParent;
    PoseChanged();
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    } else {
        // A new root stays in the scene its old root was in.
        gameObject_->scene_ = scene;
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Dividing undoes the product in lossyScale: a world scale of 2 under a parent of scale 4
        // needs a local scale of 0.5.
        const glm::vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : glm::vec3(1.0f);
        SetLocalScale(worldScale / parentScale);
    }
    // Called last, when the links and the pose are final, with the active state from before the
    // move.
    gameObject_->OnHierarchyChanged(wasActive);
}

}  // namespace engine
