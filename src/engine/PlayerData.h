#pragma once

#include <filesystem>

#include "engine/PlayerDataFolder.h"
#include "engine/PreferenceStore.h"
#include "engine/SaveStore.h"

namespace engine {

class Log;

// The player's folder with the two stores in it. The stores are declared after the folder so that they are
// closed (and their pending changes saved) before a temporary folder is removed.
class PlayerData {
  public:
    PlayerData(PlayerDataFolder folder, Log& log)
        : folder_(std::move(folder)), preferences_(folder_.path(), log), saves_(folder_.path(), log) {}

    const std::filesystem::path& folder() const { return folder_.path(); }
    PreferenceStore& preferences() { return preferences_; }
    SaveStore& saves() { return saves_; }

  private:
    PlayerDataFolder folder_;
    PreferenceStore preferences_;
    SaveStore saves_;
};

}  // namespace engine
