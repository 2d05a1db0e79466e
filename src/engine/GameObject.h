#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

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

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);

    const std::vector<Component*>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Transform;

    Component& Attach(Component& component);
    void OnHierarchyChanged(bool wasActiveInHierarchy);
    void Detach(Component& component) { std::erase(components_, &component); }

    Transform transform_;
    std::vector<Component*> components_;
    std::string layer_ = "Default";
    SceneHandle scene_ = NO_SCENE;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    // Set for the whole subtree while the engine runs its OnDisable/OnDestroy and frees it.
    bool tearingDown_ = false;
};

}  // namespace engine

#include "engine/GameObject.inl"
