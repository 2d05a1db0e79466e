/*
 * Builds a level's layer objects from a list of colours per plate. GetStackPositions resets that
 * list to one empty entry per plate; InitializeLayers replaces the standing layers with new ones
 * made from the template. Both first collect the plates again from the child objects.
 */
#include "board/LevelLayers.h"

#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

// Discards the colours held in levelPositionLayers, so they have to be filled in again before
// InitializeLayers can build anything.
void LevelLayers::GetStackPositions() {
    levelPositionLayers.clear();
    RefreshStackPositions();
    for (const engine::Ref<StackPosition>& plate : stackPositions) {
        plate->ClearStackLayers();
        levelPositionLayers.push_back({.stackPosition = plate, .stackLayerColorType = {}});
    }
}

void LevelLayers::InitializeLayers() {
    // Checked before anything is destroyed, so a missing template leaves the present layers
    // standing.
    if (stackLayerTemplate.empty()) {
        engine().log().Error("No stack layer template on " + gameObject().name() +
                             ": layers left as they are");
        return;
    }
    RefreshStackPositions();
    for (const engine::Ref<engine::GameObject>& layerObject : allStackLayers) {
        if (engine::GameObject* live = layerObject.get()) {
            engine().DestroyImmediate(*live);
        }
    }
    allStackLayers.clear();
    // The plates drop their old layers before new ones are added, so none keeps a destroyed layer
    // in its stack.
    for (const engine::Ref<StackPosition>& plate : stackPositions) {
        plate->ClearStackLayers();
    }
    for (const LevelPositionLayers& entry : levelPositionLayers) {
        StackPosition* plate = entry.stackPosition.get();
        if (plate == nullptr) {
            continue;
        }
        for (const ColorType color : entry.stackLayerColorType) {
            engine::GameObject& object = stackLayerTemplate.Instantiate(
                engine(), plate->transform().position(), glm::quat(1, 0, 0, 0));
            object.transform().SetParent(&transform(), true);
            auto* layer = object.GetComponent<StackLayer>();
            if (layer == nullptr) {
                engine().log().Error("The stack layer template of " + gameObject().name() +
                                     " makes no StackLayer");
                // This object is not yet in allStackLayers, so a later rebuild would not find it
                // to destroy.
                engine().DestroyImmediate(object);
                return;
            }
            layer->SetLayerColorType(color);
            plate->AddToStackEditor(*layer);
            allStackLayers.emplace_back(object);
        }
    }
    // Lock groups are read from whole plates, so layers are refreshed once all stand.
    for (const engine::Ref<engine::GameObject>& layerObject : allStackLayers) {
        // No null check is needed for the component: only objects with a StackLayer were added to
        // the list.
        layerObject->GetComponent<StackLayer>()->Validate();
    }
}

// Rebuilds the plate list alone; levelPositionLayers holds its own plate references and is not
// touched.
void LevelLayers::RefreshStackPositions() {
    stackPositions.clear();
    for (StackPosition* plate : gameObject().GetComponentsInChildren<StackPosition>()) {
        stackPositions.emplace_back(plate);
    }
}
