#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Progress.h"

namespace crashtest {

struct Options {
    std::filesystem::path torte;
    std::filesystem::path level;
    std::filesystem::path cycle;
    // Holds the players' folders, the script and the games' error output; emptied first.
    std::filesystem::path work;
    int trials = 100;
    // Times the cycle is played in one run.
    int rounds = 1;
    // Players' folders tried side by side, each by games of its own.
    int jobs = 1;
    std::uint64_t seed = 1;
};

// What the trials saw, summed over the folders.
struct Figures {
    int killed = 0;
    int endedByThemselves = 0;
    // Kills after which a save's temporary file was left in the folder: the save was under way.
    int temporaryLeft = 0;
    // Kills between a save's two renames, when the stored file had just become the backup.
    int betweenRenames = 0;
    int readBackup = 0;
    std::vector<std::string> failures;

    Figures& operator+=(const Figures& other) {
        killed += other.killed;
        endedByThemselves += other.endedByThemselves;
        temporaryLeft += other.temporaryLeft;
        betweenRenames += other.betweenRenames;
        readBackup += other.readBackup;
        failures.insert(failures.end(), other.failures.begin(), other.failures.end());
        return *this;
    }
};

// One run of the game on a player's folder, as far as it got.
struct GameRun {
    std::vector<nlohmann::json> snapshots;
    bool killed = false;
    int exitCode = 0;
    std::string errors;
};

// A run played to its end on a fresh player: the progress after every command, and how long it took.
struct Reference {
    std::vector<Progress> progress;
    std::chrono::microseconds duration{0};
};

}  // namespace crashtest
