#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "board/DigitGlyphs.h"
#include "engine/core/Component.h"

// A number drawn in the world with DigitGlyphs, centred on the object, one child object per character.
class DigitText final : public engine::Component {
  public:
    std::shared_ptr<const DigitGlyphs> glyphs;

    const std::string& text() const { return text_; }
    // Characters without a glyph are left as gaps.
    void SetText(std::string_view text);

  private:
    std::string text_;
};
