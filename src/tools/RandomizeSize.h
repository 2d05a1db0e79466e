#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Editing aid: gives a bee a slightly different size from its neighbours.
class RandomizeSize final : public engine::Component {
  public:
    engine::Ref<engine::GameObject> beeTransform;

    // Authoring refresh: a uniform scale drawn from [BeeController::MIN_RANDOM_SIZE, MAX_RANDOM_SIZE].
    void Validate();
};
