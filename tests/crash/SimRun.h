#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "CrashTypes.h"

namespace crashtest {

// Plays the crash test's script with `torte sim` on the player's folder `profile`: to its end, or killed
// after `killAfter`. The game's standard error goes to `errors` and comes back in the run.
GameRun PlaySim(const Options& options, const std::filesystem::path& script,
                const std::filesystem::path& profile, const std::filesystem::path& errors,
                std::optional<std::chrono::microseconds> killAfter);

}  // namespace crashtest
