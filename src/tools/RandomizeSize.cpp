#include "tools/RandomizeSize.h"

#include "board/BeeController.h"
#include "engine/Engine.h"
#include "engine/Transform.h"

void RandomizeSize::Validate() {
    if (engine::GameObject* bee = beeTransform.get()) {
        const float scale =
            engine().random().Range(BeeController::MIN_RANDOM_SIZE, BeeController::MAX_RANDOM_SIZE);
        bee->transform().SetLocalScale(glm::vec3(scale));
    }
}
