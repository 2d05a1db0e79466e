/*
 * Steps an engine by frame count or by time.
 */
#include "engine/platform/null/HeadlessRunner.h"

namespace engine {

void HeadlessRunner::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        StepFrame();
    }
}

// Advancing 0.02 s takes three frames, 0.025 s in all.
void HeadlessRunner::Advance(double seconds) {
    const double until = engine_.time().unscaledTime() + seconds;
    while (!IsDue(engine_.time().unscaledTime(), until)) {
        StepFrame();
    }
}

}  // namespace engine
