/*
 * Keeps typed values in memory and writes them as one JSON document when asked. The constructors
 * load the file into values_, the setters mark the store dirty, and Save or the destructor passes
 * the whole document to the StoreFile. A failed save leaves the marks standing, so the next one
 * tries again.
 */
#include "engine/store/PreferenceStore.h"

#include <cmath>

namespace engine {

PreferenceStore::PreferenceStore(const std::filesystem::path& folder, Log& log)
    : log_(log), file_(folder / FILE_NAME, log) {
    // Runs in the constructor's body because the reader fills values_, which is declared after
    // file_ and must exist by then.
    file_.Load([this](const nlohmann::json& document) { return values_.Read(document); });
}

PreferenceStore::PreferenceStore(const std::filesystem::path& folder, Log& log, FileOps& ops)
    : log_(log), file_(folder / FILE_NAME, log, ops) {
    file_.Load([this](const nlohmann::json& document) { return values_.Read(document); });
}

PreferenceStore::~PreferenceStore() {
    Save();
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return values_.Get(key, fallback);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    // Changed can raise dirty_ but not lower it, so setting an equal value does not cancel an
    // earlier pending change.
    Changed(values_.Set(key, value));
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return values_.Get(key, fallback);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        log_.Warning("Preference \"" + std::string(key) + "\" not changed: " + std::to_string(value) +
                     " is not a finite number");
        return;
    }
    Changed(values_.Set(key, value));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return values_.Get(key, std::string(fallback));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Changed(values_.Set(key, std::string(value)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.Has(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Changed(values_.Erase(key));
}

void PreferenceStore::DeleteAll() {
    values_.Clear();
    wiped_ = true;
    // Set without asking whether there was anything to clear, so the next Save runs and removes
    // the backup.
    dirty_ = true;
}

bool PreferenceStore::Save() {
    if (!dirty_) {
        return true;
    }
    const nlohmann::json document = values_.ToJson();
    if (wiped_ ? file_.SaveWithoutBackup(document) : file_.Save(document)) {
        dirty_ = false;
        wiped_ = false;
    }
    return !dirty_;
}

}  // namespace engine
