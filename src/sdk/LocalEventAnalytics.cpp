/*
 * Turns event analytics calls into entries of the analytics record, keeping no state between
 * calls.
 */
#include "sdk/LocalEventAnalytics.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "sdk/AnalyticsRecordFile.h"

bool LocalEventAnalytics::Start() {
    // Start succeeds without a running engine too; only the log line is left out.
    if (engine::Engine* current = engine::Engine::Current()) {
        current->log().Info("Event analytics: started");
    }
    return true;
}

void LocalEventAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const EventParameter& parameter : parameters) {
        nlohmann::ordered_json value;
        // The visit stores whichever type the variant holds as the matching JSON type, so numbers
        // do not become text.
        std::visit([&value](const auto& held) { value = held; }, parameter.value);
        list.push_back({{"name", parameter.name}, {"value", std::move(value)}});
    }
    AnalyticsRecordFile::Append(SERVICE, {{"event", name}, {"parameters", std::move(list)}});
}

void LocalEventAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    AnalyticsRecordFile::Append(SERVICE, {{"userProperty", name}, {"value", value}});
}
