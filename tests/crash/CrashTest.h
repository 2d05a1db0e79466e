#pragma once

#include <filesystem>

#include "CrashTypes.h"

namespace crashtest {

// The whole crash test: the script written, a reference run played to its end, then the trials shared out
// over the players' folders, each tried by a lane of its own, side by side.
class CrashTest {
  public:
    explicit CrashTest(Options options);

    // Prints the figures and every failure; 0 when every read-back was good, 1 otherwise.
    int Run();

  private:
    void WriteScript();
    void PlayReference();
    void PrintFigures(const Figures& figures, double seconds) const;

    Options options_;
    std::filesystem::path script_;
    Reference reference_;
};

}  // namespace crashtest
