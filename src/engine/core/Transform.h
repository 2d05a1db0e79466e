#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale of a game object, local to its parent. World values are derived from the
// parent chain when first asked for and kept until this transform or one above it changes, so that a still
// object costs nothing however often it is drawn or measured. The world is right-handed with +Y up; "forward"
// is -Z, as a camera looks.
class Transform {
  public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);

    // Euler angles in degrees, applied about Z, then X, then Y.
    glm::vec3 localEulerAngles() const;
    glm::vec3 eulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    void SetEulerAngles(const glm::vec3& degrees);

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(const glm::vec3& worldAxis, float degrees);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const { return *children_.at(index); }
    std::size_t GetSiblingIndex() const;
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    static glm::quat EulerToQuaternion(const glm::vec3& degrees);
    static glm::vec3 QuaternionToEuler(const glm::quat& rotation);

    // Goes up whenever the world pose may have changed since the world values were last read: a watcher that
    // reads them and keeps this number knows, while the number stays the same, that they still hold.
    std::uint64_t worldVersion() const { return worldVersion_; }
    // Goes up whenever this transform or one below it is moved, turned, scaled, or given or loses a child:
    // with worldVersion, it tells a watcher of a whole hierarchy that nothing in it moved.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  private:
    friend class GameObject;
    friend class Engine;

    // The world values kept so far; none while the pose is new.
    enum WorldCache : std::uint8_t {
        NOTHING_KEPT = 0,
        MATRIX_KEPT = 1 << 0,
        ROTATION_KEPT = 1 << 1,
        SCALE_KEPT = 1 << 2,
    };

    void DetachChild(Transform& child);
    // After a change of the local values: the world values here and below are forgotten, and this
    // transform and those above it count a change in their hierarchy.
    void PoseChanged();
    // Takes the rotation as it is, already normalised or not.
    void AssignLocalRotation(const glm::quat& rotation);
    // Forgets the world values here and below. A transform that keeps none has none kept below it either,
    // because a child's world values are made from its parent's.
    void WorldChanged();
    static void CountHierarchyChange(Transform* from);

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 worldMatrix_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable std::uint8_t kept_ = NOTHING_KEPT;
    std::uint64_t worldVersion_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
};

}  // namespace engine
