#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Random.h"
#include "engine/core/Component.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleSource.h"
#include "engine/particles/ParticleTypes.h"

namespace engine {

// A particle effect: emits particles over time and in bursts from a shape, moves them each Update on game
// time (or real time, see ParticleSettings::useUnscaledTime) and retires them when their lifetime is over.
// Start values come from the system's own seeded generator, so a run is the same every time. The particles
// live in a pool reserved up front: once it is, frames allocate nothing. An inactive object's particles stand
// still. While live it is in the render world, which draws each particle as a camera-facing quad at
// WorldPosition().
class ParticleSystem final : public Component, public ParticleSource {
  public:
    static constexpr int MAX_POOL_SIZE = 100000;
    static constexpr std::uint64_t DEFAULT_RANDOM_SEED = 1;
    static constexpr float GRAVITY = 9.81f;

    explicit ParticleSystem(ParticleSettings settings = {}, std::uint64_t randomSeed = DEFAULT_RANDOM_SEED);

    // Changes apply from the next Update (or Emit); a larger pool is reserved then.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    // Restarts the sequence the particles' start values are drawn from.
    void SetRandomSeed(std::uint64_t seed) { random_.Seed(seed); }

    // Starts a cycle from its beginning; does nothing while the system is emitting.
    void Play();
    // Stops emitting; the live particles finish their lives, or vanish at once with `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles now, as far as the pool has room, whether the system plays or not.
    void Emit(int count);

    // Between Play and Stop, while emitting or while a finished cycle's particles live on.
    bool isPlaying() const { return playing_ && (emitting_ || !particles_.empty()); }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    double playbackTime() const { return playbackTime_; }
    std::size_t particleCount() const { return particles_.size(); }
    std::span<const Particle> particles() const { return particles_; }
    glm::vec3 WorldPosition(const Particle& particle) const;
    void AppendParticleQuads(std::vector<ParticleQuad>& out) const override;

  private:
    // Bursts at or before this time of the cycle have fired; below every burst time.
    static constexpr double NO_BURST_DONE = -1.0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::size_t PoolSize() const;
    void FitPool();
    void Simulate(double deltaTime);
    void AdvanceEmission(double deltaTime);
    void EmitBetween(double from, double to);
    void Spawn(int count);
    Particle NewParticle();
    double Duration() const;

    ParticleSettings settings_;
    Random random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    double playbackTime_ = 0.0;
    double burstsDoneUntil_ = NO_BURST_DONE;
    double rateCarry_ = 0.0;
};

}  // namespace engine
