/*
 * Hands out the folder for the player's data and holds it while the object lives. At creates and
 * locks a folder, so that a second game is turned away; CreateTemporary makes one that is deleted
 * at the end; Borrow refers to an owner's folder with neither duty. Moving passes the duties on,
 * so that no two objects carry out the same one.
 */
#include "engine/store/PlayerDataFolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

PlayerDataFolder PlayerDataFolder::Resolve(const std::optional<std::filesystem::path>& profile,
                                           const PlatformFolder& platformFolder) {
    return profile ? At(*profile) : platformFolder();
}

PlayerDataFolder PlayerDataFolder::At(const std::filesystem::path& folder) {
    const auto fail = [&](const std::string& reason) {
        return std::runtime_error("Cannot keep the player's data in " + folder.string() + ": " + reason);
    };
    if (folder.empty()) {
        throw fail("no folder given");
    }
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error).lexically_normal();
    if (error) {
        throw fail(error.message());
    }
    // A trailing separator leaves an empty last name, so "/data/save/" becomes "/data/save". The
    // root "/" has no relative part and stays as it is.
    if (!absolute.has_filename() && absolute.has_relative_path()) {
        absolute = absolute.parent_path();
    }
    if (std::filesystem::exists(absolute, error) && !std::filesystem::is_directory(absolute, error)) {
        throw fail("it is a file, not a folder");
    }
    // A folder that exists already is not an error here.
    std::filesystem::create_directories(absolute, error);
    if (error) {
        throw fail(error.message());
    }
    // The folder itself is locked, not a file in it, so that a read-only folder can be locked too and a
    // second game leaves no trace in it.
    const int lock = ::open(absolute.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock == -1) {
        throw fail(std::error_code(errno, std::system_category()).message());
    }
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other game to end. The
    // lock lasts while the descriptor is open, so the system drops it even after a crash.
    if (::flock(lock, LOCK_EX | LOCK_NB) == -1) {
        // Kept before close, which may overwrite errno.
        const int cause = errno;
        ::close(lock);
        if (cause == EWOULDBLOCK) {
            throw FolderInUse("Another game is using the player's data in " + absolute.string() +
                              "; close it first, or give another folder with --profile DIR");
        }
        // A file system that cannot lock at all must not keep the player out of their own game.
        return PlayerDataFolder(absolute, false);
    }
    return PlayerDataFolder(absolute, false, lock);
}

// The borrowed object does not keep the folder in being: if the owner's is temporary, it is gone
// once the owner is destroyed.
PlayerDataFolder PlayerDataFolder::Borrow(const PlayerDataFolder& owner) {
    return PlayerDataFolder(owner.path_, false);
}

PlayerDataFolder PlayerDataFolder::CreateTemporary() {
    std::error_code error;
    const std::filesystem::path systemTemporary = std::filesystem::temp_directory_path(error);
    if (error) {
        throw std::runtime_error("Cannot find the system's temporary folder: " + error.message());
    }
    // mkdtemp replaces the six X's in place, so it needs a writable string, which afterwards holds
    // the real folder name.
    std::string pattern = (systemTemporary / "torte-player-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot create a temporary folder for the player's data in " +
                                 systemTemporary.string() + ": " +
                                 std::error_code(errno, std::system_category()).message());
    }
    return PlayerDataFolder(pattern, true);
}

// The source is left with no duties, so its destructor neither deletes the folder nor closes the
// lock now held here.
PlayerDataFolder::PlayerDataFolder(PlayerDataFolder&& other) noexcept
    : path_(std::move(other.path_)),
      temporary_(std::exchange(other.temporary_, false)),
      lock_(std::exchange(other.lock_, NO_LOCK)) {}

PlayerDataFolder& PlayerDataFolder::operator=(PlayerDataFolder&& other) noexcept {
    // Without this test, moving an object onto itself would delete its temporary folder and drop
    // its lock.
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        temporary_ = std::exchange(other.temporary_, false);
        lock_ = std::exchange(other.lock_, NO_LOCK);
    }
    return *this;
}

PlayerDataFolder::~PlayerDataFolder() {
    Release();
}

void PlayerDataFolder::Release() noexcept {
    if (temporary_) {
        // Release runs in the destructor and must not throw, so a folder that cannot be removed is
        // left behind silently.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    if (lock_ != NO_LOCK) {
        // Closing the folder drops the lock.
        ::close(std::exchange(lock_, NO_LOCK));
    }
}

}  // namespace engine
