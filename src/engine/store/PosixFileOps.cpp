/*
 * Turns the store's file requests into POSIX calls and reports failures as std::error_code, taken
 * from errno except when listing a folder. Opening a file for writing gives an output object
 * around a buffered stream. To get bytes to the disk its caller goes through Write, Flush, Sync
 * and Close in that order. A rename needs SyncFolder afterwards to last through a power cut.
 */
#include "engine/store/PosixFileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace engine {

namespace {

// Must run before another call that could change errno. An errno of 0 becomes EIO, so that a
// failed call cannot come out as an error code meaning success.
std::error_code LastError() {
    return {errno != 0 ? errno : EIO, std::system_category()};
}

// Retries a call that a signal interrupted.
template <typename Call>
auto RetryInterrupted(Call call) {
    auto result = call();
    // errno means something only after a result of -1, so the result is tested first.
    while (result == -1 && errno == EINTR) {
        result = call();
    }
    return result;
}

// Owns the stream from construction until Close or destruction. After Close the stream is gone and
// no other method may be called.
class PosixOutputFile final : public OutputFile {
  public:
    explicit PosixOutputFile(std::FILE* file) : file_(file) {}
    PosixOutputFile(const PosixOutputFile&) = delete;
    PosixOutputFile& operator=(const PosixOutputFile&) = delete;
    ~PosixOutputFile() override {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }

    std::error_code Write(std::string_view bytes, std::size_t& written) override {
        // The C standard does not require fwrite to set errno, so an old value is cleared first. A
        // short write without a reason then gives EIO.
        errno = 0;
        written = std::fwrite(bytes.data(), 1, bytes.size(), file_);
        return written < bytes.size() ? LastError() : std::error_code{};
    }

    std::error_code Flush() override { return std::fflush(file_) == 0 ? std::error_code{} : LastError(); }

    // fsync sees only what has left the stream's own buffer, so Flush has to come first.
    std::error_code Sync() override {
        const int descriptor = fileno(file_);
        return RetryInterrupted([&] { return ::fsync(descriptor); }) == 0 ? std::error_code{} : LastError();
    }

    std::error_code Close() override {
        std::FILE* file = file_;
        // fclose ends the stream even when it fails. Clearing the member first keeps the
        // destructor from closing it a second time.
        file_ = nullptr;
        return std::fclose(file) == 0 ? std::error_code{} : LastError();
    }

  private:
    std::FILE* file_;
};

}  // namespace

std::error_code PosixFileOps::ReadAll(const std::filesystem::path& file, std::string& contents) {
    const int descriptor = RetryInterrupted([&] { return ::open(file.c_str(), O_RDONLY | O_CLOEXEC); });
    if (descriptor == -1) {
        return LastError();
    }
    // The caller's string is left alone when the open fails. After a failed read it holds the part
    // read so far.
    contents.clear();
    std::array<char, 16384> buffer{};
    std::error_code error;
    for (;;) {
        const ssize_t count =
            RetryInterrupted([&] { return ::read(descriptor, buffer.data(), buffer.size()); });
        if (count == -1) {
            // Taken before the close below, which may change errno.
            error = LastError();
            break;
        }
        if (count == 0) {
            break;
        }
        contents.append(buffer.data(), static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return error;
}

std::error_code PosixFileOps::OpenForWriting(const std::filesystem::path& file,
                                             std::unique_ptr<OutputFile>& opened) {
    // O_EXCL makes the open fail with EEXIST when the name is taken, the answer on which StoreFile
    // tries its next name.
    const int descriptor = RetryInterrupted(
        [&] { return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR); });
    if (descriptor == -1) {
        return LastError();
    }
    std::FILE* stream = ::fdopen(descriptor, "wb");
    if (stream == nullptr) {
        // The error is kept before the cleanup can overwrite errno. The unlink takes away the
        // empty file that the open has just created.
        const std::error_code error = LastError();
        ::close(descriptor);
        ::unlink(file.c_str());
        return error;
    }
    opened = std::make_unique<PosixOutputFile>(stream);
    return {};
}

std::error_code PosixFileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastError();
}

std::error_code PosixFileOps::SyncFolder(const std::filesystem::path& folder) {
    const int descriptor =
        RetryInterrupted([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (descriptor == -1) {
        return LastError();
    }
    const int result = RetryInterrupted([&] { return ::fsync(descriptor); });
    const std::error_code error = result == 0 ? std::error_code{} : LastError();
    ::close(descriptor);
    return error;
}

std::error_code PosixFileOps::Remove(const std::filesystem::path& file) {
    return ::unlink(file.c_str()) == 0 ? std::error_code{} : LastError();
}

std::error_code PosixFileOps::ListFolder(const std::filesystem::path& folder,
                                         std::vector<std::string>& names) {
    names.clear();
    std::error_code error;
    // Both the constructor and increment report through error instead of throwing. After a failure
    // names may hold part of the list.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    return error;
}

bool PosixFileOps::Exists(const std::filesystem::path& file) {
    struct stat info {};
    // lstat does not follow links, so a link whose target is gone still counts as a taken name.
    return ::lstat(file.c_str(), &info) == 0;
}

}  // namespace engine
