#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Keeps a canvas element of an overlay canvas over a world object: every frame the element goes to the
// object's screen point under the main camera, shifted by `offset` (screen units). A tool for scenes; the
// game itself does not use it.
class UIObjectFollow final : public engine::Component {
  public:
    // The world object followed, by its transform.
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::RectTransform> uiElement;
    glm::vec3 offset{0.0f};

    void SetObject(engine::Transform& newObject) { targetObject = newObject.gameObject(); }

  private:
    void Update() override;
};
