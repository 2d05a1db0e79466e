#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentTypeKey.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

// A node of the scene: a transform, an active flag, a layer name and components. Created and destroyed only
// through the engine (Engine::CreateGameObject, Engine::Destroy), which owns it.
class GameObject final : public Object {
  public:
    GameObject() : transform_(*this) {}

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    const std::string& layer() const { return layer_; }
    void SetLayer(std::string layer) { layer_ = std::move(layer); }

    // The scene of the root of this object's hierarchy.
    SceneHandle scene() const;
    // Destroy was asked for (it happens at the end of the frame), or the object is being torn down now.
    bool isBeingDestroyed() const { return destroyRequested_ || tearingDown_; }

    template <class T, class... Args>
    requires std::derived_from<T, Component> T& AddComponent(Args&&... args);

    // Found through an index of the object's components by type, made on the first search for a type and
    // kept as components are added and removed: a search that was made once costs no type checks again.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Calls `visit` with each of the object's components that is a T, in the order they were added, without
    // gathering them first.
    template <class T, class Visit>
    void ForEachComponentOf(Visit visit) const;
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);

    const std::vector<Component*>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Transform;

    // The components that are of one type, each with its pointer as that type.
    struct ComponentsOfType {
        struct Member {
            Component* component;
            void* typed;
        };
        const void* type;
        ComponentCast cast;
        std::vector<Member> members;
    };

    template <class T>
    const std::vector<ComponentsOfType::Member>& MembersOf() const;
    const ComponentsOfType* FindIndexed(const void* type) const;
    const ComponentsOfType& AddIndexed(const void* type, ComponentCast cast) const;

    Component& Attach(Component& component);
    void OnHierarchyChanged(bool wasActiveInHierarchy);
    void Detach(Component& component);

    Transform transform_;
    std::vector<Component*> components_;
    mutable std::vector<ComponentsOfType> componentIndex_;
    std::string layer_ = "Default";
    SceneHandle scene_ = NO_SCENE;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    // Set for the whole subtree while the engine runs its OnDisable/OnDestroy and frees it.
    bool tearingDown_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.inl"
