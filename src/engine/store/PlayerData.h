#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/FileOps.h"
#include "engine/store/PlayerDataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"

namespace engine {

class Log;

// The player's folder with the two stores in it. The stores are declared after the folder and the file
// operations so that they are closed (and their pending changes saved) before a temporary folder is removed.
class PlayerData {
  public:
    // The stores read and write through `ops`: the system's files unless the platform keeps them elsewhere
    // too (a browser copies them to its own storage after each save).
    PlayerData(PlayerDataFolder folder, Log& log, std::unique_ptr<FileOps> ops = nullptr);

    const std::filesystem::path& folder() const { return folder_.path(); }
    PreferenceStore& preferences() { return preferences_; }
    SaveStore& saves() { return saves_; }

    // Why the player's data cannot be saved at the moment ("the disk is full"), or nothing while it can.
    std::optional<std::string> saveError() const;
    // The reason of a save failure the player has not been told of yet: asked every frame, it gives the
    // reason once while saving keeps failing, and again when saving fails after it was seen to work.
    std::optional<std::string> TakeUntoldSaveError();
    // The warnings the stores gave as they loaded (a damaged file set aside, the backup taken instead).
    std::vector<std::string> loadProblems() const;

  private:
    PlayerDataFolder folder_;
    std::unique_ptr<FileOps> ops_;
    PreferenceStore preferences_;
    SaveStore saves_;
    bool toldSaveError_ = false;
};

}  // namespace engine
