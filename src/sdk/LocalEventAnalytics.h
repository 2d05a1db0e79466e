#pragma once

#include <string>

#include "sdk/SdkTypes.h"

// The event analytics service, kept local: named events with their parameters in order, and user
// properties, appended to the analytics record (AnalyticsRecordFile) as service "eventAnalytics".
class LocalEventAnalytics final {
  public:
    static constexpr const char* SERVICE = "eventAnalytics";

    LocalEventAnalytics() = delete;

    // The service's start-up; true once its dependency check has passed, which it always does here.
    static bool Start();
    static void LogEvent(const std::string& name, const EventParameters& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
};
