#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace crashtest {

// One run of the game as a child process, its standard output read line by line and its standard error kept
// in a file. The run ends by itself or is killed with SIGKILL, with no chance to tidy up.
class ChildGame {
  public:
    struct Ending {
        std::vector<std::string> lines;
        // Whether the kill came before the game ended by itself.
        bool killed = false;
        // The exit code when it ended by itself.
        int exitCode = 0;
    };

    // Starts `program` with `arguments`; its standard error goes to `errors`. Throws std::runtime_error when
    // it cannot be started.
    ChildGame(const std::filesystem::path& program, const std::vector<std::string>& arguments,
              const std::filesystem::path& errors);
    ChildGame(const ChildGame&) = delete;
    ChildGame& operator=(const ChildGame&) = delete;
    // Kills a game still running.
    ~ChildGame();

    // Reads what the game prints until it ends or `killAfter` has passed since it started, when it is killed;
    // the lines printed before the kill are all kept.
    Ending RunFor(std::chrono::microseconds killAfter);

  private:
    void ReadAvailable(std::string& pending, std::vector<std::string>& lines, bool& ended);
    int Wait();

    pid_t pid_ = -1;
    int output_ = -1;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace crashtest
