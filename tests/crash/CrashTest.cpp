#include "CrashTest.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "ChildGame.h"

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

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

CrashTest::CrashTest(Options options)
    : options_(std::move(options)),
      script_(options_.work / "crash.script"),
      profile_(options_.work / "profile"),
      random_(options_.seed) {}

int CrashTest::Run() {
    fs::remove_all(options_.work);
    fs::create_directories(options_.work);
    WriteScript();
    const auto started = std::chrono::steady_clock::now();
    PlayReference();
    allowed_ = AllowedProgress::Exactly(reference_.front());
    for (int index = 0; index < options_.trials; ++index) {
        Trial(index);
    }
    CheckFolderIsTidy();
    PrintFigures(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    return failures_ == 0 ? 0 : 1;
}

void CrashTest::WriteScript() {
    std::ifstream cycle(options_.cycle);
    if (!cycle) {
        throw std::runtime_error(options_.cycle.string() + ": cannot be read");
    }
    std::vector<std::string> commands;
    for (std::string line; std::getline(cycle, line);) {
        if (!line.empty() && line.front() != '#') {
            commands.push_back(line);
        }
    }
    std::ofstream script(script_);
    // The first snapshot shows what the run read back.
    script << "snapshot\n";
    for (int round = 0; round < options_.rounds; ++round) {
        for (const std::string& command : commands) {
            script << command << "\nsnapshot\n";
        }
    }
}

CrashTest::GameRun CrashTest::Play(const fs::path& profile,
                                   std::optional<std::chrono::microseconds> killAfter) {
    GameRun run;
    run.errors = options_.work / "game.err";
    ChildGame game(options_.torte,
                   {"sim", options_.level.string(), "--script", script_.string(), "--profile",
                    profile.string(), "--settle", "0"},
                   run.errors);
    ChildGame::Ending ending = game.RunFor(killAfter.value_or(std::chrono::hours(1)));
    for (const std::string& line : ending.lines) {
        run.snapshots.push_back(nlohmann::json::parse(line));
    }
    run.killed = ending.killed;
    run.exitCode = ending.exitCode;
    return run;
}

void CrashTest::PlayReference() {
    const auto started = std::chrono::steady_clock::now();
    const GameRun run = Play(options_.work / "reference", std::nullopt);
    referenceDuration_ =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    if (run.exitCode != 0 || run.snapshots.empty()) {
        throw std::runtime_error("the reference run ended with exit code " + std::to_string(run.exitCode) +
                                 ": " + ReadFile(run.errors));
    }
    for (const nlohmann::json& snapshot : run.snapshots) {
        reference_.push_back(Progress::FromSnapshot(snapshot));
    }
}

void CrashTest::Trial(int index) {
    std::uniform_int_distribution<std::int64_t> moment(
        0, static_cast<std::int64_t>(static_cast<double>(referenceDuration_.count()) * KILL_WINDOW_SHARE));
    const GameRun run = Play(profile_, std::chrono::microseconds(moment(random_)));
    if (!run.killed && run.exitCode != 0) {
        Fail(index,
             "the game ended with exit code " + std::to_string(run.exitCode) + ": " + ReadFile(run.errors));
        return;
    }
    if (run.killed) {
        ++killed_;
        LookAtFolderAfterKill();
    } else {
        ++endedByThemselves_;
    }
    if (run.snapshots.empty()) {
        // Killed before it had read anything back or saved anything: the next run reads the same.
        return;
    }
    if (!CheckReadBack(index, run.snapshots.front()) || !CheckRunWentAlike(index, run)) {
        return;
    }
    const std::size_t last = run.snapshots.size() - 1;
    const Progress lastSaved = Progress::FromSnapshot(run.snapshots.back());
    allowed_ = !run.killed || last + 1 >= reference_.size()
                   ? AllowedProgress::Exactly(lastSaved)
                   : AllowedProgress::Between(lastSaved, reference_[last], reference_[last + 1]);
}

bool CrashTest::CheckReadBack(int index, const nlohmann::json& snapshot) {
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
        readBackup_ += Contains(text, ".bak instead") ? 1 : 0;
    }
    return true;
}

bool CrashTest::CheckRunWentAlike(int index, const GameRun& run) {
    if (run.snapshots.size() > reference_.size()) {
        Fail(index, "the run printed more snapshots than the reference run");
        return false;
    }
    const Progress start = Progress::FromSnapshot(run.snapshots.front());
    for (std::size_t i = 1; i < run.snapshots.size(); ++i) {
        const Progress later = Progress::FromSnapshot(run.snapshots[i]);
        if (!MovedOnAlike(start, later, reference_.front(), reference_[i])) {
            Fail(index, "snapshot " + std::to_string(i) + " shows " + later.Describe() +
                            ", unlike the reference run from " + start.Describe());
            return false;
        }
    }
    return true;
}

void CrashTest::LookAtFolderAfterKill() {
    bool temporary = false;
    for (const auto& entry : fs::directory_iterator(profile_)) {
        temporary = temporary || Contains(entry.path().filename().string(), ".tmp");
    }
    temporaryLeft_ += temporary ? 1 : 0;
    for (const char* name : STORE_FILES) {
        if (!fs::exists(profile_ / name) && fs::exists(profile_ / (std::string(name) + ".bak"))) {
            ++betweenRenames_;
        }
    }
}

void CrashTest::Fail(int index, const std::string& what) {
    ++failures_;
    std::cerr << "trial " << index + 1 << ": " << what << '\n';
}

void CrashTest::CheckFolderIsTidy() {
    // One more run that reads back and ends by itself: it clears what the last kill left.
    const GameRun run = Play(profile_, std::nullopt);
    if (run.exitCode != 0 || run.snapshots.empty()) {
        Fail(options_.trials, "the last run ended with exit code " + std::to_string(run.exitCode));
        return;
    }
    CheckReadBack(options_.trials, run.snapshots.front());
    for (const auto& entry : fs::directory_iterator(profile_)) {
        const std::string name = entry.path().filename().string();
        if (Contains(name, ".tmp") || Contains(name, ".bad-")) {
            Fail(options_.trials, "the player's folder still holds " + name);
        }
    }
}

void CrashTest::PrintFigures(double seconds) const {
    std::cout << "crashtest: " << options_.trials << " trials in " << seconds << " s (a whole run takes "
              << static_cast<double>(referenceDuration_.count()) / 1e6 << " s): " << killed_ << " killed, "
              << endedByThemselves_ << " ended by themselves; " << temporaryLeft_
              << " kills left a save's temporary file, " << betweenRenames_
              << " came between a save's two renames, " << readBackup_ << " read-backs took the backup; "
              << failures_ << " failures\n";
}

}  // namespace crashtest
