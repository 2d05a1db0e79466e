#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Progress.h"

namespace crashtest {

struct Options {
    std::filesystem::path torte;
    std::filesystem::path level;
    std::filesystem::path cycle;
    // Holds the player's folders, the script and the games' error output; emptied first.
    std::filesystem::path work;
    int trials = 100;
    // Times the cycle is played in one run.
    int rounds = 3;
    std::uint64_t seed = 1;
};

// Plays the game again and again on one player's folder and kills it with SIGKILL at a random moment of
// each run; every run reads back what the one before left and checks it against what that one had saved.
class CrashTest {
  public:
    explicit CrashTest(Options options);

    // Prints the figures; 0 when every read-back was good, 1 otherwise.
    int Run();

  private:
    struct GameRun {
        std::vector<nlohmann::json> snapshots;
        bool killed = false;
        int exitCode = 0;
        std::filesystem::path errors;
    };

    void WriteScript();
    GameRun Play(const std::filesystem::path& profile, std::optional<std::chrono::microseconds> killAfter);
    void PlayReference();
    void Trial(int index);
    // Checks the progress a run read back at its start; false (with the reason told) when it is wrong.
    bool CheckReadBack(int index, const nlohmann::json& snapshot);
    bool CheckRunWentAlike(int index, const GameRun& run);
    void LookAtFolderAfterKill();
    void Fail(int index, const std::string& what);
    void CheckFolderIsTidy();
    void PrintFigures(double seconds) const;

    Options options_;
    std::filesystem::path script_;
    std::filesystem::path profile_;
    std::mt19937_64 random_;
    std::vector<Progress> reference_;
    std::chrono::microseconds referenceDuration_{0};
    AllowedProgress allowed_ = AllowedProgress::Exactly(Progress{});

    int killed_ = 0;
    int endedByThemselves_ = 0;
    int temporaryLeft_ = 0;
    int betweenRenames_ = 0;
    int readBackup_ = 0;
    int failures_ = 0;
};

}  // namespace crashtest
