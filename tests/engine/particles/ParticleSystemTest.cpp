/*
 * Runs particle systems inside a test engine and compares their counts, motion and looks with
 * values worked out by hand. A test fills in settings, hands them to the fixture to get a system
 * on a new object, then moves time on through the runner. A frame lasts 1/120 s, so times turn
 * into frame counts: half a second is 60 frames. Particles come from bursts, from the rate over
 * time or from a direct Emit call, and the tests mostly use one source at a time so that a count
 * can be traced to it.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

// Absolute slack for comparing stepped float results with closed formulas; counts and same-seed
// results are compared exactly instead.
constexpr float TOLERANCE = 1e-4f;

// Particles that stay put and live long enough to be counted.
ParticleSettings Counting() {
    // With no rate, particles come only from what a test adds. The 100 s lifetime outlasts the
    // runs that count them, so a count equals the number emitted. Emission by rate ends with the 5
    // s duration because the system does not loop.
    return ParticleSettings{
        .duration = 5.0, .looping = false, .rateOverTime = 0.0, .startLifetime = 100.0f, .startSpeed = 0.0f};
}

class ParticleSystemTest : public EngineTest {
  protected:
    // A call makes a new object, so one test can hold several systems side by side. The fixed
    // default seed keeps runs repeatable.
    ParticleSystem& AddSystem(const ParticleSettings& settings, std::uint64_t seed = 1) {
        return Create("Confetti").AddComponent<ParticleSystem>(settings, seed);
    }
};

TEST_F(ParticleSystemTest, BurstEmitsExactlyItsCountAtItsTimeInEveryCycle) {
    ParticleSettings settings = Counting();
    settings.duration = 1.0;
    settings.looping = true;
    // The bursts are out of time order on purpose: the 0 s one must still come first. The 1000 at
    // 1.0 s sits on the end of the cycle and would swamp the counts if it ever fired.
    settings.bursts = {{0.5, 30}, {0.0, 5}, {1.0, 1000}};
    ParticleSystem& confetti = AddSystem(settings);
    runner.StepFrame();
    EXPECT_EQ(confetti.particleCount(), 5u);
    // Frame 60 is the first whose clock reaches 0.5 s.
    runner.StepFrames(58);
    EXPECT_EQ(confetti.particleCount(), 5u);
    runner.StepFrame();
    EXPECT_EQ(confetti.particleCount(), 35u);
    // The next cycle starts at frame 120 with the 0 s burst; a burst at the duration never comes.
    runner.StepFrames(59);
    EXPECT_EQ(confetti.particleCount(), 35u);
    runner.StepFrame();
    EXPECT_EQ(confetti.particleCount(), 40u);
    // Half way through the second cycle the 30 come again: 40 + 30 = 70.
    runner.StepFrames(60);
    EXPECT_EQ(confetti.particleCount(), 70u);
}

TEST_F(ParticleSystemTest, ABurstWaitsToBePlayedThrowsItsWholePoolAtOnceAndPlaysOneCycle) {
    // These settings come with play on awake off and a pool of just the 12 burst particles, which
    // is what the checks below rely on.
    ParticleSettings settings = ParticleSettings::Burst(12, 0.2, SimulationSpace::World);
    settings.startLifetime = 0.5f;
    ParticleSystem& pop = AddSystem(settings);
    runner.StepFrames(5);
    EXPECT_EQ(pop.particleCount(), 0u) << "played on awake";

    pop.Play();
    runner.StepFrame();
    EXPECT_EQ(pop.particleCount(), 12u);
    // The 12 live particles fill the pool, so these five are dropped rather than replacing older
    // ones.
    pop.Emit(5);
    EXPECT_EQ(pop.particleCount(), 12u) << "the pool holds more than the burst";
    // One second is longer than the 0.5 s lifetime, so the burst has died out; a looping system
    // would have thrown again by now and still be playing.
    runner.Advance(1.0);
    EXPECT_EQ(pop.particleCount(), 0u);
    EXPECT_FALSE(pop.isPlaying()) << "a second cycle started";
}

// One row of the rate table: particles per second, how long to run, and the count that must be
// alive at the end.
struct RateCase {
    double rate;
    double seconds;
    std::size_t expected;
};

class ParticleRateTest : public ParticleSystemTest, public ::testing::WithParamInterface<RateCase> {};

// At 10 a second a frame is worth 1/12 of a particle, so cutting each frame down to whole
// particles would emit none at all. The remainder has to be kept between frames: 0.9 a second
// gives none after 1 s and one after 2 s, when 1.8 have built up.
TEST_P(ParticleRateTest, RateOverTimeCarriesFractionsFromFrameToFrame) {
    const RateCase& c = GetParam();
    ParticleSettings settings = Counting();
    settings.rateOverTime = c.rate;
    ParticleSystem& sparkles = AddSystem(settings);
    runner.Advance(c.seconds);
    EXPECT_EQ(sparkles.particleCount(), c.expected);
}

// The last row runs 7 s against the 5 s duration of Counting, so it gets 10 * 5 = 50 particles and
// not 70.
INSTANTIATE_TEST_SUITE_P(Rates, ParticleRateTest,
                         ::testing::Values(RateCase{10.0, 1.0, 10}, RateCase{30.0, 1.0, 30},
                                           RateCase{7.5, 2.0, 15}, RateCase{0.9, 1.0, 0},
                                           RateCase{0.9, 2.0, 1}, RateCase{250.0, 1.0, 250},
                                           // A one-shot system emits for its duration only.
                                           RateCase{10.0, 7.0, 50}));

TEST_F(ParticleSystemTest, ParticlesEndWithTheirLifetimeAndTheSystemThenStops) {
    ParticleSettings settings = Counting();
    settings.duration = 0.1;
    settings.startLifetime = 0.5f;
    settings.bursts = {{0.0, 10}};
    ParticleSystem& puff = AddSystem(settings);
    runner.StepFrame();
    // Born in the first frame, the burst has now aged 59 frames, about 0.492 s, and is still
    // alive. The 0.1 s duration is long over, so the system no longer emits but counts as playing
    // while particles remain.
    runner.StepFrames(59);
    EXPECT_EQ(puff.particleCount(), 10u);
    EXPECT_TRUE(puff.isPlaying());
    EXPECT_FALSE(puff.isEmitting());
    // The 60th step after birth brings the age to 0.5 s. A particle goes as soon as its age
    // reaches its lifetime, and the last one to go stops the system.
    runner.StepFrame();
    EXPECT_EQ(puff.particleCount(), 0u);
    EXPECT_FALSE(puff.isPlaying());

    // Random lifetimes: each particle goes when its own time is up, the last by the top of the range.
    puff.settings().startLifetime = {0.2f, 0.6f};
    // Emit works on a stopped system too, and the particles it makes still age and die.
    puff.Emit(50);
    std::size_t previous = puff.particleCount();
    // 72 frames are 0.6 s, the longest lifetime the range can give.
    for (int frame = 0; frame < 72; ++frame) {
        runner.StepFrame();
        for (const Particle& particle : puff.particles()) {
            EXPECT_LT(particle.age, particle.lifetime);
        }
        // Nothing emits during this loop, so the count may fall or hold but not rise.
        EXPECT_LE(puff.particleCount(), previous);
        previous = puff.particleCount();
    }
    EXPECT_EQ(puff.particleCount(), 0u);
}

TEST_F(ParticleSystemTest, GravityPullsDownAndDampingSlowsDown) {
    ParticleSettings falling = Counting();
    falling.gravityModifier = 2.0f;
    ParticleSystem& crumbs = AddSystem(falling);
    crumbs.Emit(1);
    runner.Advance(0.5);
    const Particle& crumb = crumbs.particles()[0];
    // This is a * t * t / 2 with a = 2 * GRAVITY and t = 0.5 s. Adding velocity * step with the
    // new velocity in each frame would land GRAVITY / 240 too low, so the movement has to be exact
    // for a steady pull.
    EXPECT_NEAR(crumb.position.y, -0.5f * 2.0f * ParticleSystem::GRAVITY * 0.25f, TOLERANCE);
    EXPECT_EQ(crumb.position.x, 0.0f);
    EXPECT_NEAR(crumb.velocity.y, -2.0f * ParticleSystem::GRAVITY * 0.5f, TOLERANCE);

    ParticleSettings damped = Counting();
    damped.shape.type = EmitterShapeType::Edge;
    // With no width and no random spread the particle leaves straight up, so its whole speed shows
    // in velocity.y.
    damped.shape.radius = 0.0f;
    damped.startSpeed = 10.0f;
    damped.damping = 2.0f;
    ParticleSystem& smoke = AddSystem(damped);
    smoke.Emit(1);
    runner.Advance(1.0);
    // Damping shrinks speed exponentially: after 1 s at 2 per second, 10 * e^-2 is about 1.353.
    EXPECT_NEAR(smoke.particles()[0].velocity.y, 10.0f * std::exp(-2.0f), 1e-3f);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterAndWorldParticlesStay) {
    for (const SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        SCOPED_TRACE(space == SimulationSpace::Local ? "local" : "world");
        ParticleSettings settings = Counting();
        settings.simulationSpace = space;
        settings.gravityModifier = 1.0f;
        ParticleSystem& fx = AddSystem(settings);
        // Lying on its side: local up points along world -X, but gravity still pulls down the world's Y.
        fx.transform().SetLocalEulerAngles({0, 0, 90});
        fx.transform().SetPosition({3, 0, 0});
        fx.Emit(1);
        runner.Advance(0.5);
        // The emitter moves after the last step, so the difference below comes from how
        // WorldPosition reads the particle: through the emitter's present transform in local
        // space, as stored in world space.
        fx.transform().SetPosition({3, 0, 5});
        const glm::vec3 world = fx.WorldPosition(fx.particles()[0]);
        EXPECT_NEAR(world.x, 3.0f, TOLERANCE);
        // The same fall is expected in both spaces. For local particles gravity must therefore be
        // turned into the emitter's tilted frame before it is applied.
        EXPECT_NEAR(world.y, -0.5f * ParticleSystem::GRAVITY * 0.25f, TOLERANCE);
        EXPECT_NEAR(world.z, space == SimulationSpace::Local ? 5.0f : 0.0f, TOLERANCE);
    }
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirLifetimeCurves) {
    ParticleSettings settings = Counting();
    settings.startLifetime = 1.0f;
    settings.startSize = 0.4f;
    settings.startColor = glm::vec4(1.0f, 0.5f, 0.2f, 1.0f);
    settings.sizeOverLifetime = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    settings.colorOverLifetime = {
        {0.0f, glm::vec4(1.0f)}, {0.5f, glm::vec4(1, 1, 1, 0.5f)}, {1.0f, glm::vec4(0)}};
    ParticleSystem& sparkle = AddSystem(settings);
    sparkle.Emit(1);
    // The size curve already counts at birth, before any step has run: 0.4 * 1.
    EXPECT_FLOAT_EQ(sparkle.particles()[0].size, 0.4f);
    runner.Advance(0.5);
    const Particle& particle = sparkle.particles()[0];
    // The curves multiply the start values. Half way through the 1 s life the size factor is 0.5,
    // giving 0.4 * 0.5 = 0.2; alpha is 1 * 0.5, and green stays at 0.5 * 1.
    EXPECT_NEAR(particle.size, 0.2f, TOLERANCE);
    EXPECT_NEAR(particle.color.a, 0.5f, TOLERANCE);
    EXPECT_NEAR(particle.color.g, 0.5f, TOLERANCE);
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    // Wide ranges make nearly every property depend on the random numbers, so a draw taken in
    // another order would show up.
    ParticleSettings settings{.startLifetime = {0.5f, 2.0f},
                              .startSpeed = {1.0f, 4.0f},
                              .startSize = {0.1f, 0.3f},
                              .startRotation = {0.0f, 360.0f},
                              .rotationSpeed = {-90.0f, 90.0f},
                              .startColor = {glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1)},
                              .gravityModifier = 0.5f};
    settings.rateOverTime = 40.0;
    settings.bursts = {{0.2, 25}};
    settings.shape = {EmitterShapeType::Sphere, 1.5f, 25.0f, false};
    ParticleSystem& first = AddSystem(settings, 42);
    ParticleSystem& second = AddSystem(settings, 42);
    ParticleSystem& other = AddSystem(settings, 43);
    runner.Advance(1.0);
    // More than the burst's 25 means that particles from the rate are compared as well.
    ASSERT_GT(first.particleCount(), 25u);
    ASSERT_EQ(first.particleCount(), second.particleCount());
    // Differing counts settle the matter at once. The || in the loop then skips reading the other
    // system, which may hold fewer particles than the index reaches.
    bool otherDiffers = other.particleCount() != first.particleCount();
    for (std::size_t i = 0; i < first.particleCount(); ++i) {
        const Particle& a = first.particles()[i];
        const Particle& b = second.particles()[i];
        // Exact equality is right here: equal seeds and equal steps go through the same float
        // arithmetic.
        EXPECT_EQ(a.position, b.position);
        EXPECT_EQ(a.velocity, b.velocity);
        EXPECT_EQ(a.size, b.size);
        EXPECT_EQ(a.color, b.color);
        EXPECT_EQ(a.rotation, b.rotation);
        otherDiffers = otherDiffers || other.particles()[i].position != a.position;
    }
    EXPECT_TRUE(otherDiffers);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanMaxParticles) {
    ParticleSettings settings = Counting();
    settings.maxParticles = 20;
    settings.rateOverTime = 100.0;
    settings.bursts = {{0.0, 50}};
    ParticleSystem& confetti = AddSystem(settings);
    runner.StepFrame();
    EXPECT_EQ(confetti.particleCount(), 20u);
    // Neither a direct Emit nor ten more frames of rate can push past the full pool.
    confetti.Emit(5);
    runner.StepFrames(10);
    EXPECT_EQ(confetti.particleCount(), 20u);

    // Lowering the limit on a running system removes the surplus live particles at the next step.
    confetti.settings().maxParticles = 5;
    runner.StepFrame();
    EXPECT_EQ(confetti.particleCount(), 5u);
    // A negative limit counts as zero. No step runs before the check, so Emit itself must apply
    // the new limit.
    confetti.settings().maxParticles = -3;
    confetti.Emit(5);
    EXPECT_EQ(confetti.particleCount(), 0u);
}

TEST_F(ParticleSystemTest, StopEndsEmissionWhileLiveParticlesFinish) {
    ParticleSettings settings = Counting();
    settings.rateOverTime = 100.0;
    settings.startLifetime = 0.5f;
    ParticleSystem& cheer = AddSystem(settings);
    runner.Advance(0.25);
    const std::size_t alive = cheer.particleCount();
    ASSERT_EQ(alive, 25u);

    cheer.Stop();
    EXPECT_FALSE(cheer.isPlaying());
    EXPECT_FALSE(cheer.isEmitting());
    // 0.3 s on, the first-born have lived out their half second and the last-born have not.
    runner.Advance(0.3);
    // At 0.55 s the particles born in the first 0.05 s are gone, while one born at 0.25 s lives
    // until 0.75 s. The next 0.25 s goes past that.
    EXPECT_GT(cheer.particleCount(), 0u);
    EXPECT_LT(cheer.particleCount(), alive);
    runner.Advance(0.25);
    EXPECT_EQ(cheer.particleCount(), 0u);

    cheer.Play();
    runner.Advance(0.1);
    EXPECT_EQ(cheer.particleCount(), 10u);
    // Passing true also clears the live particles at once, without waiting for a step.
    cheer.Stop(true);
    EXPECT_EQ(cheer.particleCount(), 0u);
}

TEST_F(ParticleSystemTest, PlayOnAwakeOffWaitsForPlay) {
    ParticleSettings settings = Counting();
    settings.playOnAwake = false;
    settings.rateOverTime = 10.0;
    ParticleSystem& fx = AddSystem(settings);
    runner.Advance(1.0);
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_EQ(fx.particleCount(), 0u);
    fx.Play();
    runner.Advance(1.0);
    EXPECT_TRUE(fx.isPlaying());
    // Ten and not twenty: the second spent waiting before Play earned no particles.
    EXPECT_EQ(fx.particleCount(), 10u);
}

TEST_F(ParticleSystemTest, InactiveObjectDoesNotSimulate) {
    ParticleSettings settings = Counting();
    settings.rateOverTime = 20.0;
    settings.startLifetime = 0.5f;
    settings.startSpeed = 1.0f;
    ParticleSystem& fx = AddSystem(settings);
    runner.Advance(0.25);
    // A copy, because particles() shows the system's current state and could not serve as a record
    // of the past.
    const std::vector<Particle> before(fx.particles().begin(), fx.particles().end());
    const double playback = fx.playbackTime();
    ASSERT_EQ(before.size(), 5u);

    fx.gameObject().SetActive(false);
    // Twice the 0.5 s lifetime: had time passed for the system, all five particles would be dead.
    runner.Advance(1.0);
    ASSERT_EQ(fx.particleCount(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(fx.particles()[i].position, before[i].position);
        EXPECT_EQ(fx.particles()[i].age, before[i].age);
    }
    EXPECT_EQ(fx.playbackTime(), playback);

    // Back on, it carries on where it was rather than starting over.
    fx.gameObject().SetActive(true);
    runner.StepFrame();
    // A restart would put the clock at one frame, well below the 0.25 s it had reached.
    EXPECT_GT(fx.playbackTime(), playback);
    EXPECT_GE(fx.particleCount(), before.size());
}

}  // namespace
}  // namespace engine::testing
