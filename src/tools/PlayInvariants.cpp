/*
 * Checks each observation of a running game against fixed rules and against the observation before
 * it, and describes the first rule found broken. Check first decides whether both observations
 * show the same scene and the same level, since many rules hold only within one of these. The
 * board and the saved progress are tested in any case, then the scene, the level and the steps.
 * Remember runs at the end and stores what the next call compares with: the observation, the times
 * of a win and of a spent budget, and the manager whose win has been credited.
 */
#include "tools/PlayInvariants.h"

#include <array>

#include "board/Level.h"

namespace torte {
namespace {

using State = GameManager::GameState;

// A layerID is one more than its colour's place in the enum, so 1 names the first colour. An id
// outside 1 to COLOR_TYPE_COUNT is printed as a number, as no colour belongs to it.
std::string LayerName(std::size_t index, const LayerSighting& layer) {
    const std::string color = layer.layerID >= 1 && layer.layerID <= COLOR_TYPE_COUNT
                                  ? std::string(EnumName(static_cast<ColorType>(layer.layerID - 1)))
                                  : "layerID " + std::to_string(layer.layerID);
    return "layer " + std::to_string(index) + " (" + color + ")";
}

std::string StateName(State state) {
    return GameManager::StateName(state);
}

std::optional<std::string> CheckBoard(const GameObservation& now) {
    if (now.strayPlaces > 0) {
        return std::to_string(now.strayPlaces) +
               " places on the plates hold a destroyed layer or one that is not the level's";
    }
    for (std::size_t i = 0; i < now.layers.size(); ++i) {
        const LayerSighting& layer = now.layers[i];
        if (layer.alive && !layer.finished && layer.placesOnPlates != 1) {
            return LayerName(i, layer) + " is in play but on " + std::to_string(layer.placesOnPlates) +
                   " places of the plates instead of one";
        }
        // One place is fine while the finished cake is still on its plate, and none once it has
        // left.
        if (layer.finished && layer.placesOnPlates > 1) {
            return LayerName(i, layer) + " is part of a finished cake but on " +
                   std::to_string(layer.placesOnPlates) + " places of the plates";
        }
    }
    return std::nullopt;
}

// The transitions of one game manager, as the table of its states allows them.
bool IsAllowed(State from, State to) {
    switch (from) {
        case State::Menu:
            return to == State::Menu || to == State::Gameplay;
        case State::Gameplay:
            // Gameplay may last or end in Win or Lose, and those two are final for their manager.
            // A jump from Menu straight to an end is refused, so the game must be observed at
            // least once in between.
            return to != State::Menu;
        case State::Lose:
            return to == State::Lose;
        case State::Win:
            return to == State::Win;
    }
    return false;
}

}  // namespace

std::optional<std::string> PlayInvariants::Check(const GameObservation& now) {
    // Ids are not compared across a restart, so one that happens to match cannot tie the new boot
    // to the old scene.
    const bool sameScene = last_ && !restarted_ && !now.manager.IsNull() && now.manager == last_->manager;
    // Implies sameScene and with it a previous observation, which CheckSameLevel and CheckSteps
    // read without testing for it.
    const bool sameLevel = sameScene && !now.level.IsNull() && now.level == last_->level;
    std::optional<std::string> broken = CheckBoard(now);
    if (!broken) {
        broken = CheckStoredProgress(now);
    }
    if (!broken && sameScene) {
        broken = CheckSameScene(now);
    }
    // The very first observation and the first after a restart count as a new scene too, so they
    // must not begin in Win or Lose.
    if (!broken && !sameScene && !now.manager.IsNull() && now.state != State::Menu &&
        now.state != State::Gameplay) {
        broken = "a new main scene's game manager is first seen in the state " + StateName(now.state);
    }
    if (!broken && sameLevel) {
        broken = CheckSameLevel(now);
    }
    if (!broken && now.currentSteps < 0) {
        broken = "the step count is negative: " + std::to_string(now.currentSteps);
    }
    if (!broken && sameLevel) {
        broken = CheckSteps(now);
    }
    // Must follow the checks, which still need the previous observation. It also runs after a
    // broken rule, so the next call compares with this observation and not with an older one.
    Remember(now, sameScene, sameLevel);
    return broken;
}

std::optional<std::string> PlayInvariants::CheckStoredProgress(const GameObservation& now) const {
    if (now.coins < 0) {
        return "the coins are negative: " + std::to_string(now.coins);
    }
    if (!last_) {
        return std::nullopt;
    }
    // A restart must bring back exactly what was saved, so even a rise that a win could explain is
    // reported here.
    if (restarted_ && (now.coins != last_->coins || now.storedLevelNumber != last_->storedLevelNumber)) {
        return "a restart changed the coins from " + std::to_string(last_->coins) + " to " +
               std::to_string(now.coins) + " and the stored level from " +
               std::to_string(last_->storedLevelNumber) + " to " + std::to_string(now.storedLevelNumber);
    }
    // From 4 to 5 is accepted if a win explains it; from 4 to 6 or from 4 to 3 is reported
    // whatever the state.
    const std::int32_t rise = now.storedLevelNumber - last_->storedLevelNumber;
    if (rise == 0) {
        return std::nullopt;
    }
    const std::string change = "the stored level went from " + std::to_string(last_->storedLevelNumber) +
                               " to " + std::to_string(now.storedLevelNumber);
    if (rise < 0) {
        return change + ": it fell";
    }
    if (rise != 1) {
        return change + " at once";
    }
    // The win that raised it is that of the scene seen last or of the one seen now, and each counts once.
    const bool lastWon =
        last_->state == State::Win && !last_->manager.IsNull() && !(last_->manager == creditedManager_);
    const bool nowWon =
        !restarted_ && now.state == State::Win && !now.manager.IsNull() && !(now.manager == creditedManager_);
    // A manager may stay in Win over many observations, but its win pays for one rise: after 4 to
    // 5 it is the credited one, and 5 to 6 under the same manager is reported.
    if (!lastWon && !nowWon) {
        return change + " without a win to raise it";
    }
    return std::nullopt;
}

std::optional<std::string> PlayInvariants::CheckSameScene(const GameObservation& now) const {
    if (!IsAllowed(last_->state, now.state)) {
        return "the game state went from " + StateName(last_->state) + " to " + StateName(now.state);
    }
    // A level may appear where there was none; once there, it may neither change nor vanish while
    // the manager stays the same.
    if (!last_->level.IsNull() && !(now.level == last_->level)) {
        return "the level being played was replaced within one main scene";
    }
    return std::nullopt;
}

std::optional<std::string> PlayInvariants::CheckSameLevel(const GameObservation& now) const {
    // Equal sizes come first because the loop below pairs the layers of both observations by
    // index.
    if (now.layers.size() != last_->layers.size()) {
        return "the level's list of layers went from " + std::to_string(last_->layers.size()) + " to " +
               std::to_string(now.layers.size());
    }
    // Indexed directly by layerID, which starts at 1, so slot 0 stays unused.
    std::array<int, COLOR_TYPE_COUNT + 1> mergedAway{};
    for (std::size_t i = 0; i < now.layers.size(); ++i) {
        const LayerSighting& before = last_->layers[i];
        const LayerSighting& after = now.layers[i];
        if (!before.alive) {
            continue;
        }
        if (!after.alive) {
            // Merges take layers that are still in play, so one from a finished cake must not be
            // destroyed.
            if (before.finished) {
                return LayerName(i, before) + " was destroyed after its cake was finished";
            }
            if (before.layerID >= 1 && before.layerID <= COLOR_TYPE_COUNT) {
                ++mergedAway[static_cast<std::size_t>(before.layerID)];
            }
            continue;
        }
        if (after.layerID != before.layerID) {
            return LayerName(i, before) + " changed its colour to " + LayerName(i, after);
        }
        // An upgrade to candy is lasting: gaining it passes, losing it does not.
        if (before.upgrade == StackLayerUpgrade::Candies && after.upgrade != StackLayerUpgrade::Candies) {
            return LayerName(i, before) + " lost its candy";
        }
        if (before.finished && !after.finished) {
            return LayerName(i, before) + " came back into play from a finished cake";
        }
    }
    for (std::size_t id = 1; id < mergedAway.size(); ++id) {
        // Several merges may fall between two observations, so any even number passes: 2 or 4 pink
        // layers gone are fine, 3 are not.
        if (mergedAway[id] % 2 != 0) {
            return "an odd number of " + std::string(EnumName(static_cast<ColorType>(id - 1))) +
                   " layers left play at once (" + std::to_string(mergedAway[id]) +
                   "), where a merge takes two";
        }
    }
    return std::nullopt;
}

std::optional<std::string> PlayInvariants::CheckSteps(const GameObservation& now) const {
    const std::string steps = std::to_string(now.currentSteps);
    const std::string budget = std::to_string(now.maximumSteps);
    if (now.currentSteps < last_->currentSteps) {
        return "the step count went down from " + std::to_string(last_->currentSteps) + " to " + steps;
    }
    if (now.currentSteps == last_->currentSteps) {
        return std::nullopt;
    }
    // The move was made at the earliest this long before the observation that shows it.
    const double movedBy = now.time - OBSERVATION_SLACK;
    // No slack is needed here: the loss was already seen in the previous observation, and the
    // count has risen since.
    if (last_->state == State::Lose) {
        return "a step was counted after the level was lost (" + steps + " of " + budget + ")";
    }
    // With the slack already taken off movedBy, a step is reported only if it is seen more than
    // the delay and two slacks after the win was first seen.
    if (history_.winSeenAt && movedBy > *history_.winSeenAt + GameManager::WIN_DELAY + OBSERVATION_SLACK) {
        return "a step was counted after the level was won (" + steps + " of " + budget + ")";
    }
    // With a budget of 20, step 20 starts the clock in Remember, and step 21 passes while the
    // grace lasts or if the state is now Win.
    if (now.currentSteps > now.maximumSteps && now.state != State::Win && history_.budgetReachedAt &&
        movedBy > *history_.budgetReachedAt + Level::LOSE_DELAY + OBSERVATION_SLACK) {
        return "step " + steps + " of a budget of " + budget + " was counted after the grace before the loss";
    }
    return std::nullopt;
}

void PlayInvariants::Remember(const GameObservation& now, bool sameScene, bool sameLevel) {
    // The credited id belongs to the boot that has ended, so it must not block a win in the new
    // one.
    if (restarted_) {
        creditedManager_ = {};
    }
    if (last_ && now.storedLevelNumber == last_->storedLevelNumber + 1) {
        // The win seen now takes the credit if it has not been used yet; otherwise the rise
        // belongs to the scene seen before, which may already be gone.
        const bool nowWon = !restarted_ && now.state == State::Win && !(now.manager == creditedManager_);
        creditedManager_ = nowWon ? now.manager : last_->manager;
    }
    // Both times belong to one level, so another level starts without them.
    if (!sameLevel) {
        history_ = {};
    }
    if (!sameScene) {
        history_.winSeenAt.reset();
    }
    // Set once, at the first observation with the budget spent, so later steps do not extend the
    // grace. The test for more than 0 steps keeps a budget of 0 from starting the clock before a
    // move.
    if (!history_.budgetReachedAt && !now.level.IsNull() && now.currentSteps >= now.maximumSteps &&
        now.currentSteps > 0) {
        history_.budgetReachedAt = now.time;
    }
    if (!history_.winSeenAt && now.state == State::Win) {
        history_.winSeenAt = now.time;
    }
    // These two come last because the code above still reads the old values.
    restarted_ = false;
    last_ = now;
}

}  // namespace torte
