#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
};

// A destination for log lines: the terminal, a test's capture, a file.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Writes "[info] text" lines to standard error.
class TerminalLogSink final : public LogSink {
  public:
    void Write(const LogEntry& entry) override;
};

// Keeps every line it receives, in order; tests and the headless runner read them back.
class CapturingLogSink final : public LogSink {
  public:
    void Write(const LogEntry& entry) override { entries_.push_back(entry); }
    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<LogEntry> entries_;
};

// The engine's log. Sinks are borrowed: whoever adds one removes it before it goes away.
class Log {
  public:
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    void AddSink(LogSink& sink);
    void RemoveSink(LogSink& sink);

  private:
    std::vector<LogSink*> sinks_;
};

}  // namespace engine
