#pragma once

#include <chrono>

namespace engine {

// How long a tool has run on the wall clock and the most memory the process has held, for tools that report
// their own speed. Play never reads it: the game runs on the engine's clocks.
class ProcessMeter {
  public:
    ProcessMeter() : start_(std::chrono::steady_clock::now()) {}

    double ElapsedSeconds() const;
    // The peak resident set of the process so far, in MiB.
    static double PeakResidentMiB();

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
