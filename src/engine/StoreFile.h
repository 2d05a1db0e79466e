#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/FileOps.h"
#include "engine/Log.h"

namespace engine {

// One store's JSON file, saved so that a crash or a full disk at any moment leaves either the old or the
// new version: a save goes to NAME.tmp in the same folder, is synced, the old file becomes NAME.bak and the
// new one takes its name. Loading falls back to NAME.bak; a file that fails to load is kept aside as
// NAME.bad-<unix time> for a look later, never overwritten and never read again.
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

  private:
    struct Attempt;

    Attempt TryLoad(const std::filesystem::path& file, const Reader& read);
    std::string KeepAside(const std::filesystem::path& file, const char* what);
    bool WriteTemporary(const std::string& bytes);
    bool SyncFolder();
    void WarnSaveFailed(const std::string& step, std::error_code error);

    std::filesystem::path file_;
    std::filesystem::path backup_;
    std::filesystem::path temporary_;
    Log& log_;
    std::unique_ptr<FileOps> ownedOps_;
    FileOps& ops_;
    // False while the file in place is one that failed to load: it must not become the backup.
    bool currentIsGood_ = true;
};

}  // namespace engine
