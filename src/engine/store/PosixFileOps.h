#pragma once

#include "engine/store/FileOps.h"

namespace engine {

// The file operations of the system, through the POSIX calls. A platform whose files need one step more (the
// browser's) derives from it and changes only that step.
class PosixFileOps : public FileOps {
  public:
    std::error_code ReadAll(const std::filesystem::path& file, std::string& contents) override;
    std::error_code OpenForWriting(const std::filesystem::path& file,
                                   std::unique_ptr<OutputFile>& opened) override;
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::error_code SyncFolder(const std::filesystem::path& folder) override;
    std::error_code Remove(const std::filesystem::path& file) override;
    std::error_code ListFolder(const std::filesystem::path& folder, std::vector<std::string>& names) override;
    bool Exists(const std::filesystem::path& file) override;
};

}  // namespace engine
