/*
 * Loads and replaces one JSON file so that a whole version can be found after an interruption.
 * Load clears old temporaries, tries the file and then its backup, and sets damaged ones aside.
 * Save writes and syncs a temporary, moves the current file to the backup name, moves the
 * temporary into place and syncs the folder. The two sides share currentIsGood_, by which a
 * damaged file that could not be set aside is kept from replacing the backup. Load belongs before
 * the first Save.
 */
#include "engine/store/StoreFile.h"

#include <algorithm>
#include <string_view>

#include <unistd.h>

#include <vector>

#include "engine/base/JsonInput.h"
#include "engine/store/PosixFileOps.h"
#include "engine/store/SaveFailure.h"

namespace engine {

namespace {

// Missing is kept apart from Bad because two missing files are an ordinary first run, while a bad
// one is reported and set aside.
enum class Outcome { Missing, Bad, Taken };

constexpr char TEMPORARY_SUFFIX[] = ".tmp";
// A name already taken means another writer's file; the next count is tried, this many times at most.
constexpr int MAX_TEMPORARY_ATTEMPTS = 100;

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    // Path += adds text without a separator, so save.json becomes save.json.bak; /= would make it
    // a folder.
    result += suffix;
    return result;
}

}  // namespace

// The problem text is filled only for a Bad outcome.
struct StoreFile::Attempt {
    Outcome outcome;
    std::string problem;
};

// The order of the members in the class matters here: backup_ is built from file_, and ops_ refers
// to the object in ownedOps_, so each source must be declared first.
StoreFile::StoreFile(std::filesystem::path file, Log& log)
    : file_(std::move(file)),
      backup_(WithSuffix(file_, ".bak")),
      log_(log),
      ownedOps_(std::make_unique<PosixFileOps>()),
      ops_(*ownedOps_) {}

StoreFile::StoreFile(std::filesystem::path file, Log& log, FileOps& ops)
    : file_(std::move(file)), backup_(WithSuffix(file_, ".bak")), log_(log), ops_(ops) {}

void StoreFile::Load(const Reader& read) {
    // The match ignores the process number, so save.json.tmp-412-0 goes whoever wrote it. No other
    // writer may be saving to this file meanwhile.
    RemoveLeftoverTemporaries();
    const Attempt current = TryLoad(file_, read);
    if (current.outcome == Outcome::Taken) {
        return;
    }
    const Attempt backup = TryLoad(backup_, read);
    if (current.outcome == Outcome::Missing && backup.outcome == Outcome::Missing) {
        return;
    }

    const std::string backupName = backup_.filename().string();
    std::string message = file_.string();
    message += current.outcome == Outcome::Missing ? " is missing"
                                                   : " could not be loaded (" + current.problem + ")";
    switch (backup.outcome) {
        case Outcome::Taken:
            message += "; loaded " + backupName + " instead";
            break;
        case Outcome::Missing:
            message += "; there is no " + backupName + ", starting from defaults";
            break;
        case Outcome::Bad:
            message += "; " + backupName + " could not be loaded" +
                       (current.outcome == Outcome::Bad ? " either (" : " (") + backup.problem +
                       "), starting from defaults";
            break;
    }
    // Once a damaged file is moved away its name is free. The next Save then finds nothing to move
    // to the backup name, and a good backup stays until the save after that.
    if (current.outcome == Outcome::Bad) {
        message += KeepAside(file_, "file");
    }
    if (backup.outcome == Outcome::Bad) {
        message += KeepAside(backup_, "backup");
    }
    loadProblem_ = message;
    log_.Warning(message);
}

void StoreFile::RemoveLeftoverTemporaries() {
    // A bare file name has an empty parent path, which stands for the current folder.
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
    const std::string prefix = file_.filename().string() + TEMPORARY_SUFFIX;
    std::vector<std::string> names;
    if (ops_.ListFolder(folder, names)) {
        return;
    }
    for (const std::string& name : names) {
        // The fixed NAME.tmp of older versions of the game goes too.
        if (name.starts_with(prefix)) {
            ops_.Remove(folder / name);
        }
    }
}

StoreFile::Attempt StoreFile::TryLoad(const std::filesystem::path& file, const Reader& read) {
    std::string contents;
    if (const std::error_code error = ops_.ReadAll(file, contents)) {
        if (error == std::errc::no_such_file_or_directory) {
            return {Outcome::Missing, {}};
        }
        return {Outcome::Bad, "cannot read it: " + error.message()};
    }
    nlohmann::json document;
    try {
        document = ParseJsonText(contents, DATA_FILE_LIMITS);
    } catch (const JsonInputError& error) {
        return {Outcome::Bad, std::string("not valid JSON: ") + error.what()};
    }
    // The reader both checks and takes the document, so an empty answer means the values are
    // already with the caller.
    std::string problem = read(document);
    if (!problem.empty()) {
        return {Outcome::Bad, std::move(problem)};
    }
    return {Outcome::Taken, {}};
}

std::string StoreFile::KeepAside(const std::filesystem::path& file, const char* what) {
    // Numbered rather than dated, the first number free: the same damaged files are set aside under the same
    // names whenever the game meets them, so a run on them repeats.
    std::filesystem::path kept;
    // The empty test forces a first pass. With .bad-1 and .bad-2 present, the loop stops at
    // .bad-3.
    for (int copy = 1; kept.empty() || ops_.Exists(kept); ++copy) {
        kept = WithSuffix(file, ".bad-" + std::to_string(copy));
    }
    if (const std::error_code error = ops_.Rename(file, kept)) {
        if (file == file_) {
            // The damaged file is still in place, so Save must replace it directly and leave the
            // backup as it is.
            currentIsGood_ = false;
        }
        return std::string("; could not keep the damaged ") + what + " aside (" + error.message() + ")";
    }
    return std::string("; kept the damaged ") + what + " as " + kept.filename().string();
}

bool StoreFile::Save(const nlohmann::json& document) {
    // Strings that are not valid UTF-8 get U+FFFD in place of the broken bytes instead of failing the save.
    const std::string bytes = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // The new version is complete and synced before either rename touches the old one.
    if (!WriteTemporary(bytes)) {
        return false;
    }
    if (currentIsGood_) {
        const std::error_code error = ops_.Rename(file_, backup_);
        // A missing current file is normal on the first save. If the process ends between the two
        // renames, only the backup name exists and Load reads that.
        if (error && error != std::errc::no_such_file_or_directory) {
            ops_.Remove(temporary_);
            WarnSaveFailed("keeping the previous version as " + backup_.filename().string(), error);
            return false;
        }
    }
    if (const std::error_code error = ops_.Rename(temporary_, file_)) {
        ops_.Remove(temporary_);
        WarnSaveFailed("moving " + temporary_.filename().string() + " in place", error);
        return false;
    }
    // Set before the folder sync, because the file in place is the new one even if that sync
    // fails.
    currentIsGood_ = true;
    if (!SyncFolder()) {
        return false;
    }
    Saved();
    return true;
}

bool StoreFile::SaveWithoutBackup(const nlohmann::json& document) {
    if (!Save(document)) {
        return false;
    }
    // The backup goes only after the new file is in place and synced, so a whole version exists
    // throughout.
    const std::error_code error = ops_.Remove(backup_);
    if (error && error != std::errc::no_such_file_or_directory) {
        WarnSaveFailed("removing the previous version " + backup_.filename().string(), error);
        return false;
    }
    if (!SyncFolder()) {
        return false;
    }
    Saved();
    return true;
}

bool StoreFile::SyncFolder() {
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
    if (const std::error_code error = ops_.SyncFolder(folder)) {
        WarnSaveFailed("syncing the folder", error);
        return false;
    }
    return true;
}

std::error_code StoreFile::CreateTemporary(std::unique_ptr<OutputFile>& output) {
    const std::string stem = file_.string() + TEMPORARY_SUFFIX + "-" + std::to_string(::getpid()) + "-";
    std::error_code error;
    for (int attempt = 0; attempt < MAX_TEMPORARY_ATTEMPTS; ++attempt) {
        // The count rises with each attempt and is not reset between saves: after
        // save.json.tmp-412-0 comes save.json.tmp-412-1.
        temporary_ = stem + std::to_string(temporaries_++);
        error = ops_.OpenForWriting(temporary_, output);
        // Success leaves the loop here too, as does an error other than a taken name. When all
        // attempts meet taken names, file_exists is returned.
        if (error != std::errc::file_exists) {
            return error;
        }
    }
    return error;
}

bool StoreFile::WriteTemporary(const std::string& bytes) {
    std::unique_ptr<OutputFile> output;
    if (const std::error_code error = CreateTemporary(output)) {
        WarnSaveFailed("creating " + temporary_.filename().string(), error);
        return false;
    }
    const std::string name = temporary_.filename().string();
    std::string step = "writing " + name;
    std::error_code error;
    for (std::string_view rest = bytes; !rest.empty() && !error;) {
        std::size_t written = 0;
        error = output->Write(rest, written);
        // A write that reports success but takes no bytes would repeat this loop forever, so it
        // counts as an error.
        if (!error && written == 0) {
            error = std::make_error_code(std::errc::io_error);
        }
        // A partial write goes on with the rest: 4 of 10 bytes written leaves 6. The min keeps
        // remove_prefix within its precondition.
        rest.remove_prefix(std::min(written, rest.size()));
    }
    if (!error) {
        step = "flushing " + name;
        error = output->Flush();
    }
    if (!error) {
        step = "syncing " + name;
        error = output->Sync();
    }
    if (!error) {
        step = "closing " + name;
        error = output->Close();
    }
    if (error) {
        // Closes the stream, if it is still open, before its file is removed.
        output.reset();
        ops_.Remove(temporary_);
        WarnSaveFailed(step, error);
        return false;
    }
    return true;
}

void StoreFile::WarnSaveFailed(const std::string& step, std::error_code error) {
    // The log gets the failed step and the system's message, while saveError_ gets the wording for
    // the player.
    log_.Warning("Could not save " + file_.string() + ": " + step + " failed (" + error.message() + ")");
    saveError_ = SaveFailureReason(error);
}

void StoreFile::Saved() {
    saveError_.reset();
}

}  // namespace engine
