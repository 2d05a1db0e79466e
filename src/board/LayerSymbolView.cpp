/*
 * Shows or hides one symbol renderer as the switch says while the component is enabled. Mesh and
 * material follow the colour separately, so a colour set while the symbol is hidden is already on
 * it when it appears.
 */
#include "board/LayerSymbolView.h"

#include "engine/core/GameObject.h"

LayerSymbolView::LayerSymbolView(engine::MeshRenderer& symbol, std::shared_ptr<const LayerSymbolLooks> looks)
    : symbol_(symbol), looks_(std::move(looks)) {}

void LayerSymbolView::ShowColor(ColorType color) {
    const auto index = static_cast<std::size_t>(color);
    engine::MeshRenderer* symbol = symbol_.get();
    if (symbol == nullptr || !looks_ || index >= looks_->size()) {
        return;
    }
    symbol->SetMesh((*looks_)[index].mesh);
    symbol->SetMaterial((*looks_)[index].ink);
}

bool LayerSymbolView::SymbolShown() const {
    const engine::MeshRenderer* symbol = symbol_.get();
    return symbol != nullptr && symbol->gameObject().activeSelf();
}

void LayerSymbolView::OnEnable() {
    // Start returns the present state without calling the listener, so it is applied here; the
    // listener handles later changes.
    Show(subscription_.Start([this](bool shown) { Show(shown); }));
}

void LayerSymbolView::OnDisable() {
    subscription_.End();
}

void LayerSymbolView::Show(bool shown) {
    if (engine::MeshRenderer* symbol = symbol_.get()) {
        symbol->gameObject().SetActive(shown);
    }
}
