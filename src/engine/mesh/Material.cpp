/*
 * Keeps a material's numbers finite and in range by passing them through one clamp in the setters.
 * The constructor and Create go through the same setters, so a new material obeys the same limits.
 */
#include "engine/mesh/Material.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Infinity counts as a non-number here: it keeps the previous value rather than going to the
// nearest limit.
float ClampOrKeep(float value, float low, float high, float previous) {
    return std::isfinite(value) ? std::clamp(value, low, high) : previous;
}

}  // namespace

Material::Material(const glm::vec4& color, MaterialKind kind) : kind_(kind) {
    SetColor(color);
}

// Channels are judged one by one, so a bad red still lets a good green through. In the constructor
// the value kept is the white default.
void Material::SetColor(const glm::vec4& color) {
    for (int channel = 0; channel < 4; ++channel) {
        color_[channel] = ClampOrKeep(color[channel], 0.0f, 1.0f, color_[channel]);
    }
}

void Material::SetSpecularStrength(float strength) {
    specularStrength_ = ClampOrKeep(strength, 0.0f, MAX_STRENGTH, specularStrength_);
}

void Material::SetShininess(float shininess) {
    shininess_ = ClampOrKeep(shininess, MIN_SHININESS, MAX_SHININESS, shininess_);
}

void Material::SetRimStrength(float strength) {
    rimStrength_ = ClampOrKeep(strength, 0.0f, MAX_STRENGTH, rimStrength_);
}

std::shared_ptr<Material> Material::Create(std::string name, const glm::vec4& color, MaterialKind kind,
                                           float specularStrength, float shininess) {
    auto material = std::make_shared<Material>(color, kind);
    material->SetName(std::move(name));
    material->SetSpecularStrength(specularStrength);
    material->SetShininess(shininess);
    return material;
}

}  // namespace engine
