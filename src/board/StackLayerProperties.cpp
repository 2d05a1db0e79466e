#include "board/StackLayerProperties.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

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
    if (engine::MeshRenderer* symbol = stackLayerSymbolRenderer.get(); symbol != nullptr && symbolMeshes) {
        const auto index = static_cast<std::size_t>(stackLayerSettings->symbol);
        if (index < symbolMeshes->size() && (*symbolMeshes)[index]) {
            symbol->SetMesh((*symbolMeshes)[index]);
        }
        if (stackLayerSettings->symbolMaterial) {
            symbol->SetMaterial(stackLayerSettings->symbolMaterial);
        }
    }
}

bool StackLayerProperties::SymbolShown() const {
    const engine::MeshRenderer* symbol = stackLayerSymbolRenderer.get();
    return symbol != nullptr && symbol->gameObject().activeSelf();
}

void StackLayerProperties::OnEnable() {
    symbolSubscription_ = engine().symbols().Subscribe([this](bool shown) { ShowSymbol(shown); });
    ShowSymbol(engine().symbols().showSymbols());
}

void StackLayerProperties::Start() {
    // The symbol's renderer may have been given after the layer was first switched on.
    ShowSymbol(engine().symbols().showSymbols());
}

void StackLayerProperties::OnDisable() {
    engine().symbols().Unsubscribe(symbolSubscription_);
    symbolSubscription_ = 0;
}

void StackLayerProperties::ShowSymbol(bool shown) {
    if (engine::MeshRenderer* symbol = stackLayerSymbolRenderer.get()) {
        symbol->gameObject().SetActive(shown);
    }
}
