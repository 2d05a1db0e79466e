#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "support/TempFolder.h"

namespace engine::testing {

// A small memory-backed file system on a fresh folder, for one test: it can be filled up or made read-only,
// which binds every user, root too (root ignores file permissions). It is unmounted when it goes, even when
// the test failed, and detached at once so that an open file cannot keep it.
class TmpfsMount {
  public:
    // The mount, or nothing with the reason in `whyNot` (mounting needs root or a user namespace).
    static std::unique_ptr<TmpfsMount> Try(const std::string& options, std::string& whyNot) {
        auto mount = std::unique_ptr<TmpfsMount>(new TmpfsMount());
        if (::mount("tmpfs", mount->path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
            whyNot = "cannot mount a tmpfs on " + mount->path().string() + " (" + std::strerror(errno) +
                     "); this test needs root or CAP_SYS_ADMIN";
            return nullptr;
        }
        mount->mounted_ = true;
        return mount;
    }

    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;
    ~TmpfsMount() {
        if (mounted_) {
            ::umount2(path().c_str(), MNT_DETACH);
        }
    }

    const std::filesystem::path& path() const { return folder_.path(); }

    // Takes every free block with a filler file.
    void Fill() const {
        std::ofstream filler(path() / FILLER, std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    void Free() const { std::filesystem::remove(path() / FILLER); }

    // False with errno set when the remount fails.
    bool SetReadOnly(bool readOnly) const {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount(nullptr, path().c_str(), nullptr, flags, nullptr) == 0;
    }

    static constexpr char FILLER[] = "filler";

  private:
    TmpfsMount() = default;

    TempFolder folder_;
    bool mounted_ = false;
};

}  // namespace engine::testing
