/*
 * Checks single tweens: exact ends, delays, loop types, time scale, order of running, kills from
 * inside callbacks, and what is dropped with a destroyed target or owner. A tween made through
 * Tweens is moved forward by the engine in the tween phase of a frame, and the Tween handle
 * configures, queries or stops it. StepFrame advances 1/120 second, so many expected values are
 * fractions of frames, while engine.Step takes a step of a chosen length. Two parameterised suites
 * hold the tables for loops and for the ways a delayed call can end.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tweens.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

using TweenTest = EngineTest;

constexpr double FRAME = HeadlessRunner::FRAME_SECONDS;

// Compares exactly, axis by axis, so a failure shows which coordinate is off.
void ExpectVec3Eq(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// Gives the angle between two rotations in degrees, from 0 to 180. abs is needed because q and -q
// are the same rotation, and the cap at 1 keeps rounding from giving acos an argument that yields
// NaN. A dot product of 0.7071 gives 45 degrees, doubled to 90. Whole turns do not show: 360
// degrees reads as 0.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f *
                        std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))));
}

TEST_F(TweenTest, EndsOnTheExactEndValueAndCompletesOnceInThatFrame) {
    GameObject& cake = Create("Cake");
    const glm::vec3 end(0.1f, 2.7f, -3.3f);
    std::vector<std::int64_t> completedFrames;
    glm::vec3 seenInOnComplete(0.0f);
    Tween tween = Tweens::Move(cake.transform(), end, 0.5).OnComplete([&] {
        completedFrames.push_back(engine.time().frameCount());
        // Read inside the callback to show that the end value is written before completion is
        // announced.
        seenInOnComplete = cake.transform().position();
    });

    runner.StepFrames(30);
    const glm::vec3 halfway = cake.transform().position();
    EXPECT_GT(halfway.y, 0.0f);
    EXPECT_LT(halfway.y, end.y);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(tween.Elapsed(), 0.25, 1e-9);

    // Makes 120 frames in all, twice the tween's length, so a second completion would show up in
    // the list.
    runner.StepFrames(90);
    EXPECT_EQ(completedFrames, std::vector<std::int64_t>{60});
    ExpectVec3Eq(seenInOnComplete, end);
    ExpectVec3Eq(cake.transform().position(), end);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, ReadsTheStartValueWhenTheDelayEnds) {
    GameObject& plate = Create("Plate");
    std::vector<float> written;
    Tweens::MoveX(plate.transform(), 10.0f, 1.0).SetEase(Ease::Linear).SetDelay(0.5).OnUpdate([&] {
        written.push_back(plate.transform().position().x);
    });
    runner.StepFrames(30);
    EXPECT_TRUE(written.empty());
    // Moved while the delay is running: a start value read at creation would be 0, not 4.
    plate.transform().SetPosition({4.0f, 1.0f, 0.0f});

    runner.StepFrames(30);
    ASSERT_EQ(written.size(), 1u);
    // Frame 60 ends the delay with no time left over, so the first update writes the start value
    // itself.
    EXPECT_NEAR(written.front(), 4.0f, 1e-4f);
    runner.StepFrame();
    EXPECT_NEAR(plate.transform().position().x, 4.0f + 6.0f / 120.0f, 1e-4f);
    EXPECT_EQ(plate.transform().position().y, 1.0f);
}

TEST_F(TweenTest, ASecondTweenOnTheSamePropertyStartsWhereTheFirstEnded) {
    GameObject& layer = Create("Layer");
    // Negative means not yet recorded; the second tween's values run from 1 to 3.
    float firstValueOfSecond = -1.0f;
    Tweens::MoveLocalY(layer.transform(), 1.0f, 0.2).OnComplete([&] {
        Tweens::MoveLocalY(layer.transform(), 3.0f, 0.2).SetEase(Ease::Linear).OnUpdate([&] {
            if (firstValueOfSecond < 0.0f) {
                firstValueOfSecond = layer.transform().localPosition().y;
            }
        });
    });
    runner.Advance(0.6);
    // The first tween ends in frame 24. The second, created in its callback, gets its first update
    // a frame later, 1/24 of the way from 1 to 3: about 1.083.
    EXPECT_NEAR(firstValueOfSecond, 1.0f + 2.0f / 24.0f, 1e-4f);
    EXPECT_EQ(layer.transform().localPosition().y, 3.0f);

    // Created between frames and not in a callback, so the very next frame already moves it.
    Tween later = Tweens::MoveLocalY(layer.transform(), 5.0f, 0.2).SetEase(Ease::Linear);
    runner.StepFrame();
    EXPECT_NEAR(layer.transform().localPosition().y, 3.0f + 2.0f / 24.0f, 1e-4f);
    EXPECT_TRUE(later.IsActive());
}

TEST_F(TweenTest, RestartLoopsFollowTheClockOverManyLoopsWithAnAwkwardStep) {
    GameObject& owner = Create();
    float value = 0.0f;
    // 0.3 seconds is not a whole number of 0.0071 steps, so loops end in the middle of a step.
    // Dropping the remainder there would add an error with each loop.
    const double loop = 0.3;
    Tweens::Value<float>(
        owner, [&] { return value; }, [&](float v) { value = v; }, 1.0f, loop)
        .SetEase(Ease::Linear)
        .SetLoops(INFINITE_LOOPS);
    for (int frame = 0; frame < 20000; ++frame) {
        engine.Step(0.0071);
        if (frame % 997 == 0) {
            const double expected = std::fmod(engine.time().time(), loop) / loop;
            ASSERT_NEAR(value, expected, 1e-4) << "frame " << frame;
        }
    }
    // 20000 steps of 0.0071 make 142 seconds, about 473 loops.
    EXPECT_GT(engine.time().time() / loop, 400.0);
}

// One row: a tween from 0 to 2 with one second per loop is stepped by at seconds in one go, then
// its value and whether it has ended are compared.
struct LoopCase {
    LoopType type;
    int loops;
    double at;
    float expected;
    bool finished;
};

class TweenLoopTest : public EngineTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopTypesShapeTheValue) {
    const LoopCase& c = GetParam();
    GameObject& owner = Create();
    float value = 0.0f;
    Tween tween = Tweens::Value<float>(
                      owner, [&] { return value; }, [&](float v) { value = v; }, 2.0f, 1.0)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type);
    engine.Step(c.at);
    EXPECT_NEAR(value, c.expected, 1e-5f);
    EXPECT_EQ(!tween.IsActive(), c.finished);
}

// A quarter of the second loop gives 0.5 for Restart and 2 - 0.5 = 1.5 for Yoyo. Incremental adds
// 2 for each finished loop: 1.5 seconds give 2 + 1 = 3, three loops stop at 6, and the row with -1
// loops is still going at 10 * 2 + 1 = 21.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{LoopType::Restart, 3, 1.25, 0.5f, false},     // second loop from the start
                      LoopCase{LoopType::Restart, 3, 5.0, 2.0f, true},       // ends on the end value
                      LoopCase{LoopType::Yoyo, 3, 1.25, 1.5f, false},        // on its way back
                      LoopCase{LoopType::Yoyo, 2, 5.0, 0.0f, true},          // an even yoyo ends at the start
                      LoopCase{LoopType::Yoyo, 3, 5.0, 2.0f, true},          //
                      LoopCase{LoopType::Incremental, 3, 1.5, 3.0f, false},  // goes on from the last end
                      LoopCase{LoopType::Incremental, 3, 9.0, 6.0f, true},   //
                      LoopCase{LoopType::Incremental, -1, 10.5, 21.0f, false}));

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    GameObject& scaled = Create("Scaled");
    GameObject& unscaled = Create("Unscaled");
    int unscaledCalls = 0;
    int scaledCalls = 0;
    Tweens::MoveX(scaled.transform(), 1.0f, 0.5);
    // true puts the tween on unscaled time; the last argument of the second DelayedCall does the
    // same.
    Tweens::MoveX(unscaled.transform(), 1.0f, 0.5).SetUpdate(true);
    Tweens::DelayedCall(0.2, [&] { ++scaledCalls; });
    Tweens::DelayedCall(
        0.2, [&] { ++unscaledCalls; }, true);
    engine.time().SetTimeScale(0.0);

    runner.Advance(1.0);
    EXPECT_EQ(scaled.transform().position().x, 0.0f);
    EXPECT_EQ(unscaled.transform().position().x, 1.0f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);

    // The scaled tweens pick up with none of their time used, so 0.6 seconds finish both the 0.5
    // move and the 0.2 call.
    engine.time().SetTimeScale(1.0);
    runner.Advance(0.6);
    EXPECT_EQ(scaled.transform().position().x, 1.0f);
    EXPECT_EQ(scaledCalls, 1);
}

// Creates a delayed call from its Update, which runs before the tween phase of the same frame.
class DelayedCallFromUpdate : public Component {
  public:
    // Has to point at the test's vector before the call fires; the component does not own it.
    std::vector<std::string>* log = nullptr;
    bool scheduled = false;

  private:
    void Update() override {
        if (!scheduled) {
            scheduled = true;
            // Frame() is evaluated when the call fires, so the entry names the frame of the firing
            // and not of the scheduling.
            Tweens::DelayedCall(*this, 0.0, [this] { log->push_back("update@" + Frame()); });
        }
    }
    std::string Frame() const { return std::to_string(engine().time().frameCount()); }
};

TEST_F(TweenTest, RunsInCreationOrderAndWhatTheTweenPhaseCreatesWaitsAFrame) {
    std::vector<std::string> log;
    const auto frame = [&] { return std::to_string(engine.time().frameCount()); };
    // Killed ones leave free slots behind, so creation order and slot order differ below.
    Tweens::DelayedCall(5.0, [] {}).Kill();
    Tweens::DelayedCall(5.0, [] {}).Kill();
    // Uses up frame 1, so the calls made below are due in frame 2.
    runner.StepFrame();

    Tweens::DelayedCall(0.0, [&] {
        log.push_back("a@" + frame());
        // Created during the tween phase of frame 2, so even a delay of 0 waits until frame 3.
        // Otherwise a callback that schedules itself again could keep the phase from ending.
        Tweens::DelayedCall(0.0, [&] { log.push_back("inner@" + frame()); });
    });
    Tweens::DelayedCall(0.0, [&] { log.push_back("b@" + frame()); });
    Tweens::DelayedCall(0.0, [&] { log.push_back("c@" + frame()); });
    // Its call is created in the Update of frame 2, after a, b and c, so it still runs in that
    // frame but behind them.
    Create().AddComponent<DelayedCallFromUpdate>().log = &log;
    runner.StepFrame();
    runner.StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"a@2", "b@2", "c@2", "update@2", "inner@3"}));
}

TEST_F(TweenTest, KillingAnotherTweenFromACallbackIsSafe) {
    GameObject& cake = Create();
    std::vector<std::string> log;
    // Declared ahead of the first callback, which captures them by reference, and assigned further
    // down before a frame runs.
    Tween later;
    Tween completed;
    Tween self = Tweens::DelayedCall(0.1, [&] {
        log.push_back("first");
        // later is due in the same frame but was created after this call, so it has not fired yet
        // and must not.
        later.Kill();
        // The first Kill(true) jumps to the end and runs the completion callback inside this one;
        // the repeat finds the tween ended and adds no second entry.
        completed.Kill(true);
        completed.Kill(true);
        self.Kill();
    });
    later = Tweens::DelayedCall(0.1, [&] { log.push_back("later"); });
    completed = Tweens::MoveY(cake.transform(), 4.0f, 10.0).OnComplete([&] { log.push_back("completed"); });
    runner.Advance(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "completed"}));
    EXPECT_EQ(cake.transform().position().y, 4.0f);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, KillCompleteJumpsToTheEndAndCallsBackWhilePlainKillStopsWhereItIs) {
    for (const bool complete : {false, true}) {
        GameObject& cake = Create();
        int completions = 0;
        int updates = 0;
        Tween tween =
            Tweens::Scale(cake.transform(), 3.0f, 1.0).OnComplete([&] { ++completions; }).OnUpdate([&] {
                ++updates;
            });
        runner.Advance(0.5);
        const glm::vec3 midway = cake.transform().localScale();
        tween.Kill(complete);
        runner.Advance(1.0);
        const int updatesAfterKill = updates;
        // The handle now refers to an ended tween, so these calls must have no effect. Adding 10
        // makes a wrongly accepted callback stand out from the expected 0 or 1.
        tween.Kill(true);
        tween.SetEase(Ease::Linear).SetLoops(4).OnComplete([&] { completions += 10; });
        runner.StepFrame();

        EXPECT_EQ(completions, complete ? 1 : 0);
        ExpectVec3Eq(cake.transform().localScale(), complete ? glm::vec3(3.0f) : midway);
        EXPECT_EQ(updates, updatesAfterKill);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(tween.Duration(), 0.0);
    }
}

TEST_F(TweenTest, CompletingAForeverLoopEndsTheCurrentLoop) {
    GameObject& owner = Create();
    float value = 0.0f;
    int completions = 0;
    Tween tween = Tweens::Value<float>(
                      owner, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0)
                      .SetLoops(INFINITE_LOOPS, LoopType::Incremental)
                      .OnComplete([&] { ++completions; });
    // 2.5 seconds lie within the third loop, and Incremental adds 1 per loop, so completing lands
    // on 3.
    engine.Step(2.5);
    tween.Complete();
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DestroyingTheTargetOrOwnerDropsItsTweensWithoutCallbacks) {
    GameObject& doomed = Create("Doomed");
    GameObject& child = Create("Child", &doomed);
    struct Fader : Component {
        float alpha = 1.0f;
    };
    Fader& fader = Create("Fader").AddComponent<Fader>();
    int callbacks = 0;
    const auto count = [&] { ++callbacks; };
    Tweens::Move(doomed.transform(), {5.0f, 0.0f, 0.0f}, 1.0).OnUpdate(count).OnComplete(count);
    Tweens::RotateAdd(child.transform(), {0.0f, 360.0f, 0.0f}, 1.0).OnComplete(count);
    Tweens::DelayedCall(doomed, 0.5, count);
    // Made without an owner and tied to the child afterwards, so it has to go when the child goes
    // with its parent.
    Tweens::DelayedCall(0.5, count).SetTarget(child);
    // The getter and setter refer to the component itself, so neither may run after the
    // DestroyImmediate below.
    Tweens::Value<float>(
        fader, [&] { return fader.alpha; }, [&](float a) { fader.alpha = a; }, 0.0f, 1.0)
        .OnComplete(count);

    const ObjectId doomedId = doomed.id();
    engine.Destroy(doomed);
    engine.DestroyImmediate(fader);
    runner.StepFrame();
    // The check is on callbacks that come after the objects are gone, so anything counted up to
    // here is set aside.
    callbacks = 0;
    GameObject& newcomer = Create("Newcomer");
    GameObject& newcomerChild = Create("NewcomerChild", &newcomer);
    // The rest proves something only if a new object sits in a slot used before. A tween that
    // remembered the index alone would then move the newcomer.
    ASSERT_TRUE(newcomer.id().index == doomedId.index || newcomerChild.id().index == doomedId.index);

    runner.Advance(2.0);
    EXPECT_EQ(callbacks, 0);
    ExpectVec3Eq(newcomer.transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(AngleBetween(newcomerChild.transform().rotation(), glm::quat(1, 0, 0, 0)), 0.0f);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

// One way for a delayed call to end, with the number of times the call is expected to have run.
struct EndedCallCase {
    const char* name;
    bool owned;
    // What ends the call before its delay is up; nothing lets it fire.
    std::function<void(Engine&, GameObject& owner, Tween&)> end;
    int calls;

    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const EndedCallCase& c, std::ostream* out) { *out << c.name; }
};

class EndedDelayedCallTest : public TweenTest, public ::testing::WithParamInterface<EndedCallCase> {};

// A long session makes many delayed calls, with an owner or without: once one has fired or been ended, the
// engine lets go of it and of all it captured.
TEST_P(EndedDelayedCallTest, LeavesNothingBehind) {
    const EndedCallCase& c = GetParam();
    GameObject& owner = Create("Owner");
    // Its use count tells who still holds the callback, since a copy of the lambda carries a copy
    // of the pointer.
    const auto captured = std::make_shared<int>(0);
    Tween tween;
    {
        // Lives in this inner block so that its own copy of the pointer is gone before the count
        // is checked.
        const auto call = [captured] { ++*captured; };
        tween = c.owned ? Tweens::DelayedCall(owner, 0.1, call) : Tweens::DelayedCall(0.1, call);
    }
    // The fired cases have no function here and let the delay run out.
    if (c.end) {
        c.end(engine, owner, tween);
    }
    // Well past the delay of 0.1, so a call that was ended but still pending would fire and be
    // counted.
    runner.Advance(0.5);

    EXPECT_EQ(*captured, c.calls);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
    EXPECT_EQ(captured.use_count(), 1) << "the engine still holds the call";
}

// Complete runs the call, so that row expects 1, while the kills and the destroyed owner expect 0.
INSTANTIATE_TEST_SUITE_P(
    Ends, EndedDelayedCallTest,
    ::testing::Values(
        EndedCallCase{"unowned fired", false, nullptr, 1},
        EndedCallCase{"unowned killed", false, [](Engine&, GameObject&, Tween& tween) { tween.Kill(); }, 0},
        EndedCallCase{"unowned completed", false,
                      [](Engine&, GameObject&, Tween& tween) { tween.Complete(); }, 1},
        EndedCallCase{"unowned killed by a kill of all", false,
                      [](Engine& engine, GameObject&, Tween&) { engine.tweens().KillAll(); }, 0},
        EndedCallCase{"owned fired", true, nullptr, 1},
        EndedCallCase{"owned dropped with its owner", true,
                      [](Engine& engine, GameObject& owner, Tween&) { engine.Destroy(owner); }, 0}),
    ByCaseName());

TEST_F(TweenTest, RotatesTheShortWayOrAddsTurnsAboutWorldAxes) {
    GameObject& shortWay = Create("ShortWay");
    GameObject& spinner = Create("Spinner");
    GameObject& parent = Create("Parent");
    GameObject& local = Create("Local", &parent);
    parent.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // From 0 to 270 the short way is 90 degrees backwards, so halfway is -45 and not 135.
    Tweens::Rotate(shortWay.transform(), glm::vec3(0.0f, 270.0f, 0.0f), 1.0).SetEase(Ease::Linear);
    Tweens::RotateAdd(spinner.transform(), {0.0f, 720.0f, 0.0f}, 1.0).SetEase(Ease::Linear);
    Tweens::RotateLocal(local.transform(), glm::vec3(90.0f, 0.0f, 0.0f), 1.0);

    engine.Step(0.5);
    EXPECT_LT(AngleBetween(shortWay.transform().rotation(), glm::angleAxis(glm::radians(-45.0f), up)), 0.1f);
    // Half of 720 is a whole turn, which looks the same as no movement. The check at 0.625 seconds
    // tells them apart: 450 degrees, seen as 90.
    EXPECT_LT(AngleBetween(spinner.transform().rotation(), glm::angleAxis(glm::radians(0.0f), up)), 0.1f);
    engine.Step(0.125);
    EXPECT_LT(AngleBetween(spinner.transform().rotation(), glm::angleAxis(glm::radians(90.0f), up)), 0.1f);

    engine.Step(0.5);
    EXPECT_LT(AngleBetween(shortWay.transform().rotation(), glm::angleAxis(glm::radians(270.0f), up)), 0.1f);
    EXPECT_LT(AngleBetween(spinner.transform().rotation(), glm::quat(1, 0, 0, 0)), 0.1f);
    // Compared in local space: the parent is turned by 90 degrees, so the world rotation is a
    // different one.
    EXPECT_LT(
        AngleBetween(local.transform().localRotation(), Transform::EulerToQuaternion({90.0f, 0.0f, 0.0f})),
        0.1f);
}

TEST_F(TweenTest, GetterSetterTweensAnimateAnyValueAndCountRelativeEndsFromTheStart) {
    GameObject& owner = Create();
    glm::vec4 colour(1.0f, 0.5f, 0.0f, 1.0f);
    glm::vec2 anchored(10.0f, 20.0f);
    Tweens::Value<glm::vec4>(
        owner, [&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4(0.0f, 0.0f, 1.0f, 0.0f),
        0.4);
    // SetRelative makes the end an offset from the start: (10, 20) + (5, -5) = (15, 15).
    Tweens::Value<glm::vec2>(
        owner, [&] { return anchored; }, [&](glm::vec2 p) { anchored = p; }, glm::vec2(5.0f, -5.0f), 0.4)
        .SetRelative();
    Tweens::MoveLocal(owner.transform(), {0.0f, 1.0f, 0.0f}, 0.4).SetRelative().SetDelay(0.1);
    // Written after the tween is created but before its delay ends, so y ends at 2 + 1 = 3 and not
    // at 1.
    owner.transform().SetLocalPosition({2.0f, 2.0f, 2.0f});

    runner.Advance(0.6);
    EXPECT_EQ(colour, glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(anchored, glm::vec2(15.0f, 15.0f));
    ExpectVec3Eq(owner.transform().localPosition(), glm::vec3(2.0f, 3.0f, 2.0f));
}

TEST_F(TweenTest, MisuseIsReportedAndIgnored) {
    GameObject& cake = Create();
    Tween tween = Tweens::MoveX(cake.transform(), 1.0f, 1.0).SetDelay(-2.0);
    EXPECT_TRUE(
        logged.Contains("Tween delay must be a finite number of seconds >= 0, got -2.000000; using 0"));
    // Starts the tween, since the rejected delay became 0; from here on its delay can no longer be
    // changed.
    runner.StepFrame();
    tween.SetDelay(0.5).SetLoops(3);
    EXPECT_TRUE(logged.Contains("SetDelay ignored: the tween has already started"));
    EXPECT_EQ(tween.Duration(), 1.0);

    // A default-made handle refers to no tween; the chained calls must be accepted and do nothing.
    Tween inert;
    inert.SetEase(Ease::InBack).Kill(true);
    EXPECT_FALSE(inert.IsActive());
}

TEST_F(TweenTest, APausedTweenResumesWhereItStopped) {
    GameObject& cake = Create();
    Tween tween = Tweens::MoveX(cake.transform(), 1.0f, 1.0).SetEase(Ease::Linear);
    runner.StepFrames(30);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // If the tween's time had run on during the pause, the 30 + 60 + 30 frames would have finished
    // the one-second move.
    runner.StepFrames(60);
    EXPECT_NEAR(cake.transform().position().x, 0.25f, 1e-5f);
    tween.Play();
    runner.StepFrames(30);
    EXPECT_NEAR(cake.transform().position().x, 0.5f, 1e-5f);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, KillsByIdAndByObject) {
    GameObject& a = Create("A");
    GameObject& b = Create("B");
    int completions = 0;
    Tweens::MoveX(a.transform(), 1.0f, 1.0).SetId("wobble").OnComplete([&] { ++completions; });
    Tweens::MoveX(b.transform(), 1.0f, 1.0).SetId("wobble");
    Tweens::MoveY(b.transform(), 1.0f, 1.0);
    // Made without an owner; SetTarget is what lets IsTweening(a) and KillTweensOf(a) find it.
    Tweens::DelayedCall(1.0, [] {}).SetTarget(a);

    // Two tweens carry the id. Completing them leaves the y move on b and the delayed call tied to
    // a, which the later kills take one at a time.
    EXPECT_EQ(engine.tweens().Kill("wobble", true), 2u);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a.transform().position().x, 1.0f);
    EXPECT_TRUE(engine.tweens().IsTweening(a));
    EXPECT_EQ(engine.tweens().KillTweensOf(a), 1u);
    EXPECT_FALSE(engine.tweens().IsTweening(a));
    EXPECT_TRUE(engine.tweens().IsTweening(b));
    EXPECT_EQ(engine.tweens().KillAll(), 1u);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
