/*
 * Lays a string out as a centred row of child objects, adding children only when the text outgrows
 * those already there. Child order is character order, so the object should have no children other
 * than glyphs.
 */
#include "board/DigitText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshRenderer.h"

void DigitText::SetText(std::string_view text) {
    text_ = std::string(text);
    // The text is kept but not drawn; glyphs assigned later show from the next SetText.
    if (!glyphs) {
        return;
    }
    // Character objects are kept and reused; those beyond the text are hidden.
    std::size_t index = 0;
    // Three characters start at -0.5 * 0.8 * 2 = -0.8. Empty text subtracts nothing, so the
    // unsigned size cannot wrap.
    const float first =
        -0.5f * DigitGlyphs::ADVANCE * static_cast<float>(text_.size() - (text_.empty() ? 0 : 1));
    for (const char character : text_) {
        engine::GameObject* glyph = index < transform().childCount()
                                        ? &transform().GetChild(index).gameObject()
                                        : &engine().CreateGameObject("Glyph", &gameObject());
        auto* renderer = glyph->GetComponent<engine::MeshRenderer>();
        if (renderer == nullptr) {
            renderer = &glyph->AddComponent<engine::MeshRenderer>(nullptr, glyphs->material());
        }
        renderer->SetMesh(glyphs->MeshOf(character));
        glyph->transform().SetLocalPosition(
            {first + DigitGlyphs::ADVANCE * static_cast<float>(index), 0.0f, 0.0f});
        glyph->SetActive(true);
        ++index;
    }
    for (; index < transform().childCount(); ++index) {
        transform().GetChild(index).gameObject().SetActive(false);
    }
}
