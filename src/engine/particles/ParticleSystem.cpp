/*
 * Each Update fits the pool to the settings, ages and moves the live particles, then advances
 * emission, which turns elapsed time into rate and burst spawns. Emission splits a frame at cycle
 * ends so that each piece lies within one cycle. Rate, bursts and Emit all go through Spawn, which
 * limits them to the free room in the pool. Play resets the playback time, burst mark and rate
 * carry together; a loop resets just the first two, so fractions of a particle survive into the
 * next cycle.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

constexpr float FULL_TURN_DEGREES = 360.0f;

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, std::uint64_t randomSeed)
    : settings_(std::move(settings)), random_(randomSeed) {
    FitPool();
}

// Resets emission state only: particles left from an earlier cycle live on beside the new ones.
void ParticleSystem::Play() {
    if (emitting_) {
        return;
    }
    playing_ = true;
    emitting_ = true;
    playbackTime_ = 0.0;
    burstsDoneUntil_ = NO_BURST_DONE;
    rateCarry_ = 0.0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Emit(int count) {
    FitPool();
    Spawn(count);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (settings_.simulationSpace == SimulationSpace::World) {
        return particle.position;
    }
    return transform().TransformPoint(particle.position);
}

void ParticleSystem::AppendParticleQuads(std::vector<ParticleQuad>& out) const {
    for (const Particle& particle : particles_) {
        out.push_back({WorldPosition(particle), particle.size, particle.color, particle.rotation});
    }
}

void ParticleSystem::OnEnable() {
    engine().renderWorld().AddParticleSource(*this);
    if (settings_.playOnAwake) {
        Play();
    }
}

// Emission state and particles stay as they are, so a cycle cut off midway goes on from the same
// time when the object is enabled again.
void ParticleSystem::OnDisable() {
    engine().renderWorld().RemoveParticleSource(*this);
}

void ParticleSystem::Update() {
    FitPool();
    const Time& clock = engine().time();
    const double deltaTime = settings_.useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
    // Particles born this frame appear where they start; they move from the next frame.
    Simulate(deltaTime);
    if (emitting_) {
        AdvanceEmission(deltaTime);
    }
}

std::size_t ParticleSystem::PoolSize() const {
    return static_cast<std::size_t>(std::clamp(settings_.maxParticles, 0, MAX_POOL_SIZE));
}

void ParticleSystem::FitPool() {
    const std::size_t size = PoolSize();
    // Capacity only grows, and it is reserved before spawning so that push_back need not
    // reallocate.
    if (particles_.capacity() < size) {
        particles_.reserve(size);
    }
    // Cuts from the back, which need not hold the youngest particles, since Simulate reorders
    // them.
    if (particles_.size() > size) {
        particles_.resize(size);
    }
}

void ParticleSystem::Simulate(double deltaTime) {
    if (particles_.empty()) {
        return;
    }
    const auto step = static_cast<float>(deltaTime);
    glm::vec3 gravity(0.0f, -GRAVITY * settings_.gravityModifier, 0.0f);
    // World gravity has to be expressed in the emitter's axes here; w = 0 keeps the translation
    // out of it.
    if (settings_.simulationSpace == SimulationSpace::Local && settings_.gravityModifier != 0.0f) {
        gravity = glm::vec3(transform().worldToLocalMatrix() * glm::vec4(gravity, 0.0f));
    }
    // Exponential decay makes the factor independent of how time is split into frames: damping 2
    // over 0.5 s keeps e^-1, about 0.37. Negative damping counts as 0.
    const float keep = std::exp(-std::max(settings_.damping, 0.0f) * step);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.age += deltaTime;
        if (IsDue(particle.age, particle.lifetime)) {
            // The last particle fills the gap, and `i` stays put so that the moved one is still
            // simulated this frame. Order is not kept.
            particle = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Averaging the velocities over the step makes constant gravity exact.
        const glm::vec3 before = particle.velocity;
        particle.velocity = (before + gravity * step) * keep;
        particle.position += (before + particle.velocity) * (0.5f * step);
        particle.rotation = std::fmod(particle.rotation + particle.rotationSpeed * step, FULL_TURN_DEGREES);
        // Retirement is checked first, so a lifetime of 0 does not reach this division.
        const auto life = static_cast<float>(particle.age / particle.lifetime);
        particle.size = particle.startSize * settings_.sizeOverLifetime.Evaluate(life);
        particle.color = particle.startColor * settings_.colorOverLifetime.Evaluate(life);
        ++i;
    }
}

// With a looping duration of 1, playback at 0.9 and a step of 0.3, this emits 0.9 to 1, then 0 to
// 0.2 of the next cycle. The loop ends because Duration() is at least MIN_DURATION, so each full
// cycle uses up time.
void ParticleSystem::AdvanceEmission(double deltaTime) {
    const double duration = Duration();
    double remaining = deltaTime > 0.0 ? deltaTime : 0.0;
    while (true) {
        // Clamped because the duration may have been lowered below the playback time; the cycle
        // then ends at once.
        const double untilEnd = std::max(duration - playbackTime_, 0.0);
        if (!IsDue(remaining, untilEnd)) {
            EmitBetween(playbackTime_, playbackTime_ + remaining);
            playbackTime_ += remaining;
            return;
        }
        EmitBetween(playbackTime_, duration);
        remaining = std::max(remaining - untilEnd, 0.0);
        if (!settings_.looping) {
            // `playing_` stays set, so isPlaying() holds until the last particle is gone.
            emitting_ = false;
            playbackTime_ = duration;
            return;
        }
        playbackTime_ = 0.0;
        burstsDoneUntil_ = NO_BURST_DONE;
    }
}

void ParticleSystem::EmitBetween(double from, double to) {
    // At 10 per second, a 0.25 s step adds 2.5: two spawn and 0.5 carries over, so the next such
    // step spawns three.
    rateCarry_ += std::max(settings_.rateOverTime, 0.0) * (to - from);
    // The tolerance counts a sum just under a whole number as whole; the carry would then dip
    // below 0, hence the clamp.
    const double whole = std::floor(rateCarry_ + DUE_TOLERANCE);
    rateCarry_ = std::max(rateCarry_ - whole, 0.0);
    // Capped before the cast, as converting a double too large for int is undefined.
    Spawn(static_cast<int>(std::min(whole, static_cast<double>(MAX_POOL_SIZE))));

    const double duration = Duration();
    for (const ParticleBurst& burst : settings_.bursts) {
        const double time = std::max(burst.time, 0.0);
        // Fires bursts after the mark and up to `to`. With the mark at 0.2 and `to` at 0.3, a
        // burst at 0.2 is not repeated and one at 0.3 fires now.
        if (time < duration && !IsDue(burstsDoneUntil_, time) && IsDue(to, time)) {
            Spawn(burst.count);
        }
    }
    burstsDoneUntil_ = to;
}

void ParticleSystem::Spawn(int count) {
    // The setting, not the reserved capacity, is the limit: capacity stays when the setting is lowered.
    const std::size_t room = PoolSize() - std::min(particles_.size(), PoolSize());
    // A negative count spawns nothing; an unchecked cast would turn it into a huge number.
    const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
    for (std::size_t i = 0; i < std::min(wanted, room); ++i) {
        particles_.push_back(NewParticle());
    }
}

// The picks share one generator, so their order is part of the result: moving or adding one
// changes what a given seed produces.
Particle ParticleSystem::NewParticle() {
    const EmitterSample start = settings_.shape.Sample(random_);
    Particle particle;
    const float lifetime = settings_.startLifetime.Pick(random_);
    particle.lifetime = lifetime > 0.0f ? lifetime : 0.0f;
    const glm::vec3 velocity = start.direction * settings_.startSpeed.Pick(random_);
    if (settings_.simulationSpace == SimulationSpace::World) {
        particle.position = transform().TransformPoint(start.position);
        particle.velocity = transform().TransformDirection(velocity);
    } else {
        particle.position = start.position;
        particle.velocity = velocity;
    }
    particle.startSize = settings_.startSize.Pick(random_);
    particle.rotation = settings_.startRotation.Pick(random_);
    particle.rotationSpeed = settings_.rotationSpeed.Pick(random_);
    particle.startColor = settings_.startColor.Pick(random_);
    // Evaluated at birth because the particle is drawn before its first Simulate.
    particle.size = particle.startSize * settings_.sizeOverLifetime.Evaluate(0.0f);
    particle.color = particle.startColor * settings_.colorOverLifetime.Evaluate(0.0f);
    return particle;
}

// Written as a comparison so that a NaN duration also yields MIN_DURATION.
double ParticleSystem::Duration() const {
    return settings_.duration > ParticleSettings::MIN_DURATION ? settings_.duration
                                                               : ParticleSettings::MIN_DURATION;
}

}  // namespace engine
