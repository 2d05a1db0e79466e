#pragma once

#include <memory>
#include <string>
#include <utility>

#include <glm/vec4.hpp>

#include "engine/graphics/Image.h"

namespace engine {

enum class MaterialKind {
    // Shaded by the scene's light: warm key light, sky and ground ambient, a soft rim, a specular spot.
    Lit,
    // Drawn in its own colour, as bright in shadow as in light: glows, flat signs.
    Unlit,
    // Lit, and seen through by its alpha; drawn after everything solid, farthest first.
    Transparent,
};

// How a surface looks, shared by every renderer that uses it: change a material and all of them change.
// Values out of range are clamped (colour channels to [0, 1]) and non-numbers ignored, so that a tween
// overshooting its end cannot produce nonsense.
class Material {
  public:
    static constexpr float DEFAULT_SPECULAR_STRENGTH = 0.25f;
    static constexpr float DEFAULT_SHININESS = 32.0f;
    static constexpr float DEFAULT_RIM_STRENGTH = 0.2f;
    static constexpr float MAX_STRENGTH = 4.0f;
    static constexpr float MIN_SHININESS = 1.0f;
    static constexpr float MAX_SHININESS = 512.0f;

    explicit Material(const glm::vec4& color = glm::vec4(1.0f), MaterialKind kind = MaterialKind::Lit);
    // A named material to share between renderers, the way art code makes them.
    static std::shared_ptr<Material> Create(std::string name, const glm::vec4& color,
                                            MaterialKind kind = MaterialKind::Lit,
                                            float specularStrength = DEFAULT_SPECULAR_STRENGTH,
                                            float shininess = DEFAULT_SHININESS);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Multiplies the texture, the mesh's vertex colours and each renderer's tint.
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color);
    MaterialKind kind() const { return kind_; }
    void SetKind(MaterialKind kind) { kind_ = kind; }

    // Brightness of the key light's highlight, 0 for none.
    float specularStrength() const { return specularStrength_; }
    void SetSpecularStrength(float strength);
    // How tight the highlight is: 8 is a broad sheen, 128 a glint.
    float shininess() const { return shininess_; }
    void SetShininess(float shininess);
    // Light wrapped round the silhouette, 0 for none.
    float rimStrength() const { return rimStrength_; }
    void SetRimStrength(float strength);

    // Multiplies the colour; uv (0, 0) is the image's top-left pixel. The renderer copies the image to the
    // GPU when it first draws with it: give a new image to change the picture.
    const std::shared_ptr<const Image>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Image> texture) { texture_ = std::move(texture); }

  private:
    std::string name_;
    glm::vec4 color_{1.0f};
    MaterialKind kind_;
    float specularStrength_ = DEFAULT_SPECULAR_STRENGTH;
    float shininess_ = DEFAULT_SHININESS;
    float rimStrength_ = DEFAULT_RIM_STRENGTH;
    std::shared_ptr<const Image> texture_;
};

}  // namespace engine
