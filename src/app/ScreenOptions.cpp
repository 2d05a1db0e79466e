/*
 * Reads a screen size and a pair of insets from command-line text and puts them on an engine's
 * screen. Both texts go through one parser of number pairs, with a different separator and lower
 * bound for each. CLI11 runs an option's validator before its callback, so text that does not
 * parse is refused before a value is taken from it. Whether the insets fit depends on the size
 * finally used, so that test is separate from parsing and is made again before the engine is
 * changed.
 */
#include "app/ScreenOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "engine/core/Engine.h"

namespace torte {
namespace {

// std::from_chars skips no spaces, takes no plus sign and stops at the first character it cannot
// use. Comparing `end` with the end of the text therefore refuses "12px", and empty or overflowing
// text comes back as an error.
std::optional<int> WholeNumber(std::string_view digits, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// Splits at the first separator: "1080x1920" splits at 4 into "1080" and "1920". A second
// separator stays in the second half and fails there, as "2x3" does in "1x2x3". A missing half is
// an empty text, which is no number. Both halves share the same bounds.
std::optional<glm::ivec2> Pair(const std::string& text, const char* separators, int min, int max) {
    const std::size_t split = text.find_first_of(separators);
    if (split == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view all(text);
    const std::optional<int> first = WholeNumber(all.substr(0, split), min, max);
    const std::optional<int> second = WholeNumber(all.substr(split + 1), min, max);
    if (!first || !second) {
        return std::nullopt;
    }
    return glm::ivec2(*first, *second);
}

}  // namespace

std::optional<glm::ivec2> ScreenOptions::ParseSize(const std::string& text) {
    return Pair(text, "xX", 1, MAX_SIDE);
}

std::optional<glm::ivec2> ScreenOptions::ParseInsets(const std::string& text) {
    return Pair(text, ",", 0, MAX_SIDE);
}

void ScreenOptions::AddTo(CLI::App& command, ScreenOptions& options, const std::string& sizeHelp) {
    // The callbacks keep a reference to `options`, so it has to live until the command line is
    // parsed.
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& size) { options.size = *ParseSize(size); }, sizeHelp)
        ->type_name("WxH")
        ->check(CLI::Validator(
            [](std::string& size) {
                return ParseSize(size)
                           ? std::string()
                           : "'" + size + "' is not a screen size: WIDTHxHEIGHT in pixels, 1 to " +
                                 std::to_string(MAX_SIDE) + " a side";
            },
            ""));
    command
        .add_option_function<std::string>(
            "--safe-area", [&options](const std::string& insets) { options.insets = *ParseInsets(insets); },
            "Insets a notch and a home bar take from the top and the bottom of the screen, in pixels")
        ->type_name("TOP,BOTTOM")
        ->check(CLI::Validator(
            [](std::string& insets) {
                return ParseInsets(insets) ? std::string()
                                           : "'" + insets + "' is not a pair of insets: TOP,BOTTOM in pixels";
            },
            ""));
}

void ScreenOptions::Check(const glm::ivec2& screenSize) const {
    // Insets that exactly fill the height are refused too: 1000 and 920 on 1920 pixels leave a
    // height of 0.
    if (insets.x + insets.y >= screenSize.y) {
        throw std::invalid_argument("--safe-area " + std::to_string(insets.x) + "," +
                                    std::to_string(insets.y) + " leaves nothing of a screen " +
                                    std::to_string(screenSize.y) + " pixels high");
    }
}

void ScreenOptions::ApplyTo(engine::Engine& engine, const glm::ivec2& fallback) const {
    const glm::ivec2 screenSize = SizeOr(fallback);
    // Throws before either setter runs, so a bad combination leaves the engine's screen as it was.
    Check(screenSize);
    engine.screen().SetSize(screenSize.x, screenSize.y);
    // The rectangle's y counts up from the bottom edge, so it starts at the bottom inset. With
    // insets 100,50 on 1080x1920 it is x 0, y 50, width 1080, height 1770.
    engine.screen().SetSafeArea({0.0f, static_cast<float>(insets.y), static_cast<float>(screenSize.x),
                                 static_cast<float>(screenSize.y - insets.x - insets.y)});
}

}  // namespace torte
