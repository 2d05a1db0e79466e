#pragma once

#include "engine/store/PosixFileOps.h"

namespace engine {

// The stores' file operations in a browser: the files live in the page's memory, in a folder the page
// mirrors to the browser's own storage (IndexedDB). The step that makes a save durable on a disk, syncing
// the folder after the rename, here also hands the folder to the browser, so that a tab closed right after
// a save loses nothing.
class WebFileOps final : public PosixFileOps {
  public:
    std::error_code SyncFolder(const std::filesystem::path& folder) override;
};

}  // namespace engine
