#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/ProcessMeter.h"
#include "engine/core/PictureCache.h"
#include "flow/MainSettings.h"
#include "tools/PlayInvariants.h"
#include "tools/RandomPlayer.h"

namespace torte {

class SimSession;

// Where a soak broke a rule: what broke and the `torte sim` run that plays the same moves again.
struct SoakFailure {
    std::string what;
    // Taps played in the whole soak, this one included.
    long long tap = 0;
    std::filesystem::path levelFile;
    std::uint64_t gameSeed = 0;
    int levelNumber = 0;
    // The moves since this level file's run began, one script line each.
    std::vector<std::string> moves;
    // The snapshot `torte sim` prints at the end of those moves, when the game was still there to take it.
    std::string snapshot;
    // Nothing broke: the soak stopped where it was asked to.
    bool stoppedAsAsked = false;
};

struct SoakTotals {
    long long taps = 0;
    long long moves = 0;
    long long restarts = 0;
    // Runs of one level file, each on a fresh player.
    long long stints = 0;
};

// A soak: stints of random play, each on one of the level files with a fresh player, a random level number
// and a game seed drawn from the soak's seed, until the taps are played or a rule breaks.
class SoakRun {
  public:
    // Moves in one stint; short enough that its script stays readable.
    static constexpr int MIN_STINT_MOVES = 100;
    static constexpr int MAX_STINT_MOVES = 1000;
    // The level numbers a stint starts on, 1 to this.
    static constexpr int MAX_START_LEVEL = 20;

    SoakRun(std::uint64_t seed, std::vector<std::filesystem::path> levelFiles, MainSettings settings,
            std::filesystem::path dataFolder);

    // Plays until `taps` taps have been made or a rule breaks; `progress` hears a line now and then. With
    // `stopAtEnd` the moves that led to the last tap come back as a failure marked stoppedAsAsked, so that a
    // soak that crashed can be played again up to a tap before the crash.
    std::optional<SoakFailure> Play(long long taps, bool stopAtEnd, std::ostream& progress);
    // Ends the run after this many seconds on the wall clock, wherever it has got to, as a run bounded in
    // time (CI's) needs.
    void SetTimeLimit(double seconds) { timeLimit_ = seconds; }
    // The run ended at the time limit before its taps were played.
    bool ranOutOfTime() const { return ranOutOfTime_; }
    const SoakTotals& totals() const { return totals_; }
    const engine::ProcessMeter& meter() const { return meter_; }

  private:
    std::optional<SoakFailure> PlayStint(long long taps, bool stopAtEnd, std::ostream& progress);
    // The next move as a script line. A tap is aimed at the screen as it is when the tap is made, after
    // the wait for a new lobby that the script's tap makes too.
    std::string ChooseMove(SimSession& session);
    void ReportProgress(std::ostream& progress);
    bool OutOfTime();

    RandomPlayer player_;
    std::vector<std::filesystem::path> levelFiles_;
    MainSettings settings_;
    std::filesystem::path dataFolder_;
    // One for every stint's game: painting the screens' pictures again for each would cost most of a stint.
    std::shared_ptr<engine::PictureCache> pictures_ = std::make_shared<engine::PictureCache>();
    SoakTotals totals_;
    engine::ProcessMeter meter_;
    std::optional<double> timeLimit_;
    bool ranOutOfTime_ = false;
    long long progressEvery_ = 0;
    long long nextProgress_ = 0;
};

}  // namespace torte
