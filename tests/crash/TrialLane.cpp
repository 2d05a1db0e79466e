/*
 * Replays the script on one folder that is never reset, carrying in allowed_ what the next run may
 * read back. Each Trial draws a kill moment, plays, checks the first snapshot against allowed_ and
 * the later ones against the reference, then derives the new allowed_ from the last snapshot.
 * After the trials, CheckFolderIsTidy plays an uncut run. Failures and counts gather in figures_,
 * which Run returns. Lanes share only data they do not change, so they need no locks.
 */
#include "TrialLane.h"

#include "SimRun.h"

namespace crashtest {

namespace {

namespace fs = std::filesystem;

constexpr const char* STORE_FILES[] = {"save.json", "preferences.json"};
// The random kill comes at most this much later than a whole reference run takes, so that some runs end by
// themselves.
constexpr double KILL_WINDOW_SHARE = 1.1;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// Lane 0 uses profile-1, game-1.err and the seed itself; lane 1 adds one to the seed, so the lanes
// draw different kill moments. The first run finds a fresh folder and must therefore read back
// what the reference run first showed, which requires a non-empty reference.
TrialLane::TrialLane(const Options& options, const fs::path& script, const Reference& reference, int lane)
    : options_(options),
      script_(script),
      reference_(reference),
      profile_(options.work / ("profile-" + std::to_string(lane + 1))),
      errors_(options.work / ("game-" + std::to_string(lane + 1) + ".err")),
      name_("folder " + std::to_string(lane + 1)),
      random_(options.seed + static_cast<std::uint64_t>(lane)),
      allowed_(AllowedProgress::Exactly(reference.progress.front())) {}

Figures TrialLane::Run(int trials) {
    for (int index = 0; index < trials; ++index) {
        Trial(index);
    }
    // Passing the count as the index reports the closing run as one trial further: after 34 trials
    // it is called trial 35.
    CheckFolderIsTidy(trials);
    return figures_;
}

void TrialLane::Trial(int index) {
    // A reference run of 2,000,000 µs gives moments from 0 to 2,200,000 µs.
    std::uniform_int_distribution<std::int64_t> moment(
        0, static_cast<std::int64_t>(static_cast<double>(reference_.duration.count()) * KILL_WINDOW_SHARE));
    const GameRun run =
        PlaySim(options_, script_, profile_, errors_, std::chrono::microseconds(moment(random_)));
    if (!run.killed && run.exitCode != 0) {
        Fail(index, "the game ended with exit code " + std::to_string(run.exitCode) + ": " + run.errors);
        return;
    }
    if (run.killed) {
        ++figures_.killed;
        LookAtFolderAfterKill();
    } else {
        ++figures_.endedByThemselves;
    }
    if (run.snapshots.empty()) {
        // Killed before it had read anything back or saved anything: the next run reads the same.
        return;
    }
    // The read-back is checked first because its snapshot is the starting point from which the
    // rest of the run is measured.
    if (!CheckReadBack(index, run.snapshots.front()) || !CheckRunWentAlike(index, run)) {
        return;
    }
    // A run killed after 5 snapshots has last = 4: command 4 is done and command 5 may have been
    // saving, so the reference step from 4 to 5 sets the range. A run that ended by itself, or had
    // printed the final snapshot, has no step under way and must be read back exactly.
    const std::size_t last = run.snapshots.size() - 1;
    const Progress lastSaved = Progress::FromSnapshot(run.snapshots.back());
    allowed_ =
        !run.killed || last + 1 >= reference_.progress.size()
            ? AllowedProgress::Exactly(lastSaved)
            : AllowedProgress::Between(lastSaved, reference_.progress[last], reference_.progress[last + 1]);
}

bool TrialLane::CheckReadBack(int index, const nlohmann::json& snapshot) {
    const Progress read = Progress::FromSnapshot(snapshot);
    if (!allowed_.Allows(read)) {
        Fail(index, "read back " + read.Describe() + ", expected " + allowed_.Describe());
        return false;
    }
    if (!snapshot.at("saveError").is_null()) {
        Fail(index, "saving failed: " + snapshot.at("saveError").dump());
        return false;
    }
    for (const nlohmann::json& warning : snapshot.at("storeWarnings")) {
        const std::string text = warning.get<std::string>();
        if (Contains(text, "could not be loaded")) {
            Fail(index, "a damaged file: " + text);
            return false;
        }
        // Counts warnings, not runs: a run that took the backup for two files adds two.
        figures_.readBackup += Contains(text, ".bak instead") ? 1 : 0;
    }
    return true;
}

bool TrialLane::CheckRunWentAlike(int index, const GameRun& run) {
    const std::vector<Progress>& reference = reference_.progress;
    // Also keeps reference[i] below within bounds.
    if (run.snapshots.size() > reference.size()) {
        Fail(index, "the run printed more snapshots than the reference run");
        return false;
    }
    const Progress start = Progress::FromSnapshot(run.snapshots.front());
    for (std::size_t i = 1; i < run.snapshots.size(); ++i) {
        const Progress later = Progress::FromSnapshot(run.snapshots[i]);
        if (!MovedOnAlike(start, later, reference.front(), reference[i])) {
            Fail(index, "snapshot " + std::to_string(i + 1) + " shows " + later.Describe() +
                            ", unlike the reference run from " + start.Describe());
            return false;
        }
    }
    return true;
}

void TrialLane::LookAtFolderAfterKill() {
    // Several temporary files after one kill count once, whereas the loop below counts each store
    // file caught between its renames.
    bool temporary = false;
    for (const auto& entry : fs::directory_iterator(profile_)) {
        temporary = temporary || Contains(entry.path().filename().string(), ".tmp");
    }
    figures_.temporaryLeft += temporary ? 1 : 0;
    for (const char* name : STORE_FILES) {
        // A missing file without a backup does not count, as it may simply never have been saved.
        if (!fs::exists(profile_ / name) && fs::exists(profile_ / (std::string(name) + ".bak"))) {
            ++figures_.betweenRenames;
        }
    }
}

void TrialLane::CheckFolderIsTidy(int index) {
    // It reads back what the last kill left and clears it away.
    const GameRun run = PlaySim(options_, script_, profile_, errors_, std::nullopt);
    if (run.exitCode != 0 || run.snapshots.empty()) {
        Fail(index, "the last run ended with exit code " + std::to_string(run.exitCode) + ": " + run.errors);
        return;
    }
    // The result is ignored on purpose: the folder is searched for leftovers even when the
    // progress read back was wrong.
    CheckReadBack(index, run.snapshots.front());
    for (const auto& entry : fs::directory_iterator(profile_)) {
        const std::string name = entry.path().filename().string();
        if (Contains(name, ".tmp") || Contains(name, ".bad-")) {
            Fail(index, "the player's folder still holds " + name);
        }
    }
}

void TrialLane::Fail(int index, const std::string& what) {
    figures_.failures.push_back(name_ + ", trial " + std::to_string(index + 1) + ": " + what);
}

}  // namespace crashtest
