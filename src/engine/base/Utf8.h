#pragma once

#include <string>
#include <string_view>

namespace engine {

// Drawn in place of bytes that are not valid UTF-8 and of characters a font does not have.
inline constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

// Decodes UTF-8 text into code points. Each maximal run of bytes that cannot start or continue a valid
// sequence (stray continuation bytes, truncated sequences, overlong forms, surrogates, values above U+10FFFF)
// becomes one REPLACEMENT_CHARACTER, so a bad byte never swallows the valid text after it.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
