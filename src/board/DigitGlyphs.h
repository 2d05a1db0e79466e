#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"

// Meshes for drawing numbers in the world: the digits 0 to 9 and the minus sign as raised seven-segment
// characters, one unit high, centred on their origin and facing +Z. Made once and shared by every number.
class DigitGlyphs {
  public:
    static constexpr float GLYPH_HEIGHT = 1.0f;
    // Distance from one character's centre to the next.
    static constexpr float ADVANCE = 0.8f;

    explicit DigitGlyphs(std::shared_ptr<const engine::Material> material);

    // The mesh of a character; null for one it has no glyph for (drawn as a gap).
    std::shared_ptr<const engine::Mesh> MeshOf(char character) const;
    const std::shared_ptr<const engine::Material>& material() const { return material_; }

  private:
    static constexpr std::size_t MINUS = 10;

    std::array<std::shared_ptr<const engine::Mesh>, 11> meshes_;
    std::shared_ptr<const engine::Material> material_;
};
