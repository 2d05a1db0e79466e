#pragma once

#include "engine/core/Engine.h"

namespace engine {

// Steps an engine in fixed 1/120 s frames, the way tests, benchmarks and `torte sim` run the game: with no
// window and no wall clock, so that a run is the same every time for a given seed.
class HeadlessRunner {
  public:
    static constexpr double FRAME_SECONDS = 1.0 / 120.0;

    explicit HeadlessRunner(Engine& engine) : engine_(engine) {}

    void StepFrame() { engine_.Step(FRAME_SECONDS); }
    void StepFrames(int count);
    // Steps whole frames until the unscaled clock has moved on by at least `seconds`.
    void Advance(double seconds);

  private:
    Engine& engine_;
};

}  // namespace engine
