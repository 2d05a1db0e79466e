/*
 * Drives an Animator on a small tree, Customer with Body and ArmR below it, and checks the state
 * it reports and the pose its transforms show. Slide and Hold build clips that can be read off as
 * the root's x, so elapsed time turns into an expected number. Tests add states and transitions,
 * then set triggers or call Play or CrossFade, and step the runner. The step counts matter: the
 * first update after a start or a Play shows the start time, and time advances from the next one.
 */
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/curves/Easing.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

constexpr float TOLERANCE = 1e-4f;
// The step counts below rely on this being 1/120 s: 60 steps cover a half-second clip.
constexpr double FRAME = HeadlessRunner::FRAME_SECONDS;

// Slides the animator's own object along X from 0 to `distance` over the clip, so x shows the clip's
// progress.
AnimationClip Slide(double length, bool loop, float distance = 10.0f) {
    AnimationClip clip(length, loop);
    clip.AddTrack({"", AnimatedProperty::LocalPosition, {{0.0, {0, 0, 0}}, {length, {distance, 0, 0}}}});
    return clip;
}

// Holds the object at x for as long as the state lasts.
AnimationClip Hold(float x, double length = 1.0) {
    AnimationClip clip(length, false);
    clip.AddTrack({"", AnimatedProperty::LocalPosition, {{0.0, {x, 0, 0}}}});
    return clip;
}

class AnimatorTest : public EngineTest {
  protected:
    // Members are initialised in declaration order, so customer must stay declared before body and
    // body before arm, as each is the parent of the next.
    AnimatorTest()
        : customer(Create("Customer")), body(Create("Body", &customer)), arm(Create("ArmR", &body)) {}

    Animator& AddAnimator() { return customer.AddComponent<Animator>(); }
    float X() const { return customer.transform().localPosition().x; }
    // Rebuilds the whole log text, so a change to the Animator's wording or to the name given to
    // customer breaks the match.
    std::string Warning(const std::string& problem, const std::string& name) const {
        return "Animator on 'Customer': " + problem + " '" + name + "', ignored";
    }

    GameObject& customer;
    GameObject& body;
    GameObject& arm;
};

TEST_F(AnimatorTest, TriggerTransitionHappensOnTheNextUpdateAndConsumesTheTrigger) {
    Animator& animator = AddAnimator();
    // No state is chosen by hand; the animator starts in the one added first.
    animator.AddState("Idle", Slide(1.0, true));
    animator.AddState("Wave", Slide(1.0, false));
    animator.AddTransition("Idle", "Wave", {.trigger = "Wave"});
    animator.AddTransition("Wave", "Idle", {.trigger = "Wave"});
    runner.StepFrames(3);
    ASSERT_TRUE(animator.IsInState("Idle"));

    animator.SetTrigger("Wave");
    EXPECT_TRUE(animator.IsInState("Idle"));
    runner.StepFrame();
    EXPECT_EQ(animator.GetCurrentStateName(), "Wave");
    // The update that takes the transition shows the new state at time 0, without adding its own
    // frame, so both values are exact.
    EXPECT_EQ(animator.normalizedTime(), 0.0);
    EXPECT_EQ(X(), 0.0f);
    // Taking Idle -> Wave used the trigger up, so Wave -> Idle does not fire on it.
    runner.StepFrames(5);
    EXPECT_TRUE(animator.IsInState("Wave"));

    animator.SetTrigger("Wave");
    animator.ResetTrigger("Wave");
    runner.StepFrames(5);
    EXPECT_TRUE(animator.IsInState("Wave"));
}

TEST_F(AnimatorTest, TransitionWithoutConditionsIsTakenInTheUpdateThatEntersItsState) {
    Animator& animator = AddAnimator();
    animator.AddState("Entry", Hold(3.0f));
    animator.AddState("Idle", Hold(1.0f));
    animator.AddTransition("Entry", "Idle");
    runner.StepFrame();
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(X(), 1.0f);
}

TEST_F(AnimatorTest, ExitTimeTransitionIsTakenWhenTheClipEnds) {
    Animator& animator = AddAnimator();
    animator.AddState("Idle", Hold(0.0f));
    animator.AddState("Clap", Slide(0.5, false));
    // exitTime counts in clip lengths, so 1.0 is one full pass; a duration of 0 switches without a
    // blend.
    animator.AddTransition("Clap", "Idle", {.exitTime = 1.0, .duration = 0.0});
    animator.Play("Clap");
    // The first update shows time 0; the next 59 advance 59/60 of the half-second clip.
    runner.StepFrames(60);
    EXPECT_TRUE(animator.IsInState("Clap"));
    EXPECT_LT(animator.normalizedTime(), 1.0);
    EXPECT_NEAR(X(), 10.0f * 59.0f / 60.0f, TOLERANCE);
    // The 61st update makes the 60th advance of 1/120 s, which completes the half second.
    runner.StepFrame();
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, OneShotClipHoldsItsLastPoseWhileTimeRunsOn) {
    Animator& animator = AddAnimator();
    animator.AddState("Merge", Slide(0.5, false));
    runner.Advance(1.0);
    // 120 updates give 119 advances, about 0.99 s of a 0.5 s clip, so normalised time reaches
    // about 1.98. Only the pose stops at the end.
    EXPECT_GT(animator.normalizedTime(), 1.9);
    EXPECT_EQ(X(), 10.0f);
}

TEST_F(AnimatorTest, LoopingClipWraps) {
    Animator& animator = AddAnimator();
    animator.AddState("Walk", Slide(1.0, true));
    // Uses up the update that shows time 0, so that Advance adds the full 1.25 s.
    runner.StepFrame();
    runner.Advance(1.25);
    EXPECT_NEAR(animator.normalizedTime(), 1.25, 1e-9);
    EXPECT_NEAR(X(), 2.5f, TOLERANCE);
}

// One combination of speeds. The expected time is taken after half a second of a 2 s clip, so
// normal speed gives 0.25 and doubling either speed gives 0.5.
struct SpeedCase {
    const char* name;
    double animatorSpeed;
    double stateSpeed;
    double timeScale;
    bool unscaled;
    double expectedNormalizedTime;
};

class AnimatorSpeedTest : public AnimatorTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimatorSpeedTest, StateTimeRunsAtTheProductOfTheSpeeds) {
    const SpeedCase& c = GetParam();
    Animator& animator = AddAnimator();
    animator.AddState("Walk", Slide(2.0, true), c.stateSpeed);
    animator.SetSpeed(c.animatorSpeed);
    animator.SetUpdateUnscaled(c.unscaled);
    engine.time().SetTimeScale(c.timeScale);
    runner.StepFrame();
    runner.Advance(0.5);
    EXPECT_NEAR(animator.normalizedTime(), c.expectedNormalizedTime, 1e-9);
    EXPECT_NEAR(X(), 10.0f * static_cast<float>(c.expectedNormalizedTime), TOLERANCE);
}

// A speed of -1 holds the clip at 0 instead of playing it backwards. Unscaled updates leave the
// time scale out, so a game paused at scale 0 still reaches 0.25. GoogleTest builds the test names
// from the case names, which must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Speeds, AnimatorSpeedTest,
                         ::testing::Values(SpeedCase{"normal", 1.0, 1.0, 1.0, false, 0.25},
                                           SpeedCase{"frozen", 0.0, 1.0, 1.0, false, 0.0},
                                           SpeedCase{"negativeFreezes", -1.0, 1.0, 1.0, false, 0.0},
                                           SpeedCase{"double", 2.0, 1.0, 1.0, false, 0.5},
                                           SpeedCase{"doubleState", 1.0, 2.0, 1.0, false, 0.5},
                                           SpeedCase{"halfTimeScale", 1.0, 1.0, 0.5, false, 0.125},
                                           SpeedCase{"pausedGame", 1.0, 1.0, 0.0, false, 0.0},
                                           SpeedCase{"pausedGameUnscaled", 1.0, 1.0, 0.0, true, 0.25}),
                         [](const auto& speedCase) { return std::string(speedCase.param.name); });

TEST_F(AnimatorTest, PlayAtHalfTimeShowsTheMiddlePoseAtOnceAndHoldsItForTheFirstUpdate) {
    Animator& animator = AddAnimator();
    animator.AddState("Idle", Hold(-1.0f));
    animator.AddState("Slide", Slide(2.0, false));
    runner.StepFrame();
    // The arguments are state, layer and normalised start time. Play poses the object itself,
    // without waiting for an update.
    animator.Play("Slide", 0, 0.5);
    EXPECT_EQ(X(), 5.0f);
    runner.StepFrame();
    EXPECT_EQ(animator.normalizedTime(), 0.5);
    EXPECT_EQ(X(), 5.0f);
    runner.StepFrame();
    EXPECT_NEAR(X(), 5.0f + 10.0f * static_cast<float>(FRAME / 2.0), TOLERANCE);
}

TEST_F(AnimatorTest, KeyframeTracksHitTheirKeysExactlyAndEaseInBetween) {
    constexpr double LENGTH = 2.0;
    // Keys out of order on purpose; each key's ease shapes the way into it.
    AnimationClip upgrade(LENGTH, false);
    upgrade.AddTrack({"Body/ArmR",
                      AnimatedProperty::LocalPosition,
                      {{2.0, {4, 0, -1}, Ease::OutBack}, {0.0, {0, 1, 0}}, {0.5, {2, 3, 1}, Ease::InQuad}}});
    upgrade.AddTrack({"Body",
                      AnimatedProperty::LocalEulerAngles,
                      {{0.0, {0, 0, 0}}, {1.0, {0, 270, 0}, Ease::OutCubic}, {2.0, {0, 360, 0}}}});
    upgrade.AddTrack({"", AnimatedProperty::LocalScale, {{0.0, {1, 1, 1}}, {2.0, {1.5f, 0.5f, 1}}}});
    // Copied before the clip is moved into the state, because the keys also supply the expected
    // values below.
    const std::vector<KeyframeTrack> tracks = upgrade.tracks();
    Animator& animator = AddAnimator();
    animator.AddState("Upgrade", std::move(upgrade));

    // Play takes a share of the clip, not seconds. The clip does not loop, so the keys at 2 s,
    // share 1.0, show the end pose instead of wrapping to the start.
    const auto poseAt = [&](double seconds) { animator.Play("Upgrade", 0, seconds / LENGTH); };
    for (const Keyframe& key : tracks[0].keys) {
        poseAt(key.time);
        EXPECT_EQ(arm.transform().localPosition(), key.value) << key.time;
    }
    for (const Keyframe& key : tracks[1].keys) {
        poseAt(key.time);
        const glm::quat expected = Transform::EulerToQuaternion(key.value);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_NEAR(glm::abs(glm::dot(body.transform().localRotation(), expected)), 1.0f, 1e-6f) << key.time;
    }
    for (const Keyframe& key : tracks[2].keys) {
        poseAt(key.time);
        EXPECT_EQ(customer.transform().localScale(), key.value) << key.time;
    }

    // Half way into the key at 0.5 s, which eases in quadratically, and a third of the way into the next.
    poseAt(0.25);
    // InQuad turns 0.5 into 0.25, so x reaches 0.5 on its way from 0 to 2, and y reaches 1.5 on
    // its way from 1 to 3.
    EXPECT_NEAR(arm.transform().localPosition().x, 2.0f * 0.25f, TOLERANCE);
    EXPECT_NEAR(arm.transform().localPosition().y, 1.0f + 2.0f * 0.25f, TOLERANCE);
    poseAt(1.0);
    const auto overshoot = static_cast<float>(EvaluateEase(Ease::OutBack, 1.0 / 3.0));
    EXPECT_NEAR(arm.transform().localPosition().x, 2.0f + 2.0f * overshoot, TOLERANCE);
    // Half way into the OutCubic key at 1 s: 1 - 0.5^3 of the way.
    poseAt(0.5);
    // This is 236.25 degrees. The angles are blended before they become a rotation; blending
    // rotations along the shortest arc would turn the other way, towards -90 degrees, and miss it.
    const glm::quat halfTurn = Transform::EulerToQuaternion({0, 270.0f * 0.875f, 0});
    EXPECT_NEAR(glm::abs(glm::dot(body.transform().localRotation(), halfTurn)), 1.0f, 1e-6f);
}

TEST_F(AnimatorTest, PropertiesTheCurrentStateLeavesAloneGoBackToRest) {
    // A rest angle other than zero tells a return to the object's own pose from a reset to no
    // rotation.
    arm.transform().SetLocalEulerAngles({0, 0, 15});
    const glm::quat rest = arm.transform().localRotation();
    AnimationClip wave(1.0, true);
    wave.AddTrack({"Body/ArmR", AnimatedProperty::LocalEulerAngles, {{0.0, {0, 0, 120}}}});
    Animator& animator = AddAnimator();
    animator.AddState("Idle", Hold(0.0f));
    animator.AddState("Wave", std::move(wave));
    animator.Play("Wave");
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 120.0f, TOLERANCE);
    animator.Play("Idle");
    EXPECT_EQ(arm.transform().localRotation(), rest);
}

TEST_F(AnimatorTest, SamplerPosesAfterTheTracksWithTheClipProgress) {
    std::vector<double> progress;
    AnimationClip bob = Slide(1.0, true);
    bob.SetSampler([&](Transform& root, double p) {
        // Builds on the position the track has written; if the sampler ran first, the track would
        // overwrite the lift and y would be 0.
        progress.push_back(p);
        root.SetLocalPosition(root.localPosition() + glm::vec3(0, 1, 0));
    });
    Animator& animator = AddAnimator();
    animator.AddState("Bob", std::move(bob));
    animator.Play("Bob", 0, 1.75);
    // 1.75 passes of a looping clip leave 0.75. The single entry comes from Play, as no frame is
    // stepped here.
    EXPECT_EQ(progress, std::vector<double>{0.75});
    EXPECT_EQ(customer.transform().localPosition(), glm::vec3(7.5f, 1, 0));
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheShownPoseIntoTheNewState) {
    Animator& animator = AddAnimator();
    animator.AddState("Idle", Hold(0.0f));
    animator.AddState("Jump", Hold(10.0f));
    animator.AddTransition("Idle", "Jump", {.trigger = "Jump", .duration = 0.5});
    runner.StepFrame();
    animator.SetTrigger("Jump");
    runner.StepFrame();
    EXPECT_TRUE(animator.IsInState("Jump"));
    EXPECT_TRUE(animator.isInTransition());
    EXPECT_EQ(X(), 0.0f);

    // 30 frames are 0.25 s, half of the 0.5 s fade from 0 to 10.
    runner.StepFrames(30);
    EXPECT_NEAR(X(), 5.0f, TOLERANCE);
    // Fading back mid-way starts from the blended pose: nothing jumps. The first update after the call
    // shows the fade's start again.
    animator.CrossFade("Idle", 0.5);
    EXPECT_NEAR(X(), 5.0f, TOLERANCE);
    // One update repeats the start and 30 advance, which is half way from 5 to 0.
    runner.StepFrames(31);
    EXPECT_NEAR(X(), 2.5f, TOLERANCE);
    runner.StepFrames(30);
    EXPECT_FALSE(animator.isInTransition());
    EXPECT_EQ(X(), 0.0f);
}

TEST_F(AnimatorTest, DeactivatingStartsOverFromTheDefaultStateWithTriggersCleared) {
    Animator& animator = AddAnimator();
    animator.AddState("Idle", Slide(1.0, true));
    animator.AddState("Clap", Hold(3.0f));
    animator.AddTransition("Idle", "Clap", {.trigger = "Clap"});
    runner.StepFrame();
    animator.Play("Clap");
    // Left pending: Idle -> Clap waits for this trigger, so if it survived deactivation the
    // animator would move on to Clap after coming back.
    animator.SetTrigger("Clap");
    customer.SetActive(false);
    runner.StepFrames(3);
    customer.SetActive(true);
    runner.StepFrames(3);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
    AnimationClip wave = Slide(1.0, true);
    wave.AddTrack({"Body/Missing", AnimatedProperty::LocalScale, {{0.0, {2, 2, 2}}}});
    Animator& animator = AddAnimator();
    animator.AddState("Idle", std::move(wave));
    animator.AddState("Idle", Hold(7.0f));
    // The transition is dropped together with its trigger, which is why setting Go warns as well.
    animator.AddTransition("Idle", "Nowhere", {.trigger = "Go"});
    runner.StepFrames(2);
    for (int i = 0; i < 3; ++i) {
        animator.SetTrigger("Nope");
        animator.ResetTrigger("Nope");
        animator.SetTrigger("Go");
        animator.Play("Nope");
        animator.Play("Idle", 1);
        animator.CrossFade("Nope", 0.2);
        animator.SetDefaultState("Nope");
        runner.StepFrame();
    }
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Five updates, the first at time 0, make four advances. A rejected call that restarted Idle
    // would leave x lower.
    EXPECT_NEAR(X(), 10.0f * static_cast<float>(4 * FRAME), TOLERANCE);
    for (const std::string& warning :
         {Warning("no transition uses the trigger", "Nope"), Warning("no transition uses the trigger", "Go"),
          Warning("no state named", "Nope"), Warning("no state named", "Nowhere"), Warning("no layer", "1"),
          Warning("a second state named", "Idle"), Warning("no object at track path", "Body/Missing")}) {
        EXPECT_EQ(logged.Count(warning), 1u) << warning;
    }
    // The total rules out warnings beyond the seven listed. Play, CrossFade and SetDefaultState
    // share the one about the state Nope.
    EXPECT_EQ(logged.entries().size(), 7u);
}

}  // namespace
}  // namespace engine::testing
