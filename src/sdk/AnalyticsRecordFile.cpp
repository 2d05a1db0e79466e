/*
 * Builds one compact JSON line per analytics record and appends it to a file in the running
 * player's data folder.
 */
#include "sdk/AnalyticsRecordFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/store/PlayerData.h"

std::filesystem::path AnalyticsRecordFile::Path() {
    engine::Engine* current = engine::Engine::Current();
    if (current == nullptr) {
        return {};
    }
    return current->playerData().folder() / FILE_NAME;
}

void AnalyticsRecordFile::Append(const char* service, const nlohmann::ordered_json& record) {
    engine::Engine* current = engine::Engine::Current();
    if (current == nullptr) {
        return;
    }
    nlohmann::ordered_json line = {{"service", service}, {"time", current->time().unscaledTime()}};
    // Keys already in line keep their place but take the record's value, so a record's own "time"
    // wins.
    line.update(record);
    const std::filesystem::path file = Path();
    std::ofstream out(file, std::ios::app | std::ios::binary);
    // Invalid UTF-8 is replaced instead of making dump throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) {
        current->log().Warning("The analytics record " + file.string() + " could not be written");
    }
}
