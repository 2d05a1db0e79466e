/*
 * Plays tween sequences and checks what fires, in which order, and where the targets stand at
 * chosen times. Appended items follow one another, joined ones start with the item before them,
 * and inserted callbacks sit at a fixed time. Some tests take large engine steps that cross
 * several events at once, others go by frames of 1/120 second. The callbacks write to locals of
 * the test by reference, so those locals must outlive the stepping.
 */
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

using TweenSequenceTest = EngineTest;

TEST_F(TweenSequenceTest, ALargeStepFiresEveryCallbackOnceInTimeOrder) {
    GameObject& cake = Create();
    std::vector<std::string> log;
    // The returned lambda copies name, because the parameter is gone by the time the callback
    // fires.
    const auto note = [&](std::string name) { return [&log, name] { log.push_back(name); }; };
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::MoveX(cake.transform(), 2.0f, 0.4).OnComplete(note("move")))
        .InsertCallback(0.3, note("at 0.3"))
        .InsertCallback(0.1, note("at 0.1"))
        .AppendCallback(note("after move"))
        .AppendInterval(0.2)
        .Append(Tweens::MoveY(cake.transform(), 1.0f, 0.1).OnComplete(note("rise")))
        .InsertCallback(0.0, note("at 0"))
        .OnComplete(note("sequence"));

    // The move runs to 0.4, the interval to 0.6 and the rise to 0.7, so this one step crosses the
    // whole timeline. At 0.4 the move's own completion comes before the callback appended after
    // it.
    engine.Step(5.0);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0", "at 0.1", "at 0.3", "move", "after move", "rise",
                                             "sequence"}));
    EXPECT_EQ(cake.transform().position(), glm::vec3(2.0f, 1.0f, 0.0f));
    EXPECT_FALSE(sequence.IsActive());
    runner.StepFrames(10);
    EXPECT_EQ(log.size(), 7u);
}

TEST_F(TweenSequenceTest, ItsTweensWaitForTheTimelineAndReadTheirStartThere) {
    GameObject& layer = Create();
    std::vector<float> startsOfSecond;
    Tween second = Tweens::MoveX(layer.transform(), 3.0f, 0.5).SetEase(Ease::Linear).OnUpdate([&] {
        startsOfSecond.push_back(layer.transform().position().x);
    });
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::MoveX(layer.transform(), 1.0f, 0.5))
        .Append(second)
        .Join(Tweens::MoveY(layer.transform(), 2.0f, 0.25));
    // 0.5 + 0.5: the joined tween runs from 0.5 to 0.75 and does not lengthen the timeline.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0);

    runner.StepFrames(30);
    EXPECT_TRUE(startsOfSecond.empty());
    EXPECT_EQ(layer.transform().position().y, 0.0f);
    runner.StepFrames(30);
    // Frame 60 is the hand-over at 0.5 seconds: the second tween has had one update, at its start,
    // and x is still the 1 left by the first.
    ASSERT_EQ(startsOfSecond.size(), 1u);
    EXPECT_EQ(startsOfSecond.front(), 1.0f);
    runner.StepFrames(30);
    // A quarter second into the second tween, x is halfway from 1 to 3, and the joined move has
    // already reached 2.
    EXPECT_NEAR(layer.transform().position().x, 2.0f, 1e-4f);
    EXPECT_EQ(layer.transform().position().y, 2.0f);
    EXPECT_TRUE(second.IsActive());
    // The refusal is logged and the tween stays in place, so x still reaches 3 below.
    second.Kill();
    EXPECT_TRUE(logged.Contains("Kill ignored: a tween inside a sequence is played by its sequence"));
    runner.StepFrames(30);
    EXPECT_EQ(layer.transform().position().x, 3.0f);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenSequenceTest, RestartLoopsReplayFromTheStartValuesAndFireEachLoop) {
    GameObject& cake = Create();
    std::vector<std::string> log;
    int completions = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendCallback([&] { log.push_back("begin"); })
        .Append(Tweens::MoveX(cake.transform(), 1.0f, 0.5).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("end"); })
        .SetLoops(3)
        .OnComplete([&] { ++completions; });

    // One loop lasts 0.5 seconds, so 0.75 plays a full loop and half of the next, which has
    // already fired its begin.
    engine.Step(0.75);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "begin"}));
    EXPECT_NEAR(cake.transform().position().x, 0.5f, 1e-5f);
    // Time 1.25 is halfway through the third loop; its begin is the fifth entry.
    engine.Step(0.5);
    EXPECT_NEAR(cake.transform().position().x, 0.5f, 1e-5f);
    EXPECT_EQ(log.size(), 5u);
    // The third loop ends at 1.5; the 0.75 seconds left over must not start a fourth.
    engine.Step(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "begin", "end", "begin", "end"}));
    EXPECT_EQ(cake.transform().position().x, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSequenceTest, AYoyoSequenceComesBackWithoutFiringOnTheWayBack) {
    GameObject& cake = Create();
    int callbacks = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::MoveY(cake.transform(), 1.0f, 0.5).SetEase(Ease::Linear))
        .Append(Tweens::MoveY(cake.transform(), 3.0f, 0.5).SetEase(Ease::Linear))
        .InsertCallback(0.25, [&] { ++callbacks; })
        .SetLoops(2, LoopType::Yoyo);
    // Half a second into the way back the timeline stands at 0.5, where the first move ended at 1.
    engine.Step(1.5);
    EXPECT_NEAR(cake.transform().position().y, 1.0f, 1e-5f);
    // Now at 0.25 on the timeline, halfway through the first move and at the callback's own time.
    // The final count of 1 is the firing on the way out.
    engine.Step(0.25);
    EXPECT_NEAR(cake.transform().position().y, 0.5f, 1e-5f);
    engine.Step(1.0);
    EXPECT_EQ(cake.transform().position().y, 0.0f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenSequenceTest, KillCompleteRunsTheRestOfTheTimelineWhilePlainKillRunsNothing) {
    for (const bool complete : {false, true}) {
        GameObject& cake = Create();
        std::vector<std::string> log;
        Sequence sequence = Tweens::NewSequence();
        sequence.Append(Tweens::MoveX(cake.transform(), 1.0f, 0.5))
            .AppendCallback([&] { log.push_back("middle"); })
            .Append(Tweens::MoveZ(cake.transform(), 1.0f, 0.5).OnComplete([&] { log.push_back("last"); }))
            .OnComplete([&] { log.push_back("sequence"); });
        // Twelve frames are 0.1 seconds, so the kill lands in the first move, before anything is
        // logged.
        runner.StepFrames(12);
        sequence.Kill(complete);
        // The whole sequence lasts 120 frames, so 200 would reveal a killed one that played on.
        runner.StepFrames(200);
        if (complete) {
            EXPECT_EQ(log, (std::vector<std::string>{"middle", "last", "sequence"}));
            EXPECT_EQ(cake.transform().position(), glm::vec3(1.0f, 0.0f, 1.0f));
        } else {
            EXPECT_TRUE(log.empty());
            EXPECT_LT(cake.transform().position().x, 1.0f);
            EXPECT_EQ(cake.transform().position().z, 0.0f);
        }
        // log belongs to this turn of the loop, so nothing that refers to it may still be active
        // here.
        EXPECT_EQ(engine.tweens().activeCount(), 0u);
    }
}

TEST_F(TweenSequenceTest, SequencesNestAndCompleteFromTheirOwnCallbacks) {
    GameObject& cake = Create();
    std::vector<std::string> log;
    Sequence inner = Tweens::NewSequence();
    inner.Append(Tweens::Scale(cake.transform(), 2.0f, 0.2)).AppendCallback([&] { log.push_back("inner"); });
    Sequence outer = Tweens::NewSequence();
    // In the outer timeline the interval ends at 0.1, the inner sequence at 0.3 and the last move
    // at 1.3. Advancing 0.5 seconds reaches x = 4 and "done" because of the Complete call in the
    // callback.
    outer.AppendInterval(0.1)
        .Append(inner)
        .AppendCallback([&] {
            log.push_back("outer");
            outer.Complete();
        })
        .Append(Tweens::MoveX(cake.transform(), 4.0f, 1.0))
        .OnComplete([&] { log.push_back("done"); });
    // Too late: the tween is not taken in and plays on its own.
    inner.Append(Tweens::MoveY(cake.transform(), 1.0f, 0.1));
    EXPECT_TRUE(logged.Contains(
        "A sequence that is playing or inside another sequence cannot change; the change is ignored"));

    runner.Advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer", "done"}));
    EXPECT_EQ(cake.transform().localScale(), glm::vec3(2.0f));
    EXPECT_EQ(cake.transform().position(), glm::vec3(4.0f, 1.0f, 0.0f));
}

TEST_F(TweenSequenceTest, ADestroyedTargetLeavesTheRestOfTheSequencePlaying) {
    GameObject& doomed = Create("Doomed");
    GameObject& survivor = Create("Survivor");
    std::vector<std::string> log;
    Sequence sequence = Tweens::NewSequence();
    // The completion callback of the doomed move must stay silent, while the joined move and the
    // appended callback carry on.
    sequence.Append(Tweens::MoveX(doomed.transform(), 1.0f, 0.2).OnComplete([&] { log.push_back("doomed"); }))
        .Join(Tweens::MoveX(survivor.transform(), 1.0f, 0.2))
        .AppendCallback([&] { log.push_back("callback"); });
    engine.Destroy(doomed);
    runner.Advance(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"callback"});
    EXPECT_EQ(survivor.transform().position().x, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace engine::testing
