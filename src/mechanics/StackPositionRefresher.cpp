/*
 * Restacks layers from a copied list, so Validate has to run again once the plate's layers change.
 */
#include "mechanics/StackPositionRefresher.h"

#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void StackPositionRefresher::Validate() {
    const auto* plate = gameObject().GetComponent<StackPosition>();
    stackLayers = plate != nullptr ? plate->GetStackLayers() : std::vector<engine::Ref<StackLayer>>{};
}

void StackPositionRefresher::RePosition() {
    const glm::vec3 own = transform().position();
    for (std::size_t i = 0; i < stackLayers.size(); ++i) {
        if (StackLayer* layer = stackLayers[i].get()) {
            // Height counts from world zero, not from the refresher's y. An empty entry keeps its
            // index and leaves a gap.
            layer->transform().SetPosition({own.x, stackLayerHeight * static_cast<float>(i), own.z});
        }
    }
}
