#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/mesh/Material.h"
#include "rules/BoardTypes.h"

// The art of one layer colour. Missing materials leave what they would dress unchanged.
struct StackLayerSettingsSO {
    static constexpr const char* DEFAULT_NAME = "LayerData";

    std::string name = DEFAULT_NAME;
    // The layer's body.
    std::shared_ptr<const engine::Material> mainMaterial;
    // The icing on top.
    std::shared_ptr<const engine::Material> toppingMaterial;
    // The glossy glaze a candy layer of this colour wears over its sponge and its top.
    std::shared_ptr<const engine::Material> candyMaterial;
    // A lock of this colour and the key drawn on it.
    std::shared_ptr<const engine::Material> lockMaterial;
    // The key a keyed layer of this colour carries.
    std::shared_ptr<const engine::Material> keyMaterial;
    // Not read by the game.
    std::shared_ptr<const engine::Material> beeMaterial;
};

// The 13 colour assets in ColorType order: the asset of layer identifier i is at index i - 1.
using StackLayerSettingsSet = std::array<std::shared_ptr<const StackLayerSettingsSO>, COLOR_TYPE_COUNT>;

// A fresh set of the 13 colour assets with the cake palette's materials. Make it once and share it: every
// layer that holds the set shares its materials.
StackLayerSettingsSet CreateStackLayerSettingsSet();
