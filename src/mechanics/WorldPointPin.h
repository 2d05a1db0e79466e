#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

// Keeps an element of a canvas drawn by a camera where a world object shows on screen: every frame the
// element's pivot goes to the object's screen point, then `offset` canvas units on. The element stays with
// its object whatever the shape of the screen; on a canvas without a camera it is left where it is. The pin
// may sit on any object that stays active, so that a hidden element is already in place when it shows.
class WorldPointPin final : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> element;
    engine::Ref<engine::GameObject> target;
    glm::vec2 offset{0.0f};

  private:
    void LateUpdate() override;
};
