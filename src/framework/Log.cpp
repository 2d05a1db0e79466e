/*
 * Builds marked-up console lines and passes them to the current engine's log, or to a terminal
 * sink when no engine is running. The info variants wrap the text in a colour, outside the type
 * tag if there is one; warnings and errors carry no colour. All of them end in Write, the one
 * place that picks the destination.
 */
#include "framework/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"

namespace Kestrel {
namespace {

int ChannelByte(float channel) {
    // A comparison with NaN is false, so NaN falls to 0 before it can reach the rounding. A
    // channel of 0.5 becomes 128, printed as "80".
    const float unit = channel > 0.0f ? std::min(channel, 1.0f) : 0.0f;
    return static_cast<int>(std::lround(unit * 255.0f));
}

}  // namespace

void Log::Print(std::string_view s) {
    Write(engine::LogLevel::Info, Colored(DEFAULT_COLOR, s));
}

void Log::Print(std::string_view s, const glm::vec4& color) {
    Write(engine::LogLevel::Info, Colored(ColorHex(color), s));
}

void Log::PrintWarning(std::string_view s) {
    Write(engine::LogLevel::Warning, s);
}

void Log::PrintError(std::string_view s) {
    Write(engine::LogLevel::Error, s);
}

std::string Log::ColorHex(const glm::vec4& color) {
    // Eight digits and the terminating zero.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", ChannelByte(color.r), ChannelByte(color.g),
                  ChannelByte(color.b), ChannelByte(color.a));
    return hex;
}

std::string Log::Colored(std::string_view hex, std::string_view text) {
    std::string line = "<color=#";
    line.append(hex).append(">").append(text).append("</color>");
    return line;
}

std::string Log::Tagged(std::string_view typeName, std::string_view text) {
    std::string line = "<b>[";
    line.append(typeName).append("]</b> ").append(text);
    return line;
}

void Log::Write(engine::LogLevel level, std::string_view line) {
    if (engine::Engine* current = engine::Engine::Current()) {
        current->log().Write(level, line);
    } else {
        engine::TerminalLogSink().Write({level, std::string(line)});
    }
}

}  // namespace Kestrel
