#pragma once

#include "engine/store/FileOps.h"
#include "engine/store/PosixFileOps.h"

namespace engine {

// The stores' file operations in a browser: the files live in the page's memory, in a folder the page
// mirrors to the browser's own storage (IndexedDB). The step that makes a save durable on a disk, syncing
// the folder after the rename, here also hands the folder to the browser, so that a tab closed right after
// a save loses nothing.
class WebFileOps final : public FileOps {
  public:
    std::error_code ReadAll(const std::filesystem::path& file, std::string& contents) override;
    std::error_code OpenForWriting(const std::filesystem::path& file,
                                   std::unique_ptr<OutputFile>& opened) override;
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::error_code SyncFolder(const std::filesystem::path& folder) override;
    std::error_code Remove(const std::filesystem::path& file) override;
    std::error_code ListFolder(const std::filesystem::path& folder, std::vector<std::string>& names) override;
    bool Exists(const std::filesystem::path& file) override;

  private:
    PosixFileOps files_;
};

}  // namespace engine
