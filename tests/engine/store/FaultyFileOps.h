#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/store/FileOps.h"
#include "engine/store/PosixFileOps.h"

namespace engine::testing {

enum class FileStep { Open, Write, Flush, Sync, Close, Rename, SyncFolder, Remove };

// The real file operations, with failures put in on request: a step that fails, a disk that fills up in the
// middle of a write, or a game killed at some point of a save, after which nothing more reaches the disk.
class FaultyFileOps final : public FileOps {
  public:
    // The given occurrence (counted from 0) of the step fails and does nothing; later ones work again.
    void FailAt(FileStep step, int occurrence = 0) { failure_ = {step, occurrence}; }
    // The next write puts out half its bytes and reports that without an error; the write after it fails
    // because the disk is full.
    void ShortWriteThenFail() { writeMode_ = WriteMode::ShortThenFail; }
    // Every write puts out only half of what it is given, without an error.
    void ShortWrites() { writeMode_ = WriteMode::AlwaysShort; }
    // From the given changing operation on (counted from 0) nothing reaches the disk: the game was killed
    // there. A write cut off puts out half its bytes first.
    void KillAt(int operation) { killAt_ = operation; }
    // How many changing operations (everything but reads) have been asked for.
    int operations() const { return operations_; }

    std::error_code ReadAll(const std::filesystem::path& file, std::string& contents) override;
    std::error_code OpenForWriting(const std::filesystem::path& file,
                                   std::unique_ptr<OutputFile>& opened) override;
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::error_code SyncFolder(const std::filesystem::path& folder) override;
    std::error_code Remove(const std::filesystem::path& file) override;
    std::error_code ListFolder(const std::filesystem::path& folder, std::vector<std::string>& names) override;
    bool Exists(const std::filesystem::path& file) override;

  private:
    class Output;
    enum class Fault { None, Fails, KilledHere, Dead };
    enum class WriteMode { Normal, ShortThenFail, FailNext, AlwaysShort };

    // Counts a changing operation and says what becomes of it.
    Fault Check(FileStep step);
    // How much of a write of `size` bytes goes out, and the error it then reports.
    std::error_code Allow(std::size_t size, std::size_t& allowed);

    PosixFileOps real_;
    std::optional<std::pair<FileStep, int>> failure_;
    std::map<FileStep, int> seen_;
    std::optional<int> killAt_;
    int operations_ = 0;
    WriteMode writeMode_ = WriteMode::Normal;
};

}  // namespace engine::testing
