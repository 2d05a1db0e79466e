/*
 * Turns a screen's height over width into a sensor width and a canvas match, keeping no state
 * between calls.
 */
#include "flow/AspectFit.h"

#include <algorithm>

AspectFit::Result AspectFit::Compute(const Settings& settings, float width, float height) {
    Result result;
    result.aspect = std::clamp(height / width, settings.minAspect, settings.maxAspect);
    const float range = settings.maxAspect - settings.minAspect;
    // An empty range would divide by zero, so t stays 0 and c becomes 1.
    const float t =
        range > 0.0f ? std::clamp((result.aspect - settings.minAspect) / range, 0.0f, 1.0f) : 0.0f;
    // 1 for the widest screens, 0 for the tallest.
    const float c = 1.0f - t;
    float match = 0.0f;
    if (result.aspect >= TALL_FROM) {
        // With default settings a 1080 by 1920 screen has aspect 1.778: c is 0.044, the sensor
        // width about 0.774 and the match 0.04.
        result.sensorWidth = settings.minSensorSize + c * (settings.maxSensorSize - settings.minSensorSize);
        match = settings.minMatch + c * (settings.maxMatch - settings.minMatch);
    } else {
        result.sensorWidth =
            settings.maxSensorSize + c * (settings.squareSensorSize - settings.maxSensorSize);
        match = settings.maxMatch + c * (settings.squareSensorSize - settings.maxMatch);
    }
    result.match = std::clamp(match, 0.0f, 1.0f);
    return result;
}
