#pragma once

#include <filesystem>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "CrashTypes.h"
#include "Progress.h"

namespace crashtest {

// Plays the game again and again on one player's folder and kills it with SIGKILL at a random moment of
// each run; every run reads back what the one before left and checks it against what that one had saved.
class TrialLane {
  public:
    // The lane's folders go below the work folder, named after `lane`, whose number also picks the seed.
    TrialLane(const Options& options, const std::filesystem::path& script, const Reference& reference,
              int lane);

    // Runs the trials, then one more run to its end that must find the folder tidy.
    Figures Run(int trials);

  private:
    void Trial(int index);
    // Checks the progress a run read back at its start; false (with the failure noted) when it is wrong.
    bool CheckReadBack(int index, const nlohmann::json& snapshot);
    bool CheckRunWentAlike(int index, const GameRun& run);
    void LookAtFolderAfterKill();
    void CheckFolderIsTidy(int index);
    void Fail(int index, const std::string& what);

    const Options& options_;
    const std::filesystem::path& script_;
    const Reference& reference_;
    std::filesystem::path profile_;
    std::filesystem::path errors_;
    std::string name_;
    std::mt19937_64 random_;
    AllowedProgress allowed_;
    Figures figures_;
};

}  // namespace crashtest
