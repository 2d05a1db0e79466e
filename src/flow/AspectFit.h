#pragma once

// How a screen's shape tunes the canvases' width-or-height match and the virtual cameras' sensor width: the
// aspect (height over width) is clamped to a range, and the two values are blended across it, with one blend
// for the tall screens (aspect 1.6 and up) and another for the short ones.
struct AspectFit {
    // Aspects above this blend as tall screens.
    static constexpr float TALL_FROM = 1.6f;

    struct Settings {
        float minAspect = 1.3f;
        float maxAspect = 1.8f;
        // The match at the tall end and at the short end.
        float minMatch = 0.0f;
        float maxMatch = 0.9f;
        // The sensor width at the tall end, at aspect 1.6 and at the short end.
        float minSensorSize = 0.75f;
        float maxSensorSize = 1.3f;
        float squareSensorSize = 2.5f;
    };

    struct Result {
        // The clamped aspect.
        float aspect = 0.0f;
        float sensorWidth = 0.0f;
        // Clamped to [0, 1]: the short-screen blend runs past 1 (2.39 on a 3:4 screen), which would scale the
        // canvases past the screen's height.
        float match = 0.0f;
    };

    // For a screen of this many pixels; both sides positive.
    static Result Compute(const Settings& settings, float width, float height);
};
