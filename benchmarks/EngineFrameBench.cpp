// One engine frame under a typical busy load: 300 running tweens, 50 pending delayed calls and 50 suspended
// routines. The budget is a small fraction of the 8.33 ms a frame has at 120 Hz.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/null/HeadlessPlatform.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int TWEENS = 300;
constexpr int DELAYED_CALLS = 50;
constexpr int ROUTINES = 50;
constexpr double FRAME_BUDGET_SECONDS = 1.0 / 120.0;
// In seconds, about 31 years of engine time: no delayed call or routine comes due while the
// benchmark runs, so the load stays the same from frame to frame.
constexpr double FAR_AWAY = 1e9;

class Waiter : public engine::Component {
  public:
    void Never() {}
    engine::Routine Sleep() { co_await engine::WaitForSeconds{FAR_AWAY}; }
};

void BM_EngineFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::HeadlessPlatform::Install(engine);
    engine::GameObject& holder = engine.CreateGameObject("holder");
    auto& waiter = holder.AddComponent<Waiter>();
    for (int i = 0; i < TWEENS; ++i) {
        // Even objects hang under the holder and odd ones are roots, so 150 tweens drive child
        // transforms and 150 drive top-level ones.
        engine::GameObject& object = engine.CreateGameObject("tweened", i % 2 == 0 ? &holder : nullptr);
        engine::Transform& transform = object.transform();
        // The remainder deals 100 tweens to each kind. Moves last 1.0 to 3.97 s and scales 0.51 to
        // 3.48 s, so their loops turn over on different frames; the rotations all share 2 s.
        // Endless loops keep a tween from finishing and thinning the load.
        switch (i % 3) {
            case 0:
                engine::Tweens::Move(transform, {1.0f, 2.0f, 3.0f}, 1.0 + i * 0.01)
                    .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Yoyo);
                break;
            case 1:
                engine::Tweens::Scale(transform, 2.0f, 0.5 + i * 0.01).SetLoops(engine::INFINITE_LOOPS);
                break;
            default:
                engine::Tweens::RotateAdd(transform, {0.0f, 360.0f, 0.0f}, 2.0)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(engine::INFINITE_LOOPS);
                break;
        }
    }
    for (int i = 0; i < DELAYED_CALLS; ++i) {
        waiter.Invoke("Never", FAR_AWAY, &Waiter::Never);
    }
    for (int i = 0; i < ROUTINES; ++i) {
        waiter.StartCoroutine(waiter.Sleep());
    }
    engine::HeadlessRunner runner(engine);
    // Runs the first frames after the setup outside the timed loop, so their one-off work stays
    // out of the figure.
    runner.StepFrames(10);

    for (auto _ : state) {
        runner.StepFrame();
    }
    // The rate divides the budgeted seconds by the measured ones and the inversion flips that,
    // leaving mean frame time over budget. For example, 1000 frames in 0.5 s: 8.33 / 0.5 = 16.7,
    // inverted 0.06.
    state.counters["share_of_120hz_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FRAME_BUDGET_SECONDS,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
    state.counters["delayed_calls"] = static_cast<double>(engine.delayedCalls().pendingCount());
    state.counters["routines"] = static_cast<double>(engine.routines().activeCount());
}
BENCHMARK(BM_EngineFrame);

}  // namespace
