/*
 * Writes the whole set of values to disk within the call that changes it. The setters and
 * deletions go through SaveIf, which saves when something changed or an earlier save is still
 * owed, and returns whether memory and disk agree.
 */
#include "engine/store/SaveStore.h"

namespace engine {

SaveStore::SaveStore(const std::filesystem::path& folder, Log& log) : file_(folder / FILE_NAME, log) {
    file_.Load([this](const nlohmann::json& document) { return values_.Read(document); });
}

SaveStore::SaveStore(const std::filesystem::path& folder, Log& log, FileOps& ops)
    : file_(folder / FILE_NAME, log, ops) {
    file_.Load([this](const nlohmann::json& document) { return values_.Read(document); });
}

SaveStore::~SaveStore() {
    SaveIf(false);
}

bool SaveStore::GetBool(std::string_view key, bool fallback) const {
    return values_.Get(key, fallback);
}

std::int32_t SaveStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return values_.Get(key, fallback);
}

bool SaveStore::HasKey(std::string_view key) const {
    return values_.Has(key);
}

bool SaveStore::SetBool(std::string_view key, bool value) {
    return SaveIf(values_.Set(key, value));
}

bool SaveStore::SetInt(std::string_view key, std::int32_t value) {
    return SaveIf(values_.Set(key, value));
}

bool SaveStore::DeleteKey(std::string_view key) {
    return SaveIf(values_.Erase(key));
}

bool SaveStore::DeleteAll() {
    values_.Clear();
    wiped_ = true;
    // Passes true even for an empty store, so that the file is rewritten and its backup removed.
    return SaveIf(true);
}

bool SaveStore::SaveIf(bool changed) {
    if (changed || unsaved_) {
        const nlohmann::json document = values_.ToJson();
        unsaved_ = !(wiped_ ? file_.SaveWithoutBackup(document) : file_.Save(document));
        // A wipe whose save failed stays marked, so a later SetInt still saves without a backup.
        wiped_ = wiped_ && unsaved_;
    }
    return !unsaved_;
}

}  // namespace engine
