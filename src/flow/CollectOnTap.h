#pragma once

#include "engine/base/Subscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

class CollectableSoft;

// Collects a coin in the world when a finger taps it: the tap is cast through the main camera as a ray, and
// a ray that meets `collider` first collects `collectable`, once, with its collect sound. Listens only while
// its object is active.
class CollectOnTap final : public engine::Component {
  public:
    engine::Ref<CollectableSoft> collectable;
    engine::Ref<engine::Collider> collider;

    bool collected() const { return collected_; }

  private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleTap();

    engine::Subscription fingerTap_;
    bool collected_ = false;
};
