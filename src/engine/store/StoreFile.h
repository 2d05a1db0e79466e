#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/store/FileOps.h"

namespace engine {

// One store's JSON file, saved so that a crash or a full disk at any moment leaves either the old or the
// new version: a save goes to a temporary file of its own in the same folder (NAME.tmp-<process>-<count>,
// created new, so that no two writers share one), is synced, the old file becomes NAME.bak and the new one
// takes its name. Loading falls back to NAME.bak; a file that fails to load is kept aside as
// NAME.bad-<unix time> for a look later, never overwritten and never read again. Temporary files that a
// killed game left behind are removed on loading.
class StoreFile {
  public:
    // Checks a loaded document and takes it when it is good; gives back what is wrong, or "" when taken.
    using Reader = std::function<std::string(const nlohmann::json& document)>;

    StoreFile(std::filesystem::path file, Log& log);
    StoreFile(std::filesystem::path file, Log& log, FileOps& ops);
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Hands the file, else its backup, to read. Nothing is handed over on a first run or when both fail
    // (then a warning is logged and the caller keeps its defaults).
    void Load(const Reader& read);
    // Writes the document; false (and a warning in the log) when it could not be saved for sure.
    bool Save(const nlohmann::json& document);
    // Saves as Save does, then drops the backup, so that what was wiped cannot come back from it.
    bool SaveWithoutBackup(const nlohmann::json& document);

    const std::filesystem::path& path() const { return file_; }
    // Why the last save failed, for the player ("the disk is full"); nothing once a save has worked.
    const std::optional<std::string>& saveError() const { return saveError_; }
    // What the warning logged on loading said (a damaged file, the backup taken instead), or "".
    const std::string& loadProblem() const { return loadProblem_; }

  private:
    struct Attempt;

    Attempt TryLoad(const std::filesystem::path& file, const Reader& read);
    std::string KeepAside(const std::filesystem::path& file, const char* what);
    void RemoveLeftoverTemporaries();
    bool WriteTemporary(const std::string& bytes);
    std::error_code CreateTemporary(std::unique_ptr<OutputFile>& output);
    bool SyncFolder();
    void WarnSaveFailed(const std::string& step, std::error_code error);
    void Saved();

    std::filesystem::path file_;
    std::filesystem::path backup_;
    // The temporary file of the save under way.
    std::filesystem::path temporary_;
    int temporaries_ = 0;
    Log& log_;
    std::unique_ptr<FileOps> ownedOps_;
    FileOps& ops_;
    // False while the file in place is one that failed to load: it must not become the backup.
    bool currentIsGood_ = true;
    std::optional<std::string> saveError_;
    std::string loadProblem_;
};

}  // namespace engine
