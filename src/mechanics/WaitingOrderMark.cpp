/*
 * Works out each frame which order's finished cake, if any, a plate is holding, and makes the mark
 * agree. LateUpdate asks WaitingOrder, changes visibility and text only where they differ, then
 * has Place position and turn the mark.
 */
#include "mechanics/WaitingOrderMark.h"

#include <cmath>
#include <string>

#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/base/Rotations.h"
#include "engine/core/Camera.h"
#include "engine/core/Transform.h"

std::optional<std::int32_t> WaitingOrderMark::WaitingOrder() const {
    const Level* board = level.get();
    const StackPosition* plate = stackPosition.get();
    if (board == nullptr || plate == nullptr || board->currentLevelType != LevelType::Ordered ||
        !plate->_isStackCompleteAvailable) {
        return std::nullopt;
    }
    for (const engine::Ref<StackLayer>& layer : plate->stackLayers) {
        if (layer && plate->IsArriving(*layer)) {
            return std::nullopt;
        }
    }
    // With matchingListsCount at 2, targets 0 and 1 are skipped and the first later one whose cake
    // is on the plate is returned, in list order.
    for (const LevelTarget& target : board->levelTargets) {
        // An earlier target's cake is finished already; this one waits until the check takes it.
        if (target.targetID >= board->matchingListsCount && plate->HoldsCakeOf(target)) {
            return target.targetID;
        }
    }
    return std::nullopt;
}

void WaitingOrderMark::LateUpdate() {
    engine::GameObject* shown = mark.get();
    if (shown == nullptr) {
        return;
    }
    const std::optional<std::int32_t> waiting = WaitingOrder();
    if (shown->activeSelf() != waiting.has_value()) {
        shown->SetActive(waiting.has_value());
    }
    if (!waiting) {
        return;
    }
    // Order numbers are shown from 1, as the order cards show them.
    const std::string number = std::to_string(*waiting + 1);
    if (DigitText* text = orderNumber.get(); text != nullptr && text->text() != number) {
        text->SetText(number);
    }
    Place(*shown);
}

void WaitingOrderMark::Place(engine::GameObject& shown) const {
    const StackPosition& plate = *stackPosition;
    const glm::vec3 base = plate.transform().position();
    // Measured from world zero, not from the plate's y: four layers put the top at 4 * stackOffset
    // and the mark 0.7 above that.
    const float top = plate.stackOffset * static_cast<float>(plate.stackLayers.size());
    shown.transform().SetPosition({base.x, top + HEIGHT_ABOVE_STACK, base.z});
    if (const engine::Camera* camera = engine::Camera::main()) {
        // The yaw turns the mark's +z towards the camera: a camera straight along +x gives
        // atan2(1, 0), 90 degrees. The height difference is left out, so the mark stays upright.
        const glm::vec3 toCamera = camera->transform().position() - shown.transform().position();
        const float yaw = std::atan2(toCamera.x, toCamera.z);
        shown.transform().SetRotation(engine::AngleAxisDegrees({0.0f, 1.0f, 0.0f}, glm::degrees(yaw)));
    }
}
