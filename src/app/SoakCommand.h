#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace CLI {
class App;
}

namespace torte {

struct SoakOptions {
    // Taps to play; waits and restarts come on top.
    int taps = 20000;
    // Stop after this tap and write the moves that led to it, as for a broken rule.
    std::optional<int> stopAt;
    std::uint64_t seed = 1;
    // Stop after this many seconds on the wall clock even if taps are left.
    std::optional<double> maxSeconds;
    // The level files to play, every *.json in it; the game's data/levels when not given.
    std::optional<std::filesystem::path> levels;
    // Where the moves that broke a rule are written as a `torte sim` script.
    std::filesystem::path failureScript = "soak-failure.script";
};

// `torte soak`: plays the game headless for a long time with seeded random input, level after level, and
// checks after every move that the game's rules still hold. On the first that breaks it says which, at which
// tap, and writes the moves since that level began as a `torte sim` script that plays them again.
class SoakCommand final {
  public:
    static constexpr int EXIT_OK = 0;
    // A rule broke, or the game stopped coming up.
    static constexpr int EXIT_BROKEN = 1;
    static constexpr int EXIT_BAD_INPUT = 2;

    SoakCommand() = delete;

    static CLI::App* AddTo(CLI::App& commandLine, SoakOptions& options);
    // The process's exit code.
    static int Run(const SoakOptions& options, const std::filesystem::path& dataFolder);
};

}  // namespace torte
