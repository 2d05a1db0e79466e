#pragma once

#include <array>
#include <memory>

#include "board/LayerSymbolSwitch.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRenderer.h"
#include "rules/BoardTypes.h"

// How a layer of one colour wears its symbol: the shape's mesh round the side and the ink it is drawn in.
struct LayerSymbolLook {
    std::shared_ptr<const engine::Mesh> mesh;
    std::shared_ptr<const engine::Material> ink;
};
// In ColorType order.
using LayerSymbolLooks = std::array<LayerSymbolLook, COLOR_TYPE_COUNT>;

// The colour's symbol round a layer's side: the layer's colour picks the look, the player's symbol switch
// shows or hides it.
class LayerSymbolView final : public engine::Component {
  public:
    LayerSymbolView(engine::MeshRenderer& symbol, std::shared_ptr<const LayerSymbolLooks> looks);

    // Dresses the symbol in the colour's look; a colour outside the 13 changes nothing.
    void ShowColor(ColorType color);
    bool SymbolShown() const;
    const engine::Ref<engine::MeshRenderer>& symbolRenderer() const { return symbol_; }
    const std::shared_ptr<const LayerSymbolLooks>& looks() const { return looks_; }

  private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(bool shown);

    engine::Ref<engine::MeshRenderer> symbol_;
    std::shared_ptr<const LayerSymbolLooks> looks_;
    LayerSymbolSubscription subscription_;
};
