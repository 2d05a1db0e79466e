#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Graphic.h"
#include "engine/core/UiTypes.h"
#include "engine/text/Font.h"
#include "engine/text/TextTypes.h"

namespace engine {

// A string set in its element's rectangle: UTF-8, in its colour, aligned, wrapped at spaces to the
// rectangle's width or not, with an optional outline, at its font size or (best fit) the largest size in a
// range at which it fits. Glyphs are baked at the size they show at on the screen. Without a font of its
// own it uses the UI's default font (UiSystem::SetDefaultFont); with neither it draws nothing. Not a
// raycast target unless told: a label lets fingers through to the button under it.
class Text final : public Graphic {
  public:
    static constexpr float DEFAULT_FONT_SIZE = 32.0f;

    Text() : Graphic(false) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // Its own font, or null for the default one.
    const std::shared_ptr<const Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font) { font_ = std::move(font); }

    // Sizes are em sizes in canvas units; they must be positive, and anything else is refused with a
    // warning, as is a best-fit range whose minimum is above its maximum.
    float fontSize() const { return style_.fontSize; }
    void SetFontSize(float size);
    UiAlignment alignment() const { return alignment_; }
    void SetAlignment(UiAlignment alignment);
    bool wrap() const { return style_.wrap; }
    void SetWrap(bool wrap) { style_.wrap = wrap; }
    // A multiple of the font's own line height; must be positive.
    float lineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing);

    bool bestFit() const { return style_.bestFit; }
    float minSize() const { return style_.minSize; }
    float maxSize() const { return style_.maxSize; }
    void SetBestFit(bool bestFit, float minSize, float maxSize);

    // Width in canvas units (0 for none); must not be negative.
    float outlineWidth() const { return style_.outlineWidth; }
    void SetOutlineWidth(float width);
    const glm::vec4& outlineColor() const { return outlineColor_; }
    void SetOutlineColor(const glm::vec4& color) { outlineColor_ = color; }

    // The text as it was last set for drawing: its glyphs, size and whether it overflows. Empty before
    // the first draw.
    const TextLayoutResult& layout() const { return layout_; }
    // Sets the text now, as it would be drawn on its canvas, and returns the result.
    const TextLayoutResult& UpdateLayout();

  private:
    struct LayoutKey {
        std::string text;
        const Font* font = nullptr;
        Rect rect;
        TextStyle style;
    };

    void Populate(UiQuadWriter& out, const glm::vec4& multiplier) override;
    const TextLayoutResult& LayOut(float pixelsPerUnit);
    std::shared_ptr<const Font> FontInUse() const;
    bool RefusedSize(float size, const char* what) const;
    static bool Same(const LayoutKey& a, const LayoutKey& b);

    std::string text_;
    std::shared_ptr<const Font> font_;
    TextStyle style_{.fontSize = DEFAULT_FONT_SIZE};
    UiAlignment alignment_ = UiAlignment::UpperLeft;
    glm::vec4 outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
    TextLayoutResult layout_;
    std::optional<LayoutKey> laidOut_;
};

}  // namespace engine
