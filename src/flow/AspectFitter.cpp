/*
 * Runs one aspect computation and hands its results to the listed canvases and cameras, then
 * compares the screen size at each update and repeats the work after a change.
 */
#include "flow/AspectFitter.h"

#include "engine/core/Engine.h"

void AspectFitter::Setup() {
    const engine::Screen& screen = engine().screen();
    // Update compares against this size; without recording it here, each update would run the
    // whole set-up again.
    fittedScreen_ = {screen.width(), screen.height()};
    const AspectFit::Result fit = AspectFit::Compute(
        {minAspect, maxAspect, minMatch, maxMatch, minSensorSize, maxSensorSize, squareSensorSize},
        static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    aspect = fit.aspect;
    for (const engine::Ref<engine::CanvasScaler>& canvas : canvases) {
        // Entries whose reference yields null are skipped.
        if (engine::CanvasScaler* scaler = canvas.get()) {
            scaler->SetMatchWidthOrHeight(fit.match);
        }
    }
    for (const engine::Ref<VirtualCamera>& vcam : vcams) {
        if (VirtualCamera* lens = vcam.get()) {
            lens->sensorSize = {fit.sensorWidth, 1.0f};
        }
    }
}

void AspectFitter::Update() {
    const engine::Screen& screen = engine().screen();
    if (glm::ivec2(screen.width(), screen.height()) != fittedScreen_) {
        Setup();
    }
}
