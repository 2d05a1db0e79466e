#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/null/HeadlessRunner.h"

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

// Counting replacements of the global allocation functions. GCC pairs the inlined malloc and free across them
// and reports a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

// A win's confetti at full pool: a steady stream plus bursts, with gravity, damping and both curves in use.
engine::ParticleSettings Confetti(int maxParticles) {
    engine::ParticleSettings settings{.duration = 1.0,
                                      .maxParticles = maxParticles,
                                      .rateOverTime = 2.0 * maxParticles,
                                      .startLifetime = {0.8f, 1.6f},
                                      .startSpeed = {2.0f, 6.0f},
                                      .startSize = {0.05f, 0.12f},
                                      .rotationSpeed = {-360.0f, 360.0f},
                                      .gravityModifier = 0.6f,
                                      .damping = 0.8f};
    settings.bursts = {{0.0, maxParticles / 4}, {0.5, maxParticles / 4}};
    settings.shape = {engine::EmitterShapeType::Cone, 0.3f, 35.0f, false};
    settings.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    settings.colorOverLifetime = {
        {0.0f, glm::vec4(1.0f)}, {0.8f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
    return settings;
}

// One engine frame with a full particle pool; reports heap allocations per frame once the pool is warm.
void BM_ParticleFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::HeadlessRunner runner(engine);
    auto& confetti = engine.CreateGameObject("Confetti")
                         .AddComponent<engine::ParticleSystem>(Confetti(static_cast<int>(state.range(0))));
    runner.Advance(2.0);
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        runner.StepFrame();
        benchmark::DoNotOptimize(confetti.particleCount());
    }
    state.counters["allocationsPerFrame"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["particles"] = static_cast<double>(confetti.particleCount());
}
BENCHMARK(BM_ParticleFrame)->Arg(200)->Arg(2000);

}  // namespace
