#include "board/StackLayerSettingsSO.h"

#include <glm/vec3.hpp>

#include "board/CakePalette.h"

namespace {

using engine::Material;
using engine::MaterialKind;

// Locks are painted metal: a deeper shade of the colour with a hard highlight.
constexpr float LOCK_SHADE = 0.75f;
// A candy layer's glaze is a deeper, glossier shade of its colour; the dark colours' go lighter instead, as
// a deeper shade of them would hardly show.
constexpr float GLAZE_DEEPEN = 0.7f;
constexpr float GLAZE_LIGHTEN = 0.25f;
constexpr float DARK_COLOR_LEVEL = 0.36f;

glm::vec4 GlazeOf(const CakeColors& colors) {
    const glm::vec3 body(colors.body);
    const float level = (body.r + body.g + body.b) / 3.0f;
    const glm::vec3 glaze =
        level > DARK_COLOR_LEVEL ? body * GLAZE_DEEPEN : body + (glm::vec3(1.0f) - body) * GLAZE_LIGHTEN;
    return {glaze, 1.0f};
}

}  // namespace

StackLayerSettingsSet CreateStackLayerSettingsSet() {
    StackLayerSettingsSet set;
    for (int value = 0; value < COLOR_TYPE_COUNT; ++value) {
        const auto color = static_cast<ColorType>(value);
        const CakeColors& colors = CakeColorsOf(color);
        const std::string colorName(EnumName(color));
        auto settings = std::make_shared<StackLayerSettingsSO>();
        settings->name = std::string(StackLayerSettingsSO::DEFAULT_NAME) + " " + colorName;
        settings->mainMaterial =
            Material::Create(colorName + " Sponge", colors.body, MaterialKind::Lit, 0.12f, 12.0f);
        settings->toppingMaterial =
            Material::Create(colorName + " Icing", colors.icing, MaterialKind::Lit, 0.45f, 40.0f);
        settings->candyMaterial =
            Material::Create(colorName + " Candy Glaze", GlazeOf(colors), MaterialKind::Lit, 0.85f, 60.0f);
        settings->lockMaterial =
            Material::Create(colorName + " Lock", glm::vec4(glm::vec3(colors.body) * LOCK_SHADE, 1.0f),
                             MaterialKind::Lit, 0.9f, 64.0f);
        settings->keyMaterial =
            Material::Create(colorName + " Key", colors.icing, MaterialKind::Lit, 1.0f, 96.0f);
        set[static_cast<std::size_t>(value)] = std::move(settings);
    }
    return set;
}
