/*
 * Sets the referenced bee's local scale to one fresh draw, replacing the old scale, so repeated
 * calls do not compound.
 */
#include "tools/RandomizeSize.h"

#include "board/BeeController.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

void RandomizeSize::Validate() {
    if (engine::GameObject* bee = beeTransform.get()) {
        const float scale =
            engine().random().Range(BeeController::MIN_RANDOM_SIZE, BeeController::MAX_RANDOM_SIZE);
        bee->transform().SetLocalScale(glm::vec3(scale));
    }
}
