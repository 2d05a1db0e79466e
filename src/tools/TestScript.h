#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Editing aid: hangs its object under another and glides it to just above that object's place, to try how a
// layer settles where it is put.
class TestScript final : public engine::Component {
  public:
    static constexpr double MOVE_SECONDS = 5.0;
    static constexpr float RAISE = 0.1f;

    engine::Ref<engine::GameObject> positionTransform;

    // Makes the object a child of positionTransform (keeping where it is in the world), then tweens its
    // local position to positionTransform's local position raised by RAISE, over MOVE_SECONDS.
    void Move();
};
