#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/store/FileOps.h"
#include "engine/store/KeyedValues.h"
#include "engine/store/StoreFile.h"

namespace engine {

// The player's settings (sound, haptics, chosen options): integers, floats and strings by key, kept in
// preferences.json in the player's data folder. Changes stay in memory until Save() or the end of the store.
// A key holds one type at a time; reading it as another type gives the fallback.
class PreferenceStore {
  public:
    static constexpr char FILE_NAME[] = "preferences.json";

    PreferenceStore(const std::filesystem::path& folder, Log& log);
    PreferenceStore(const std::filesystem::path& folder, Log& log, FileOps& ops);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    // Saves what is still pending.
    ~PreferenceStore();

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    void SetInt(std::string_view key, std::int32_t value);
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    // A value that is not finite could not be read back, so it is refused with a warning.
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Wipes the store; the next save drops the backup too.
    void DeleteAll();

    // Writes the changes made since the last save; true when there were none or they are on disk.
    bool Save();

    // The file the store is kept in, and how its loading and its last save went.
    const StoreFile& file() const { return file_; }

  private:
    void Changed(bool changed) { dirty_ = dirty_ || changed; }

    Log& log_;
    StoreFile file_;
    KeyedValues<std::int32_t, float, std::string> values_;
    bool dirty_ = false;
    // Set from DeleteAll until the wiped store is on disk, so that the backup goes with it.
    bool wiped_ = false;
};

}  // namespace engine
