#pragma once

#include <optional>
#include <string>

#include "tools/GameObservation.h"

namespace torte {

// The rules that hold however the game is played, checked on one observation after another: every layer in
// play is on exactly one plate; layers leave play only by merges (two of a colour at a time) and finished
// cakes, and never change colour or lose their candy; steps pass the budget only within the grace before the
// loss or while a win is pending, and stop when the level has ended; the game state follows its
// transitions; coins never go negative; the stored level never falls and rises by one for each win; a
// restart keeps the coins and the stored level.
class PlayInvariants {
  public:
    // Time the checks allow between a move and the observation that follows it: the two frames of a tap and
    // one frame of the clock's steps.
    static constexpr double OBSERVATION_SLACK = 3.0 / 120.0;

    // The next observation comes from a new boot of the game on the same player's data.
    void Restarted() { restarted_ = true; }
    // The first broken rule as a sentence, or none. Every observation of a run goes through here in order.
    std::optional<std::string> Check(const GameObservation& now);

  private:
    // What one level of one main scene has shown so far.
    struct LevelHistory {
        std::optional<double> budgetReachedAt;
        std::optional<double> winSeenAt;
    };

    std::optional<std::string> CheckStoredProgress(const GameObservation& now) const;
    std::optional<std::string> CheckSameScene(const GameObservation& now) const;
    std::optional<std::string> CheckSameLevel(const GameObservation& now) const;
    std::optional<std::string> CheckSteps(const GameObservation& now) const;
    void Remember(const GameObservation& now, bool sameScene, bool sameLevel);

    std::optional<GameObservation> last_;
    bool restarted_ = false;
    LevelHistory history_;
    // The manager whose win raised the stored level, within the current boot.
    engine::ObjectId creditedManager_;
};

}  // namespace torte
