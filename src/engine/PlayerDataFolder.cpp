/*
 * Picks, prepares and owns the folder for the player's data. A given folder is normalised and
 * created if absent, while a temporary one is made fresh and deleted with its contents by its last
 * owner. The temporary flag carries that duty and moves with the object, so one object at a time
 * holds it.
 */
#include "engine/PlayerDataFolder.h"

#include <stdlib.h>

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
    // A trailing slash leaves an empty last part: "/data/p/" becomes "/data/p". The root "/" has
    // no relative part and stays as it is.
    if (!absolute.has_filename() && absolute.has_relative_path()) {
        absolute = absolute.parent_path();
    }
    if (std::filesystem::exists(absolute, error) && !std::filesystem::is_directory(absolute, error)) {
        throw fail("it is a file, not a folder");
    }
    std::filesystem::create_directories(absolute, error);
    if (error) {
        throw fail(error.message());
    }
    return PlayerDataFolder(absolute, false);
}

PlayerDataFolder PlayerDataFolder::CreateTemporary() {
    std::error_code error;
    const std::filesystem::path systemTemporary = std::filesystem::temp_directory_path(error);
    if (error) {
        throw std::runtime_error("Cannot find the system's temporary folder: " + error.message());
    }
    // mkdtemp replaces the six X's in place, so afterwards this string holds the real path.
    std::string pattern = (systemTemporary / "torte-player-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot create a temporary folder for the player's data in " +
                                 systemTemporary.string() + ": " +
                                 std::error_code(errno, std::system_category()).message());
    }
    return PlayerDataFolder(pattern, true);
}

// Clearing the source's flag keeps its destructor from deleting the folder that now belongs here.
PlayerDataFolder::PlayerDataFolder(PlayerDataFolder&& other) noexcept
    : path_(std::move(other.path_)), temporary_(std::exchange(other.temporary_, false)) {}

PlayerDataFolder& PlayerDataFolder::operator=(PlayerDataFolder&& other) noexcept {
    if (this != &other) {
        // The folder held so far goes first, since its path is about to be overwritten.
        RemoveIfTemporary();
        path_ = std::move(other.path_);
        temporary_ = std::exchange(other.temporary_, false);
    }
    return *this;
}

PlayerDataFolder::~PlayerDataFolder() {
    RemoveIfTemporary();
}

void PlayerDataFolder::RemoveIfTemporary() noexcept {
    if (temporary_) {
        // Errors are dropped because this runs in the destructor and must not throw.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

}  // namespace engine
