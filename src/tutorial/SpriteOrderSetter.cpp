/*
 * Hands out consecutive sorting orders from a base that falls as z grows, first to the sprites,
 * then one shared order to both texts.
 */
#include "tutorial/SpriteOrderSetter.h"

#include "engine/core/GameObject.h"

namespace {

void SetTextOrder(const engine::Ref<engine::GameObject>& text, int order) {
    if (engine::GameObject* object = text.get()) {
        for (engine::MeshRenderer* glyph : object->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            glyph->SetSortingOrder(order);
        }
    }
}

}  // namespace

void SpriteOrderSetter::SetSpriteLayerByPosition() {
    // Truncated toward zero, as a cast does.
    const int base = BASE_ORDER - static_cast<int>(transform().position().z);
    int order = base;
    for (const engine::Ref<engine::MeshRenderer>& sprite : allSprites) {
        if (engine::MeshRenderer* live = sprite.get()) {
            live->SetSortingOrder(order);
        }
        // A dead entry still uses up its number, so a sprite's order depends only on its place in
        // the list.
        ++order;
    }
    // With z 12.7 and three sprites the base is 4988, the sprites take 4988 to 4990 and the texts
    // 4991.
    const int textOrder = base + static_cast<int>(allSprites.size());
    SetTextOrder(portalNumber, textOrder);
    SetTextOrder(portalName, textOrder);
}
