#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The overlay that stays over every screen with the coin counter; its coin icon bounces as each flying coin
// lands on it.
class PersistantCanvas final : public engine::Component {
  public:
    engine::Ref<engine::Animator> softBounceAnimator;

    void SoftBounce();
};
