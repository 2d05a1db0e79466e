/*
 * Implements the store's file operations over one map from path to contents, so each operation is
 * a lookup or an edit of that map. Opening a new file adds its entry at once, and the writer
 * handed out appends straight into that entry. What is written can thus be read back without a
 * flush or a close. Failures come back as standard error codes, as a disk's would.
 */
#include "MemoryFileOps.h"

#include <string_view>

#include "engine/store/OutputFile.h"

namespace fuzzing {
namespace {

class MemoryOutputFile final : public engine::OutputFile {
  public:
    explicit MemoryOutputFile(std::string& contents) : contents_(contents) {}

    std::error_code Write(std::string_view bytes, std::size_t& written) override {
        contents_.append(bytes);
        written = bytes.size();
        return {};
    }
    std::error_code Flush() override { return {}; }
    std::error_code Sync() override { return {}; }
    std::error_code Close() override { return {}; }

  private:
    // Refers to the map's own string, so the entry must stay in the map for as long as this writer
    // is written to.
    std::string& contents_;
};

std::error_code Missing() {
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

}  // namespace

std::error_code MemoryFileOps::ReadAll(const std::filesystem::path& file, std::string& contents) {
    const auto found = files_.find(file);
    if (found == files_.end()) {
        return Missing();
    }
    contents = found->second;
    return {};
}

std::error_code MemoryFileOps::OpenForWriting(const std::filesystem::path& file,
                                              std::unique_ptr<engine::OutputFile>& opened) {
    // Only new files, as on a disk: a store picks another temporary name when this one is taken.
    if (files_.contains(file)) {
        return std::make_error_code(std::errc::file_exists);
    }
    // Adding other files later leaves this reference good, since a std::map never moves its
    // elements; renaming or removing this file ends it.
    std::string& contents = files_[file];
    contents.clear();
    opened = std::make_unique<MemoryOutputFile>(contents);
    return {};
}

std::error_code MemoryFileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto found = files_.find(from);
    if (found == files_.end()) {
        return Missing();
    }
    // Taken out before the erase, which destroys the entry and its string.
    std::string contents = std::move(found->second);
    files_.erase(found);
    // Replaces whatever stood under the new name.
    files_[to] = std::move(contents);
    return {};
}

std::error_code MemoryFileOps::Remove(const std::filesystem::path& file) {
    return files_.erase(file) == 1 ? std::error_code{} : Missing();
}

std::error_code MemoryFileOps::ListFolder(const std::filesystem::path& folder,
                                          std::vector<std::string>& names) {
    names.clear();
    for (const auto& [file, contents] : files_) {
        // Direct children only: for /profile, /profile/a.json is listed and /profile/old/a.json is
        // not. A folder holding no files gives an empty list, not an error.
        if (file.parent_path() == folder) {
            names.push_back(file.filename().string());
        }
    }
    return {};
}

}  // namespace fuzzing
