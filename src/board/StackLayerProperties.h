#pragma once

#include <memory>

#include "board/StackLayerSettingsSO.h"
#include "engine/core/Ref.h"
#include "engine/mesh/MeshRenderer.h"

// Gives a layer the look of its colour: the colour asset's materials on the body and on the icing.
class StackLayerProperties final : public engine::Component {
  public:
    engine::Ref<engine::MeshRenderer> stackLayerRenderer;
    engine::Ref<engine::MeshRenderer> stackLayerIcingRenderer;
    // The middle of the icing's top, which takes the icing's material.
    engine::Ref<engine::MeshRenderer> stackLayerIcingTopRenderer;
    // The candy decoration: its glaze round the side takes the asset's candy material, its stripes the
    // icing's and the pool on its top the sponge's.
    engine::Ref<engine::MeshRenderer> stackLayerCandyGlazeRenderer;
    engine::Ref<engine::MeshRenderer> stackLayerCandyStripesRenderer;
    engine::Ref<engine::MeshRenderer> stackLayerCandyPoolRenderer;
    // Not read by the game.
    engine::Ref<engine::MeshRenderer> lockMeshRenderer;
    engine::Ref<engine::MeshRenderer> lockChainMeshRenderer;
    // The colour asset applied now.
    std::shared_ptr<const StackLayerSettingsSO> stackLayerSettings;

    void SetStackLayerSettings(std::shared_ptr<const StackLayerSettingsSO> newSettings);
    // Shares the asset's main material with the body and the candy pool, its topping material with the
    // icing, its top and the candy stripes, and its candy material with the candy glaze; a missing asset,
    // material or renderer changes nothing.
    void RefreshStackArt();
};
