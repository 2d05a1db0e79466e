/*
 * Wraps real file operations and makes chosen ones fail, to imitate I/O errors, a full disk or a
 * process killed midway. Check numbers each step that changes or opens files and decides its fate,
 * while Allow limits how many bytes a write may pass on. Files opened here are wrapped in Output,
 * which reports back to the same counters, so one sequence runs across files and folders.
 */
#include "engine/store/FaultyFileOps.h"

#include <algorithm>

namespace engine::testing {

namespace {

std::error_code InjectedError() {
    return std::make_error_code(std::errc::io_error);
}

}  // namespace

class FaultyFileOps::Output final : public OutputFile {
  public:
    Output(std::unique_ptr<OutputFile> real, FaultyFileOps& ops) : real_(std::move(real)), ops_(ops) {}

    std::error_code Write(std::string_view bytes, std::size_t& written) override {
        // Cleared first, so an injected failure reports no bytes unless the kill case below stores
        // some.
        written = 0;
        switch (ops_.Check(FileStep::Write)) {
            case Fault::None:
                break;
            case Fault::KilledHere:
                // A kill during a write leaves a torn file: of 10 bytes, the first 5 are passed on
                // and flushed, yet the caller gets an error.
                real_->Write(bytes.substr(0, bytes.size() / 2), written);
                real_->Flush();
                return InjectedError();
            case Fault::Fails:
            case Fault::Dead:
                return InjectedError();
        }
        std::size_t allowed = 0;
        const std::error_code error = ops_.Allow(bytes.size(), allowed);
        if (allowed > 0) {
            // An error from the real file takes precedence over the one chosen by Allow.
            if (const std::error_code realError = real_->Write(bytes.substr(0, allowed), written)) {
                return realError;
            }
        }
        return error;
    }

    std::error_code Flush() override {
        return Step(FileStep::Flush, [&] { return real_->Flush(); });
    }
    std::error_code Sync() override {
        return Step(FileStep::Sync, [&] { return real_->Sync(); });
    }
    std::error_code Close() override {
        return Step(FileStep::Close, [&] { return real_->Close(); });
    }

  private:
    template <typename Call>
    std::error_code Step(FileStep step, Call call) {
        // Unlike a write, these steps have no halfway state, so a kill here simply skips the real
        // call.
        return ops_.Check(step) == Fault::None ? call() : InjectedError();
    }

    std::unique_ptr<OutputFile> real_;
    // Held by reference, so the FaultyFileOps must outlive the files it opened.
    FaultyFileOps& ops_;
};

FaultyFileOps::Fault FaultyFileOps::Check(FileStep step) {
    // Operations count from zero over all step kinds. With killAt_ at 3, the fourth is KilledHere
    // and later ones are Dead.
    const int operation = operations_++;
    if (killAt_ && operation >= *killAt_) {
        return operation == *killAt_ ? Fault::KilledHere : Fault::Dead;
    }
    // Occurrences count per step kind, also from zero, so a failure_ of Write and 1 hits the
    // second write alone.
    const int occurrence = seen_[step]++;
    return failure_ && failure_->first == step && failure_->second == occurrence ? Fault::Fails : Fault::None;
}

std::error_code FaultyFileOps::Allow(std::size_t size, std::size_t& allowed) {
    // At least one byte is allowed, so a caller that retries short writes still advances: 5 gives
    // 2, and 1 gives 1.
    const std::size_t half = std::max<std::size_t>(1, size / 2);
    switch (writeMode_) {
        case WriteMode::Normal:
            allowed = size;
            return {};
        case WriteMode::ShortThenFail:
            // The modes form a chain: a 10-byte write passes 5 bytes without error, the next write
            // fails with a full disk, and writes after that are normal again.
            writeMode_ = WriteMode::FailNext;
            allowed = half;
            return {};
        case WriteMode::FailNext:
            writeMode_ = WriteMode::Normal;
            allowed = 0;
            return std::make_error_code(std::errc::no_space_on_device);
        case WriteMode::AlwaysShort:
            allowed = half;
            return {};
    }
    return {};
}

std::error_code FaultyFileOps::ReadAll(const std::filesystem::path& file, std::string& contents) {
    // Reading, listing and existence tests skip Check, so they neither fail by injection nor shift
    // the operation numbers.
    return real_.ReadAll(file, contents);
}

std::error_code FaultyFileOps::OpenForWriting(const std::filesystem::path& file,
                                              std::unique_ptr<OutputFile>& opened) {
    if (Check(FileStep::Open) != Fault::None) {
        return InjectedError();
    }
    std::unique_ptr<OutputFile> real;
    if (const std::error_code error = real_.OpenForWriting(file, real)) {
        return error;
    }
    // The caller's pointer is set just on success; both error paths above leave it as it was.
    opened = std::make_unique<Output>(std::move(real), *this);
    return {};
}

std::error_code FaultyFileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return Check(FileStep::Rename) == Fault::None ? real_.Rename(from, to) : InjectedError();
}

std::error_code FaultyFileOps::SyncFolder(const std::filesystem::path& folder) {
    return Check(FileStep::SyncFolder) == Fault::None ? real_.SyncFolder(folder) : InjectedError();
}

std::error_code FaultyFileOps::Remove(const std::filesystem::path& file) {
    return Check(FileStep::Remove) == Fault::None ? real_.Remove(file) : InjectedError();
}

std::error_code FaultyFileOps::ListFolder(const std::filesystem::path& folder,
                                          std::vector<std::string>& names) {
    return real_.ListFolder(folder, names);
}

bool FaultyFileOps::Exists(const std::filesystem::path& file) {
    return real_.Exists(file);
}

}  // namespace engine::testing
