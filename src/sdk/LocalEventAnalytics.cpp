#include "sdk/LocalEventAnalytics.h"

#include <nlohmann/json.hpp>

#include "sdk/AnalyticsRecordFile.h"

void LocalEventAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const EventParameter& parameter : parameters) {
        list.push_back({{"name", parameter.name}, {"value", parameter.value}});
    }
    AnalyticsRecordFile::Append(SERVICE, {{"event", name}, {"parameters", std::move(list)}});
}

void LocalEventAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    AnalyticsRecordFile::Append(SERVICE, {{"userProperty", name}, {"value", value}});
}
