/*
 * Splits shaped text into lines by adding one word at a time to the current line until the next
 * would make it too wide. BreakLines shares one ParagraphBreaker among the paragraphs, and each
 * call of Break appends at least one line to the common list. Widths are per em, so the limit must
 * be too.
 */
#include "engine/text/LineBreaker.h"

namespace engine {
namespace {

// Rounding in the sums must not push a word that fits exactly onto the next line.
constexpr float WIDTH_TOLERANCE = 1e-4f;

class ParagraphBreaker {
  public:
    ParagraphBreaker(const ShapedText& text, std::optional<float> maxWidth, std::vector<TextLine>& lines)
        : glyphs_(text.glyphs()), text_(text), maxWidth_(maxWidth), lines_(lines) {}

    void Break(const ShapedText::Paragraph& paragraph) {
        // The first line keeps the paragraph's leading spaces.
        TextLine line{paragraph.begin, paragraph.begin, 0.0f};
        bool hasWord = false;
        std::size_t at = paragraph.begin;
        while (at < paragraph.end) {
            while (at < paragraph.end && glyphs_[at].breakingSpace) {
                ++at;
            }
            const std::size_t wordBegin = at;
            while (at < paragraph.end && !glyphs_[at].breakingSpace) {
                ++at;
            }
            // Only spaces were left. They stay outside the line, so neither its end nor its width
            // counts them.
            if (wordBegin == at) {
                break;
            }
            // The first word is taken however wide it is. Measuring from line.begin counts the
            // leading spaces in.
            if (!hasWord) {
                line.end = at;
                line.width = text_.Width(line.begin, at);
                hasWord = true;
                continue;
            }
            // Width leaves out the kerning before its first glyph, so joining two runs has to add
            // it: 3.0 with kerning -0.1 and a further 2.5 gives 5.4. The added run starts with the
            // spaces between the words.
            const float extended = line.width + glyphs_[line.end].kerning + text_.Width(line.end, at);
            if (!maxWidth_ || extended <= *maxWidth_ + WIDTH_TOLERANCE) {
                line.end = at;
                line.width = extended;
            } else {
                lines_.push_back(line);
                // The new line starts at the word itself, so the spaces before it belong to
                // neither line and its kerning to them is dropped.
                line = {wordBegin, at, text_.Width(wordBegin, at)};
            }
        }
        // A paragraph that is empty or all spaces still gives a line, with no glyphs and zero
        // width, so blank lines keep their place.
        lines_.push_back(line);
    }

  private:
    const std::vector<ShapedText::Glyph>& glyphs_;
    const ShapedText& text_;
    std::optional<float> maxWidth_;
    std::vector<TextLine>& lines_;
};

}  // namespace

std::vector<TextLine> BreakLines(const ShapedText& text, std::optional<float> maxWidth) {
    std::vector<TextLine> lines;
    ParagraphBreaker breaker(text, maxWidth, lines);
    for (const ShapedText::Paragraph& paragraph : text.paragraphs()) {
        breaker.Break(paragraph);
    }
    return lines;
}

}  // namespace engine
