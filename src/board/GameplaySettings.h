#pragma once

#include <memory>

#include "board/GameplaySettingsSO.h"
#include "framework/Singleton.h"

// The gameplay settings in force, one per main scene.
class GameplaySettings final : public Kestrel::Pattern::Singleton<GameplaySettings> {
  public:
    std::shared_ptr<const GameplaySettingsSO> currentGameplaySettings =
        std::make_shared<GameplaySettingsSO>();

    // The settings' cakeLayerHeight; CAKE_LAYER_HEIGHT when the scene set no settings.
    float GetCakeStackHeight() const;
};
