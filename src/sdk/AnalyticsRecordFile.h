#pragma once

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

// The record the local analytics services keep: one JSON object a line, appended to analytics.jsonl in the
// player's data folder. Each record carries the service that received it and the unscaled time.
class AnalyticsRecordFile final {
  public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    AnalyticsRecordFile() = delete;

    // Appends the record with "service" and "time" added in front. Without a running engine nothing is
    // written; a file that cannot be written is reported as a warning and the game goes on.
    static void Append(const char* service, const nlohmann::ordered_json& record);
    // The record file of the running engine's player.
    static std::filesystem::path Path();
};
