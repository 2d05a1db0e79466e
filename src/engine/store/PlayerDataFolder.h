#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {

// The folder that holds the player's stores. A temporary one (for headless runs) is removed again with the
// last object that owns it, so the stores in it must go first. A game's folder is locked while it is open
// (an advisory lock that the system drops when the process ends, however it ends), so that two games never
// write to one folder.
class PlayerDataFolder {
  public:
    // The folder the backend finds when no --profile folder is given.
    using PlatformFolder = std::function<PlayerDataFolder()>;

    // The --profile folder when there is one, else the platform's folder.
    static PlayerDataFolder Resolve(const std::optional<std::filesystem::path>& profile,
                                    const PlatformFolder& platformFolder);
    // This folder, made absolute, created when it does not exist yet, and locked. Throws FolderInUse when
    // another game has it open, std::runtime_error when it cannot be used.
    static PlayerDataFolder At(const std::filesystem::path& folder);
    // The same folder for one more user inside this process, which holds its lock already through `owner`;
    // it must not outlive `owner`.
    static PlayerDataFolder Borrow(const PlayerDataFolder& owner);
    // A fresh, empty folder in the system's temporary folder.
    static PlayerDataFolder CreateTemporary();

    PlayerDataFolder(PlayerDataFolder&& other) noexcept;
    PlayerDataFolder& operator=(PlayerDataFolder&& other) noexcept;
    PlayerDataFolder(const PlayerDataFolder&) = delete;
    PlayerDataFolder& operator=(const PlayerDataFolder&) = delete;
    ~PlayerDataFolder();

    const std::filesystem::path& path() const { return path_; }
    bool temporary() const { return temporary_; }

  private:
    PlayerDataFolder(std::filesystem::path folder, bool temporary, int lock = NO_LOCK)
        : path_(std::move(folder)), temporary_(temporary), lock_(lock) {}
    void Release() noexcept;

    static constexpr int NO_LOCK = -1;

    std::filesystem::path path_;
    bool temporary_;
    // The open folder that holds the lock, or NO_LOCK.
    int lock_;
};

// Another game has the player's folder open.
class FolderInUse : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
