#include <cmath>
#include <string>
#include <vector>

#include "engine/core/TouchInput.h"
#include "engine/input/DragRotate.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

// A camera pivot with the drag control, and a listener counting the taps the board hears.
class DragRotateTest : public EngineTest {
  protected:
    class TapCounter : public Component {
      public:
        int taps = 0;
        Subscription subscription;
    };

    DragRotateTest()
        : pivot(Create("pivot")),
          control(pivot.AddComponent<DragRotate>()),
          counter(Create("board").AddComponent<TapCounter>()) {
        counter.subscription = engine.touch().OnFingerTap(counter, [this](const Finger&) { ++counter.taps; });
    }

    // One finger goes down, moves by `step` once a frame for `steps` frames, and lifts.
    void Drag(int finger, glm::vec2 from, glm::vec2 step, int steps) {
        TouchInput& touch = engine.touch();
        touch.QueuePointerEvent(finger, PointerPhase::Down, from);
        runner.StepFrame();
        for (int i = 1; i <= steps; ++i) {
            touch.QueuePointerEvent(finger, PointerPhase::Move, from + step * static_cast<float>(i));
            runner.StepFrame();
        }
        touch.QueuePointerEvent(finger, PointerPhase::Up, from + step * static_cast<float>(steps));
        runner.StepFrame();
    }

    // Degrees about world +Y of the pivot's forward axis, counter-clockwise seen from above.
    float Heading() const {
        const glm::vec3 forward = pivot.transform().forward();
        return glm::degrees(std::atan2(-forward.x, -forward.z));
    }
    float Pitch() const { return glm::degrees(std::asin(pivot.transform().forward().y)); }

    GameObject& pivot;
    DragRotate& control;
    TapCounter& counter;
};

TEST_F(DragRotateTest, HorizontalDragTurnsByTheSensitivityPerPixelAndNeverTaps) {
    control.SetYawSensitivity(0.25f);
    // Ten 10-pixel steps: the third crosses the 25 px tap distance, the seven after it turn the view.
    Drag(1, {100, 500}, {10, 0}, 10);
    EXPECT_NEAR(Heading(), -0.25f * 70.0f, 1e-3f);
    EXPECT_EQ(counter.taps, 0);

    // Back to the left turns the other way; the vertical part of the drag is ignored without pitch.
    Drag(1, {300, 500}, {-10, 5}, 10);
    EXPECT_NEAR(Heading(), 0.0f, 1e-3f);
    EXPECT_NEAR(Pitch(), 0.0f, 1e-4f);
}

TEST_F(DragRotateTest, ZeroSensitivityLocksAndATapDoesNotTurn) {
    control.SetYawSensitivity(0.0f);
    Drag(1, {100, 500}, {10, 0}, 10);
    EXPECT_NEAR(Heading(), 0.0f, 1e-4f);

    control.SetYawSensitivity(0.25f);
    Drag(1, {100, 500}, {5, 0}, 5);
    EXPECT_NEAR(Heading(), 0.0f, 1e-4f);
    EXPECT_EQ(counter.taps, 1);
}

TEST_F(DragRotateTest, PitchFollowsVerticalDragWithinItsRange) {
    control.SetPitchSensitivity(0.5f);
    control.SetPitchRange(-10.0f, -60.0f);
    pivot.transform().SetEulerAngles({-30, 45, 0});
    // 40 px upwards after the drag starts: +20°, held at the top of the range.
    Drag(1, {100, 300}, {0, 10}, 7);
    EXPECT_NEAR(Pitch(), -10.0f, 1e-3f);
    EXPECT_NEAR(Heading(), 45.0f, 1e-3f);
    Drag(1, {100, 600}, {0, -10}, 7);
    EXPECT_NEAR(Pitch(), -30.0f, 1e-3f);
    Drag(1, {100, 900}, {0, -30}, 20);
    EXPECT_NEAR(Pitch(), -60.0f, 1e-3f);
    EXPECT_NEAR(Heading(), 45.0f, 1e-3f);
    EXPECT_NEAR(pivot.transform().right().y, 0.0f, 1e-5f);
}

TEST_F(DragRotateTest, UiFingersDoNotTurnAndTwoFingersTurnByTheirAverage) {
    control.SetYawSensitivity(1.0f);
    engine.touch().SetOverUiQuery([](glm::vec2 point) { return point.y < 100.0f; });
    Drag(1, {100, 50}, {10, 0}, 10);
    EXPECT_NEAR(Heading(), 0.0f, 1e-4f);

    TouchInput& touch = engine.touch();
    touch.QueuePointerEvent(1, PointerPhase::Down, {100, 400});
    touch.QueuePointerEvent(2, PointerPhase::Down, {100, 700});
    runner.StepFrame();
    touch.QueuePointerEvent(1, PointerPhase::Move, {130, 400});
    touch.QueuePointerEvent(2, PointerPhase::Move, {130, 700});
    runner.StepFrame();
    touch.QueuePointerEvent(1, PointerPhase::Move, {150, 400});
    touch.QueuePointerEvent(2, PointerPhase::Move, {170, 700});
    runner.StepFrame();
    EXPECT_NEAR(Heading(), -30.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
