/*
 * Selects one of the component's four layer lists by id and returns it by reference, without
 * copying.
 */
#include "board/LevelTutorialController.h"

const LevelTutorialController::Layers& LevelTutorialController::GetLayers(std::int32_t id) const {
    switch (id) {
        case 1:
            return layers1;
        case 2:
            return layers2;
        case 3:
            return layers3;
        default:
            return layers4;
    }
}
