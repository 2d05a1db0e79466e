/*
 * Builds all eleven seven-segment meshes up front in the constructor, then only hands out shared
 * pointers to them. Each bit pattern becomes one mesh by merging a rounded box per lit segment. A
 * mesh's index is its digit's value, with the minus sign last, and lookup relies on that order, so
 * patterns and indices must change together.
 */
#include "board/DigitGlyphs.h"

#include <cstdint>

#include "engine/mesh/MeshBuilder.h"

namespace {

// Segments in the usual lettering: a top, b upper right, c lower right, d bottom, e lower left, f upper
// left, g middle. Bit i of a pattern lights segment 'a' + i.
constexpr std::array<std::uint8_t, 11> PATTERNS{
    0b0111111,  // 0
    0b0000110,  // 1
    0b1011011,  // 2
    0b1001111,  // 3
    0b1100110,  // 4
    0b1101101,  // 5
    0b1111101,  // 6
    0b0000111,  // 7
    0b1111111,  // 8
    0b1101111,  // 9
    0b1000000,  // -
};

// WIDTH runs between the centre lines of the upright segments, so a full glyph is 0.55 + 0.16 =
// 0.71 wide, leaving a gap of 0.09 at an ADVANCE of 0.8.
constexpr float WIDTH = 0.55f;
constexpr float THICKNESS = 0.16f;
constexpr float DEPTH = 0.1f;

engine::MeshBuilder Segment(bool horizontal, float x, float y) {
    const float length = horizontal ? WIDTH : DigitGlyphs::GLYPH_HEIGHT * 0.5f;
    const glm::vec3 size =
        horizontal ? glm::vec3(length, THICKNESS, DEPTH) : glm::vec3(THICKNESS, length, DEPTH);
    return engine::MeshBuilder::RoundedBox(
               {.size = size, .cornerRadius = THICKNESS * 0.45f, .cornerSegments = 2})
        .Translate({x, y, 0.0f});
}

engine::MeshBuilder GlyphOf(std::uint8_t pattern) {
    const float half = DigitGlyphs::GLYPH_HEIGHT * 0.5f;
    const float side = WIDTH * 0.5f;
    // Ordered a to g to match the pattern bits: 0b0000110 picks indices 1 and 2, the two
    // right-hand uprights, which draws a 1.
    const std::array<engine::MeshBuilder, 7> segments{
        Segment(true, 0.0f, half),  Segment(false, side, half * 0.5f),   Segment(false, side, -half * 0.5f),
        Segment(true, 0.0f, -half), Segment(false, -side, -half * 0.5f), Segment(false, -side, half * 0.5f),
        Segment(true, 0.0f, 0.0f)};
    engine::MeshBuilder glyph;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if ((pattern >> i) & 1U) {
            glyph.Merge(segments[i]);
        }
    }
    return glyph;
}

}  // namespace

DigitGlyphs::DigitGlyphs(std::shared_ptr<const engine::Material> material) : material_(std::move(material)) {
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        meshes_[i] = GlyphOf(PATTERNS[i]).BuildShared();
    }
}

std::shared_ptr<const engine::Mesh> DigitGlyphs::MeshOf(char character) const {
    if (character >= '0' && character <= '9') {
        return meshes_[static_cast<std::size_t>(character - '0')];
    }
    return character == '-' ? meshes_[MINUS] : nullptr;
}
