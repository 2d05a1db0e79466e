/*
 * Feeds scripted pointer events into the touch input and checks which finger events come out, in
 * what order and to which listeners. Events are queued first and delivered when a frame is
 * stepped, so timing is expressed in frame numbers. A listener component writes every event it
 * hears into a shared list, which is compared with the expected text. The later tests cover the
 * state seen from inside a handler, and listeners that are destroyed, unsubscribed or added in the
 * middle of an event.
 */
#include <string>
#include <vector>

#include "engine/core/TouchInput.h"
#include "support/CaseName.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

// Writes "down 1", "up 1", "tap 1" for the finger events it hears.
class FingerListener : public Component {
  public:
    // Keeps only a reference, so the list must outlive the component.
    explicit FingerListener(Events& events) : events_(events) {}

    // Subscribing is a separate call, not part of enabling, so a test decides when and in which
    // order its listeners join.
    void Listen() {
        TouchInput& touch = engine().touch();
        down_ = touch.OnFingerDown(*this, [this](const Finger& f) { Note("down", f); });
        up_ = touch.OnFingerUp(*this, [this](const Finger& f) { Note("up", f); });
        tap_ = touch.OnFingerTap(*this, [this](const Finger& f) { Note("tap", f); });
    }
    void StopListening() {
        down_.Cancel();
        up_.Cancel();
        tap_.Cancel();
    }

  private:
    void Note(const char* what, const Finger& finger) {
        events_.push_back(std::string(what) + " " + std::to_string(finger.id));
    }

    Events& events_;
    Subscription down_;
    Subscription up_;
    Subscription tap_;
};

struct Touch {
    // Counted from the start of Play, beginning at 0.
    int frame;
    int finger;
    PointerPhase phase;
    glm::vec2 position;
};

// Queues each touch just before the frame that delivers it, then steps one frame more.
void Play(HeadlessRunner& runner, TouchInput& touch, const std::vector<Touch>& script) {
    int frame = 0;
    // The script must be sorted by frame. An entry with a lower frame than the one before it would
    // never match again, and the loop would not end.
    for (std::size_t next = 0; next < script.size(); ++frame) {
        // Entries of the same frame are queued together in script order, which is how a down and
        // an up can arrive in one step.
        for (; next < script.size() && script[next].frame == frame; ++next) {
            touch.QueuePointerEvent(script[next].finger, script[next].phase, script[next].position);
        }
        runner.StepFrame();
    }
    runner.StepFrame();
}

constexpr PointerPhase DOWN = PointerPhase::Down;
constexpr PointerPhase MOVE = PointerPhase::Move;
constexpr PointerPhase UP = PointerPhase::Up;
constexpr PointerPhase CANCEL = PointerPhase::Cancel;

// The UI in these tests covers the bottom strip of the screen.
bool OverBottomBar(glm::vec2 point) {
    // The strip is at low y, so the origin is at the bottom of the screen; y = 100 itself already
    // belongs to the board.
    return point.y < 100.0f;
}

struct SequenceCase {
    const char* name;
    std::vector<Touch> script;
    // Empty when no listener may hear anything, as for a finger that starts on the UI.
    Events expected;
};

// Listed as a base before EngineTest, so the list is constructed earlier and destroyed later than
// the engine whose listeners refer to it.
struct EventsHolder {
    Events events;
};

class TouchSequenceTest : public EventsHolder,
                          public EngineTest,
                          public ::testing::WithParamInterface<SequenceCase> {};

// Frames are 1/120 s: 30 frames are exactly the 0.25 s a tap may last.
TEST_P(TouchSequenceTest, DeliversTheFingerEventsOfThePointerSequence) {
    Create("listener").AddComponent<FingerListener>(events).Listen();
    engine.touch().SetOverUiQuery(OverBottomBar);
    Play(runner, engine.touch(), GetParam().script);
    EXPECT_EQ(events, GetParam().expected);
    // Holds after every script, since each pressed finger is lifted or cancelled by its end.
    EXPECT_FALSE(engine.touch().isFingerDown());
}

// Both tap limits are inclusive. Lifting after 30 frames still taps, after 31 it does not. The
// wobble to (215, 520) is sqrt(225 + 400) = 25 away and taps, while a drag of 26 does not. The
// farthest point counts, so "drag and back" gives no tap although it ends where it began. A finger
// that goes down over the UI stays with it even after moving to y = 300. A repeated down first
// ends the old press with an up and no tap, then starts a new one.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TouchSequenceTest,
    ::testing::Values(
        SequenceCase{
            "quick tap", {{0, 1, DOWN, {200, 500}}, {6, 1, UP, {203, 498}}}, {"down 1", "up 1", "tap 1"}},
        SequenceCase{"down and up in one frame",
                     {{0, 1, DOWN, {200, 500}}, {0, 1, UP, {200, 500}}},
                     {"down 1", "up 1", "tap 1"}},
        SequenceCase{"held exactly the tap time",
                     {{0, 1, DOWN, {200, 500}}, {30, 1, UP, {200, 500}}},
                     {"down 1", "up 1", "tap 1"}},
        SequenceCase{"slow press", {{0, 1, DOWN, {200, 500}}, {31, 1, UP, {200, 500}}}, {"down 1", "up 1"}},
        SequenceCase{"wobble within the tap distance",
                     {{0, 1, DOWN, {200, 500}}, {2, 1, MOVE, {215, 520}}, {4, 1, UP, {225, 500}}},
                     {"down 1", "up 1", "tap 1"}},
        SequenceCase{"drag",
                     {{0, 1, DOWN, {200, 500}}, {2, 1, MOVE, {226, 500}}, {4, 1, UP, {226, 500}}},
                     {"down 1", "up 1"}},
        SequenceCase{"drag and back",
                     {{0, 1, DOWN, {200, 500}}, {2, 1, MOVE, {260, 500}}, {4, 1, UP, {200, 500}}},
                     {"down 1", "up 1"}},
        SequenceCase{
            "lifted far away", {{0, 1, DOWN, {200, 500}}, {3, 1, UP, {200, 540}}}, {"down 1", "up 1"}},
        SequenceCase{"two fingers",
                     {{0, 1, DOWN, {100, 500}},
                      {2, 2, DOWN, {400, 500}},
                      {5, 1, UP, {100, 500}},
                      {40, 2, UP, {400, 500}}},
                     {"down 1", "down 2", "up 1", "tap 1", "up 2"}},
        SequenceCase{"finger claimed by the UI",
                     {{0, 1, DOWN, {200, 50}}, {5, 1, MOVE, {200, 300}}, {6, 1, UP, {200, 300}}},
                     {}},
        SequenceCase{"board finger beside a UI finger",
                     {{0, 1, DOWN, {200, 50}},
                      {1, 2, DOWN, {200, 600}},
                      {3, 2, UP, {200, 600}},
                      {4, 1, UP, {200, 50}}},
                     {"down 2", "up 2", "tap 2"}},
        SequenceCase{"cancelled", {{0, 1, DOWN, {200, 500}}, {3, 1, CANCEL, {200, 500}}}, {"down 1", "up 1"}},
        SequenceCase{"up and move without a down", {{0, 3, MOVE, {10, 500}}, {1, 3, UP, {10, 500}}}, {}},
        SequenceCase{"second down without an up",
                     {{0, 1, DOWN, {200, 500}}, {3, 1, DOWN, {300, 500}}, {5, 1, UP, {300, 500}}},
                     {"down 1", "up 1", "down 1", "up 1", "tap 1"}},
        SequenceCase{"finger id used again",
                     {{0, 1, DOWN, {200, 500}},
                      {1, 1, UP, {200, 500}},
                      {1, 1, DOWN, {300, 500}},
                      {2, 1, UP, {300, 500}}},
                     {"down 1", "up 1", "tap 1", "down 1", "up 1", "tap 1"}}),
    ByCaseName());

class TouchInputTest : public EventsHolder, public EngineTest {};

TEST_F(TouchInputTest, PointerPositionIsTheTappingFingersWhileTheTapIsRaised) {
    TouchInput& touch = engine.touch();
    auto& listener = Create("listener").AddComponent<FingerListener>(events);
    // Starts at a position that no event uses, so a tap that never arrives fails the comparison
    // below.
    glm::vec2 seenAtTap(-1.0f);
    Subscription tap = touch.OnFingerTap(listener, [&](const Finger& finger) {
        seenAtTap = touch.pointerPosition();
        EXPECT_EQ(finger.screenPosition, seenAtTap);
    });
    // A move without a press moves the pointer but creates no finger.
    touch.QueuePointerEvent(0, MOVE, {5, 5});
    runner.StepFrame();
    EXPECT_EQ(touch.pointerPosition(), glm::vec2(5, 5));
    EXPECT_FALSE(touch.isFingerDown());

    touch.QueuePointerEvent(0, DOWN, {120, 340});
    runner.StepFrame();
    EXPECT_TRUE(touch.isFingerDown());
    ASSERT_EQ(touch.fingers().size(), 1u);
    EXPECT_TRUE(touch.fingers()[0].wentDownThisFrame);
    // The release is about 14 away from the press, so it is a tap. The move queued after it ends
    // the frame at (400, 20), yet the tap handler must see (130, 350): events are handled one by
    // one, not against the final position of the frame.
    touch.QueuePointerEvent(0, UP, {130, 350});
    touch.QueuePointerEvent(0, MOVE, {400, 20});
    runner.StepFrame();
    EXPECT_EQ(seenAtTap, glm::vec2(130, 350));
    EXPECT_EQ(touch.pointerPosition(), glm::vec2(400, 20));
    // The finger that left stays listed for the frame it left in, then goes.
    ASSERT_EQ(touch.fingers().size(), 1u);
    EXPECT_TRUE(touch.fingers()[0].wentUpThisFrame);
    runner.StepFrame();
    EXPECT_TRUE(touch.fingers().empty());
}

TEST_F(TouchInputTest, DestroyedOrUnsubscribedListenersAreNeverCalled) {
    auto& kept = Create("kept").AddComponent<FingerListener>(events);
    auto& doomed = Create("doomed").AddComponent<FingerListener>(events);
    auto& quitter = Create("quitter").AddComponent<FingerListener>(events);
    // A subscription kept away from its component: the handler must still not run once the component is gone.
    auto& orphan = Create("orphan").AddComponent<FingerListener>(events);
    // The handle is held by the test, but the orphan component is its owner; destroying that
    // component has to end the subscription.
    Subscription stray =
        engine.touch().OnFingerTap(orphan, [&](const Finger&) { events.push_back("orphan"); });
    engine.DestroyImmediate(orphan.gameObject());

    // The first to hear the down destroys one listener and unsubscribes another, mid-event.
    Subscription killer = engine.touch().OnFingerDown(kept, [&](const Finger&) {
        // Both targets were subscribed when the event began, and both must still miss it, so a
        // listener's state has to be checked just before it is called.
        engine.DestroyImmediate(doomed.gameObject());
        quitter.StopListening();
    });
    // The order matters: the handler above subscribed first and so runs before these three. Only
    // the entries of "kept" may then appear, one for each event.
    kept.Listen();
    doomed.Listen();
    quitter.Listen();
    engine.touch().QueuePointerEvent(7, DOWN, {10, 500});
    engine.touch().QueuePointerEvent(7, UP, {10, 500});
    runner.StepFrame();
    EXPECT_EQ(events, (Events{"down 7", "up 7", "tap 7"}));
    EXPECT_FALSE(stray.active());

    events.clear();
    // Destroy takes effect during a frame, unlike DestroyImmediate, so a frame is stepped before
    // the next touch. The subscription that refers to the destroyed "doomed" is owned by "kept"
    // and has to end with it.
    engine.Destroy(kept.gameObject());
    runner.StepFrame();
    Play(runner, engine.touch(), {{0, 1, DOWN, {10, 500}}, {1, 1, UP, {10, 500}}});
    EXPECT_TRUE(events.empty());
}

TEST_F(TouchInputTest, ListenerSubscribedDuringAnEventHearsTheNextOne) {
    auto& first = Create("first").AddComponent<FingerListener>(events);
    auto& late = Create("late").AddComponent<FingerListener>(events);
    // The late listener joins while the down is being delivered. It must miss that event and hear
    // the up and the tap, so "down 1" is not expected. The script has a single down, so Listen
    // runs once.
    Subscription subscribeLate = engine.touch().OnFingerDown(first, [&](const Finger&) { late.Listen(); });
    Play(runner, engine.touch(), {{0, 1, DOWN, {10, 500}}, {1, 1, UP, {10, 500}}});
    EXPECT_EQ(events, (Events{"up 1", "tap 1"}));
}

// Uses an engine of its own instead of the fixture's, so that the engine can be destroyed while
// the subscription is still held.
TEST(SubscriptionTest, OutlivingTheEngineIsHarmless) {
    Events events;
    Subscription subscription;
    {
        Engine other;
        auto& listener = other.CreateGameObject("listener").AddComponent<FingerListener>(events);
        subscription = other.touch().OnFingerDown(listener, [](const Finger&) {});
        EXPECT_TRUE(subscription.active());
    }
    EXPECT_FALSE(subscription.active());
    // Cancelling after the engine is gone must do nothing, as components and tests may hold their
    // handles longer than the engine lives.
    subscription.Cancel();
}

}  // namespace
}  // namespace engine::testing
