#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/store/FileOps.h"
#include "engine/store/KeyedValues.h"
#include "engine/store/StoreFile.h"

namespace engine {

// The player's progress (level reached, coins, tutorials seen): booleans and integers by key, kept in
// save.json in the player's data folder. Every change is saved at once, so a game killed right after it
// keeps it. A key holds one type at a time; reading it as another type gives the fallback.
class SaveStore {
  public:
    static constexpr char FILE_NAME[] = "save.json";

    SaveStore(const std::filesystem::path& folder, Log& log);
    SaveStore(const std::filesystem::path& folder, Log& log, FileOps& ops);
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;
    // Tries once more to save a change whose save failed.
    ~SaveStore();

    bool GetBool(std::string_view key, bool fallback) const;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
    bool HasKey(std::string_view key) const;

    // The changes below return false when the store could not be saved (a warning is logged). The change is
    // kept in memory all the same and goes to disk with the next save that succeeds.
    bool SetBool(std::string_view key, bool value);
    bool SetInt(std::string_view key, std::int32_t value);
    bool DeleteKey(std::string_view key);
    // Wipes the store and its backup.
    bool DeleteAll();

    // The file the store is kept in, and how its loading and its last save went.
    const StoreFile& file() const { return file_; }

  private:
    bool SaveIf(bool changed);

    StoreFile file_;
    KeyedValues<bool, std::int32_t> values_;
    bool unsaved_ = false;
    // Set from DeleteAll until the wiped store is on disk, so that the backup goes with it.
    bool wiped_ = false;
};

}  // namespace engine
