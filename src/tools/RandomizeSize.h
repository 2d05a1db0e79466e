#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Editing aid: gives a bee a slightly different size from its neighbours.
class RandomizeSize final : public engine::Component {
  public:
    engine::Ref<engine::GameObject> beeTransform;

    // Authoring refresh: a uniform scale drawn from [BeeController::MIN_RANDOM_SIZE, MAX_RANDOM_SIZE].
    void Validate();
};
