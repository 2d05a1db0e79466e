/*
 * Falls back to the shared constant when the settings pointer is null.
 */
#include "board/GameplaySettings.h"

float GameplaySettings::GetCakeStackHeight() const {
    return currentGameplaySettings ? currentGameplaySettings->cakeLayerHeight : CAKE_LAYER_HEIGHT;
}
