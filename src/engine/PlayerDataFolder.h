#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

namespace engine {

// The folder that holds the player's stores. A temporary one (for headless runs) is removed again with the
// last object that owns it, so the stores in it must go first.
class PlayerDataFolder {
  public:
    // The folder the backend finds when no --profile folder is given.
    using PlatformFolder = std::function<PlayerDataFolder()>;

    // The --profile folder when there is one, else the platform's folder.
    static PlayerDataFolder Resolve(const std::optional<std::filesystem::path>& profile,
                                    const PlatformFolder& platformFolder);
    // This folder, made absolute and created when it does not exist yet. Throws std::runtime_error
    // when it cannot be used.
    static PlayerDataFolder At(const std::filesystem::path& folder);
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
    PlayerDataFolder(std::filesystem::path folder, bool temporary)
        : path_(std::move(folder)), temporary_(temporary) {}
    void RemoveIfTemporary() noexcept;

    std::filesystem::path path_;
    bool temporary_;
};

}  // namespace engine
