#include "board/StackLayerSettingsSO.h"

#include <glm/vec3.hpp>

#include "board/CakePalette.h"

namespace {

using engine::Material;
using engine::MaterialKind;

// Locks are painted metal: a deeper shade of the colour with a hard highlight.
constexpr float LOCK_SHADE = 0.75f;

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
        settings->lockMaterial =
            Material::Create(colorName + " Lock", glm::vec4(glm::vec3(colors.body) * LOCK_SHADE, 1.0f),
                             MaterialKind::Lit, 0.9f, 64.0f);
        settings->keyMaterial =
            Material::Create(colorName + " Key", colors.icing, MaterialKind::Lit, 1.0f, 96.0f);
        set[static_cast<std::size_t>(value)] = std::move(settings);
    }
    return set;
}
