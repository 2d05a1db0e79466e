#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace CLI {
class App;
}

namespace engine {
class Engine;
}

namespace torte {

// The screen a headless run or a screenshot plays on: its size in pixels and the insets a notch and a home
// bar take from the top and the bottom of it.
struct ScreenOptions {
    static constexpr int MAX_SIDE = 16384;

    // None keeps the tool's own size.
    std::optional<glm::ivec2> size;
    // Pixels; x the top inset, y the bottom one.
    glm::ivec2 insets{0, 0};

    // "1080x1920"; none for anything else, or a side outside 1 to MAX_SIDE.
    static std::optional<glm::ivec2> ParseSize(const std::string& text);
    // "TOP,BOTTOM", both whole pixels from 0; none for anything else.
    static std::optional<glm::ivec2> ParseInsets(const std::string& text);
    // Adds --size and --safe-area; `sizeHelp` says what the size is for.
    static void AddTo(CLI::App& command, ScreenOptions& options, const std::string& sizeHelp);
    // The size, `fallback` without one.
    glm::ivec2 SizeOr(const glm::ivec2& fallback) const { return size.value_or(fallback); }
    // Throws std::invalid_argument when the insets leave nothing of a screen this high.
    void Check(const glm::ivec2& screenSize) const;
    // Gives the engine's screen this size (`fallback` without one) and the safe area the insets leave.
    void ApplyTo(engine::Engine& engine, const glm::ivec2& fallback) const;
};

}  // namespace torte
