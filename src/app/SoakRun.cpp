/*
 * Plays the soak stint by stint. Play starts stints until the taps are made, the time is up or one
 * returns a failure; PlayStint draws a level file, level number, game seed and length, then opens
 * a session on them. Each move is chosen as a script line, recorded, parsed and run, and the
 * invariants are checked after it. Because the same lines go into the failure, `torte sim` can
 * play them again. The random player and the totals carry on from one stint to the next.
 */
#include "app/SoakRun.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "app/SimCommand.h"
#include "app/SimGame.h"
#include "app/SimLevelSource.h"
#include "app/SimScript.h"
#include "app/SimSession.h"
#include "tools/GameObservation.h"

namespace torte {
namespace {

// A progress line about every tenth of the run, but not more often than this.
constexpr long long MIN_PROGRESS_TAPS = 1000;
// Game seeds are drawn below this.
constexpr int GAME_SEEDS = 1'000'000'000;

// The kinds of step that count towards the soak's taps; waits and restarts do not.
bool IsTap(ScriptStep::Kind kind) {
    return kind == ScriptStep::Kind::TapLayer || kind == ScriptStep::Kind::TapPlate ||
           kind == ScriptStep::Kind::TapEmpty || kind == ScriptStep::Kind::TapButton;
}

// Goes through the script parser so that the soak plays what the written line says. The line must
// hold a step, since the first one is taken unchecked. It is parsed alone, so its place in the
// stint is set by hand.
ScriptStep StepOf(const std::string& line, std::size_t moveNumber) {
    std::istringstream in(line);
    ScriptStep step = SimScript::Parse(in, "soak").front();
    step.location = "move " + std::to_string(moveNumber);
    return step;
}

}  // namespace

SoakRun::SoakRun(std::uint64_t seed, std::vector<std::filesystem::path> levelFiles, MainSettings settings,
                 std::filesystem::path dataFolder)
    : player_(seed),
      levelFiles_(std::move(levelFiles)),
      settings_(std::move(settings)),
      dataFolder_(std::move(dataFolder)) {}

std::optional<SoakFailure> SoakRun::Play(long long taps, bool stopAtEnd, std::ostream& progress) {
    // 20000 taps give a line every 2000, while 5000 would give every 500 and are held to 1000.
    progressEvery_ = std::max(taps / 10, MIN_PROGRESS_TAPS);
    nextProgress_ = progressEvery_;
    while (totals_.taps < taps && !OutOfTime()) {
        if (std::optional<SoakFailure> failure = PlayStint(taps, stopAtEnd, progress)) {
            return failure;
        }
    }
    return std::nullopt;
}

std::optional<SoakFailure> SoakRun::PlayStint(long long taps, bool stopAtEnd, std::ostream& progress) {
    // The draws below and the moves share one random player, so adding, dropping or reordering a
    // draw changes what a given seed plays.
    SoakFailure where;
    where.levelFile =
        levelFiles_[static_cast<std::size_t>(player_.Pick(static_cast<int>(levelFiles_.size())))];
    where.levelNumber = 1 + player_.Pick(MAX_START_LEVEL);
    where.gameSeed = static_cast<std::uint64_t>(player_.Pick(GAME_SEEDS));
    // The added 1 lets the longest stint be drawn: 100 plus a pick among 901 values.
    const int length = MIN_STINT_MOVES + player_.Pick(MAX_STINT_MOVES - MIN_STINT_MOVES + 1);
    ++totals_.stints;

    SimOptions options;
    options.levelFile = where.levelFile;
    options.levelNumber = where.levelNumber;
    options.seed = where.gameSeed;
    options.settle = 0.0;
    // A copy, as the changes below belong to this stint and the session takes the copy over.
    MainSettings settings = settings_;
    settings.tutorialStatus = options.tutorials;
    settings.specificLevelName = SimLevelSource::SceneNameOf(where.levelFile);
    // Hints as the sim gives them, so that a soak and the replay of its failure repeat.
    settings.hint.waitForSearch = true;
    // The game, when it is still there, gives the snapshot that the script's run ends on.
    const auto broke = [&](std::string what, SimSession* session) {
        where.what = std::move(what);
        where.tap = totals_.taps;
        if (session != nullptr) {
            std::ostringstream snapshot;
            session->Finish(snapshot);
            where.snapshot = snapshot.str();
        }
        // Moves `where` out, so this must be the last use of it in the stint.
        return std::optional<SoakFailure>(std::move(where));
    };
    try {
        SimSession session(options, std::move(settings), dataFolder_, pictures_);
        session.Begin();
        PlayInvariants invariants;
        // Checked before any move, so that a level which starts out broken is not blamed on the
        // first one.
        if (std::optional<std::string> broken =
                invariants.Check(GameObservation::Of(session.game().engine()))) {
            return broke("at the start: " + *broken, &session);
        }
        // A stream without a buffer drops what is written to it.
        std::ostream discard(nullptr);
        for (int move = 0; move < length && totals_.taps < taps && !session.HasQuit() && !OutOfTime();
             ++move) {
            where.moves.push_back(ChooseMove(session));
            // The move is already on the list here, so if running it throws, the script still ends
            // with it.
            const ScriptStep step = StepOf(where.moves.back(), where.moves.size());
            session.Run(step, discard);
            ++totals_.moves;
            if (step.kind == ScriptStep::Kind::Restart) {
                ++totals_.restarts;
                // The invariants hear of a restart before the next check, which looks at the board
                // after it.
                invariants.Restarted();
            } else if (IsTap(step.kind)) {
                ++totals_.taps;
            }
            if (std::optional<std::string> broken =
                    invariants.Check(GameObservation::Of(session.game().engine()))) {
                return broke(where.moves.back() + ": " + *broken, &session);
            }
            ReportProgress(progress);
        }
        // Reached with the taps complete just when the last move was the tap asked for. A stint
        // that ended by length, quitting or time returns nothing.
        if (stopAtEnd && totals_.taps >= taps) {
            where.stoppedAsAsked = true;
            return broke("stopped there as asked", &session);
        }
    } catch (const std::exception& error) {
        // The session is already destroyed here, so there is no snapshot to take.
        return broke(error.what(), nullptr);
    }
    return std::nullopt;
}

std::string SoakRun::ChooseMove(SimSession& session) {
    switch (player_.NextMove()) {
        case RandomPlayer::Move::Wait:
            return player_.Wait();
        case RandomPlayer::Move::Restart:
            return "restart";
        case RandomPlayer::Move::Tap:
            break;
    }
    // Must come before aiming, or the tap would be chosen on a screen that is about to be
    // replaced.
    session.FollowSceneLoads(nullptr);
    if (std::optional<std::string> tap = player_.Tap(session.game().engine(), session.game().tapper())) {
        return *tap;
    }
    // Nothing can be tapped, so nothing has waited for a lobby either: a wait of no time plays the same.
    return "wait 0";
}

bool SoakRun::OutOfTime() {
    // Once true it stays true. Callers ask only while taps are left, so a soak that finishes its
    // taps is not marked as out of time.
    ranOutOfTime_ = ranOutOfTime_ || (timeLimit_ && meter_.ElapsedSeconds() >= *timeLimit_);
    return ranOutOfTime_;
}

void SoakRun::ReportProgress(std::ostream& progress) {
    if (totals_.taps < nextProgress_) {
        return;
    }
    // Taps grow by at most one between calls, so one step is enough to pass the current count.
    nextProgress_ += progressEvery_;
    char line[160];
    std::snprintf(line, sizeof line, "soak: %lld taps in %.1f s, peak resident memory %.1f MiB\n",
                  totals_.taps, meter_.ElapsedSeconds(), engine::ProcessMeter::PeakResidentMiB());
    progress << line << std::flush;
}

}  // namespace torte
