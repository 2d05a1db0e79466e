/*
 * Stores a colour asset and hands its materials to the layer's renderers, checking each material
 * on its own, so a partly filled asset changes only what it covers.
 */
#include "board/StackLayerProperties.h"

// The asset is stored before the refresh because RefreshStackArt reads the member. A null asset is
// stored too, and the renderers then keep the materials they had.
void StackLayerProperties::SetStackLayerSettings(std::shared_ptr<const StackLayerSettingsSO> newSettings) {
    stackLayerSettings = std::move(newSettings);
    RefreshStackArt();
}

void StackLayerProperties::RefreshStackArt() {
    if (!stackLayerSettings) {
        return;
    }
    if (stackLayerSettings->mainMaterial) {
        for (const engine::Ref<engine::MeshRenderer>& sponge :
             {stackLayerRenderer, stackLayerCandyPoolRenderer}) {
            if (sponge) {
                sponge->SetMaterial(stackLayerSettings->mainMaterial);
            }
        }
    }
    if (stackLayerSettings->toppingMaterial) {
        for (const engine::Ref<engine::MeshRenderer>& icing :
             {stackLayerIcingRenderer, stackLayerIcingTopRenderer, stackLayerCandyStripesRenderer}) {
            if (icing) {
                icing->SetMaterial(stackLayerSettings->toppingMaterial);
            }
        }
    }
    if (stackLayerSettings->candyMaterial && stackLayerCandyGlazeRenderer) {
        stackLayerCandyGlazeRenderer->SetMaterial(stackLayerSettings->candyMaterial);
    }
}
