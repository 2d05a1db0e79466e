#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "board/LayerSymbols.h"
#include "board/StackLayerSettingsSO.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Ref.h"

// The mesh of each symbol on a layer's side, by LayerSymbol value: made once for the layers' shape.
using LayerSymbolMeshes = std::array<std::shared_ptr<const engine::Mesh>, LAYER_SYMBOL_COUNT>;

// Gives a layer the look of its colour: the colour asset's materials on the body and on the icing, and its
// symbol on the side while the player asks for symbols.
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
    // The colour's symbol round the side, over the candy decoration; its object is shown while the engine's
    // symbol switch is on.
    engine::Ref<engine::MeshRenderer> stackLayerSymbolRenderer;
    std::shared_ptr<const LayerSymbolMeshes> symbolMeshes;
    // Not read by the game.
    engine::Ref<engine::MeshRenderer> lockMeshRenderer;
    engine::Ref<engine::MeshRenderer> lockChainMeshRenderer;
    // The colour asset applied now.
    std::shared_ptr<const StackLayerSettingsSO> stackLayerSettings;

    void SetStackLayerSettings(std::shared_ptr<const StackLayerSettingsSO> newSettings);
    // Shares the asset's main material with the body and the candy pool, its topping material with the
    // icing, its top and the candy stripes, and its candy material with the candy glaze, and puts its symbol
    // on the side; a missing asset, material, mesh or renderer changes nothing.
    void RefreshStackArt();
    // Whether the symbol shows now.
    bool SymbolShown() const;

  private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void ShowSymbol(bool shown);

    std::uint64_t symbolSubscription_ = 0;
};
