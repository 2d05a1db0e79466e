#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/store/OutputFile.h"

namespace engine {

// The file operations the stores are built on; tests put a faulty one in their place.
class FileOps {
  public:
    virtual ~FileOps() = default;

    // Reads a whole file; no_such_file_or_directory when there is none.
    virtual std::error_code ReadAll(const std::filesystem::path& file, std::string& contents) = 0;
    // Creates a new file and opens it for writing; file_exists when the name is taken already.
    virtual std::error_code OpenForWriting(const std::filesystem::path& file,
                                           std::unique_ptr<OutputFile>& opened) = 0;
    // Moves a file over another one in the same folder in one step.
    virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Waits until the folder's list of names (after a rename) is on the disk.
    virtual std::error_code SyncFolder(const std::filesystem::path& folder) = 0;
    virtual std::error_code Remove(const std::filesystem::path& file) = 0;
    // The names of everything in the folder.
    virtual std::error_code ListFolder(const std::filesystem::path& folder,
                                       std::vector<std::string>& names) = 0;
    // Whether anything (file, folder, link) has this name.
    virtual bool Exists(const std::filesystem::path& file) = 0;
};

}  // namespace engine
