#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/mesh/MeshRenderer.h"

namespace engine {
class GameObject;
}

// Gives flat see-through sprites in the world a drawing order from their object's depth when the object
// starts, so that nearer objects (smaller z) draw over farther ones however the camera sorts them: its
// sprites in list order from 5000 - z, and its two optional 3D texts (every mesh they draw) after them.
class SpriteOrderSetter final : public engine::Component {
  public:
    static constexpr int BASE_ORDER = 5000;

    std::vector<engine::Ref<engine::MeshRenderer>> allSprites;
    engine::Ref<engine::GameObject> portalNumber;
    engine::Ref<engine::GameObject> portalName;

    void SetSpriteLayerByPosition();

  private:
    void Start() override { SetSpriteLayerByPosition(); }
};
