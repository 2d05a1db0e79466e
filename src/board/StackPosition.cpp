#include "board/StackPosition.h"

#include "board/Level.h"
#include "board/StackLayer.h"
#include "engine/Transform.h"

void StackPosition::AddToStackEditor(StackLayer& newLayer) {
    const glm::vec3 restingPoint =
        transform().position() + glm::vec3(0.0f, stackOffset * static_cast<float>(stackLayers.size()), 0.0f);
    newLayer.transform().SetPosition(restingPoint);
    stackLayers.emplace_back(newLayer);
    newLayer.SetStackPosition(this);
    newLayer.SetStackOrder(GetStackLayerAmount());
}

void StackPosition::Validate() {
    level = nullptr;
    for (engine::Transform* parent = transform().parent(); parent != nullptr; parent = parent->parent()) {
        if (auto* found = parent->gameObject().GetComponent<Level>()) {
            level = found;
            break;
        }
    }
    if (gameplaySettingsSO) {
        stackOffset = gameplaySettingsSO->cakeLayerHeight;
    }
}
