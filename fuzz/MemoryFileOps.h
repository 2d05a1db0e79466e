/*
 * Declares a file system whose whole state is one map, filled beforehand by the caller or through
 * the writers it opens. Folders exist only as the parents of stored paths, so none has to be made
 * before a file is put in it.
 */
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/store/FileOps.h"

namespace fuzzing {

// Files kept in memory, so that a store can load and save thousands of inputs a second without a disk.
class MemoryFileOps final : public engine::FileOps {
  public:
    // Replaces a file already there, unlike OpenForWriting, which refuses one.
    void Put(const std::filesystem::path& file, std::string contents) { files_[file] = std::move(contents); }
    void Clear() { files_.clear(); }

    std::error_code ReadAll(const std::filesystem::path& file, std::string& contents) override;
    std::error_code OpenForWriting(const std::filesystem::path& file,
                                   std::unique_ptr<engine::OutputFile>& opened) override;
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::error_code SyncFolder(const std::filesystem::path&) override { return {}; }
    std::error_code Remove(const std::filesystem::path& file) override;
    std::error_code ListFolder(const std::filesystem::path& folder, std::vector<std::string>& names) override;
    bool Exists(const std::filesystem::path& file) override { return files_.contains(file); }

  private:
    // Paths are compared as spelled, not resolved: /profile/a and /profile/./a are two files.
    std::map<std::filesystem::path, std::string> files_;
};

}  // namespace fuzzing
