/*
 * Turns UTF-8 bytes into code points in one forward pass. The lead byte picks the sequence's
 * length, its first payload bits and the range allowed for the second byte; the loop then folds in
 * six bits per continuation byte until the sequence is complete or a byte does not fit.
 */
#include "engine/base/Utf8.h"

#include <cstdint>

namespace engine {
namespace {

struct SequenceShape {
    int length = 0;
    // The range the second byte must fall in; it narrows for leads that could form an overlong, a
    // surrogate or a value above U+10FFFF. Later bytes are always 0x80..0xBF.
    std::uint8_t secondMin = 0x80;
    std::uint8_t secondMax = 0xBF;
    char32_t leadBits = 0;
};

// The caller handles ASCII itself, so there a length of 0 means a byte that cannot lead:
// 0x80..0xC1 or 0xF5..0xFF.
SequenceShape ShapeOf(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2, 0x80, 0xBF, lead & 0x1Fu};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const std::uint8_t min = lead == 0xE0 ? 0xA0 : 0x80;
        const std::uint8_t max = lead == 0xED ? 0x9F : 0xBF;
        return {3, min, max, lead & 0x0Fu};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const std::uint8_t min = lead == 0xF0 ? 0x90 : 0x80;
        const std::uint8_t max = lead == 0xF4 ? 0x8F : 0xBF;
        return {4, min, max, lead & 0x07u};
    }
    return {};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[at]);
        if (lead < 0x80) {
            decoded.push_back(lead);
            ++at;
            continue;
        }
        const SequenceShape shape = ShapeOf(lead);
        char32_t value = shape.leadBits;
        int taken = 1;
        while (taken < shape.length && at + static_cast<std::size_t>(taken) < text.size()) {
            const auto next = static_cast<std::uint8_t>(text[at + static_cast<std::size_t>(taken)]);
            const std::uint8_t min = taken == 1 ? shape.secondMin : 0x80;
            const std::uint8_t max = taken == 1 ? shape.secondMax : 0xBF;
            if (next < min || next > max) {
                break;
            }
            // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
            value = (value << 6) | (next & 0x3Fu);
            ++taken;
        }
        decoded.push_back(shape.length != 0 && taken == shape.length ? value : REPLACEMENT_CHARACTER);
        // A byte that broke the sequence is not counted in taken, so it is read again as a lead;
        // taken is at least 1, so the loop advances.
        at += static_cast<std::size_t>(taken);
    }
    return decoded;
}

}  // namespace engine
