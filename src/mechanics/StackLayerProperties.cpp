/*
 * Puts the materials of a shared settings object on a layer's two renderers, when the settings
 * change or on request.
 */
#include "mechanics/StackLayerProperties.h"

void StackLayerProperties::SetStackLayerSettings(std::shared_ptr<const StackLayerSettingsSO> newSettings) {
    stackLayerSettings = std::move(newSettings);
    RefreshStackArt();
}

// A part lacking its material or renderer is skipped, and null settings leave the earlier
// materials in place.
void StackLayerProperties::RefreshStackArt() {
    if (!stackLayerSettings) {
        return;
    }
    if (stackLayerSettings->mainMaterial && stackLayerRenderer) {
        stackLayerRenderer->SetMaterial(stackLayerSettings->mainMaterial);
    }
    if (stackLayerSettings->toppingMaterial && stackLayerIcingRenderer) {
        stackLayerIcingRenderer->SetMaterial(stackLayerSettings->toppingMaterial);
    }
}
