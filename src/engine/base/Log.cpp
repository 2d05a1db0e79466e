/*
 * Hands each log line to the registered sinks, in the order they were added; with no sinks the
 * line is dropped.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

void TerminalLogSink::Write(const LogEntry& entry) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(entry.level), entry.text.c_str());
}

bool CapturingLogSink::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Matches the whole text and ignores the level, so "load" does not find "load failed".
std::size_t CapturingLogSink::Count(std::string_view text) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.text == text; }));
}

void Log::Write(LogLevel level, std::string_view text) {
    const LogEntry entry{level, std::string(text)};
    for (LogSink* sink : sinks_) {
        sink->Write(entry);
    }
}

// Sinks are compared by address, so adding one twice does not double its lines.
void Log::AddSink(LogSink& sink) {
    if (std::find(sinks_.begin(), sinks_.end(), &sink) == sinks_.end()) {
        sinks_.push_back(&sink);
    }
}

void Log::RemoveSink(LogSink& sink) {
    std::erase(sinks_, &sink);
}

}  // namespace engine
