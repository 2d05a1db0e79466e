#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/ClickChecker.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/store/PreferenceStore.h"
#include "flow/FlowTestKit.h"
#include "flow/PlayerControls.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStepView.h"

namespace flow_testing {
namespace {

// Half a frame either side of a due time.
constexpr double EARLY = 0.01;

// A tap that completes a step: on the layer of stack order `order` of plate `plate`, or, with no plate, a
// touch on the screen where nothing is.
struct StepTap {
    std::optional<std::size_t> plate;
    std::size_t order = 0;
};

struct ControllerCase {
    const char* board;
    std::int32_t level;
    std::int32_t tutorial;
    // From Initialize to the first step, and from a completing tap to the next step.
    double firstStep;
    double nextStep;
    // Per step with a panel: the finger's motion once it shows, and the tap that completes it.
    std::vector<std::optional<std::string>> fingers;
    std::vector<StepTap> taps;
    // After the last step: the table can be turned, and every plate takes a tap.
    bool rotationFreed;
    bool platesOpen;
};

void PrintTo(const ControllerCase& c, std::ostream* out) {
    *out << "tutorial " << c.tutorial;
}

const std::string TAP = "Finger_Tap";
const std::string SWIPE = "Finger_LeftRightMovement";
constexpr StepTap TOUCH{};

class TutorialControllersTest : public GameTest, public ::testing::WithParamInterface<ControllerCase> {
  protected:
    // Boots with the tutorials on, the stored level number `level` and the board `board`, and starts play.
    double StartTutorialLevel(const std::string& board, std::int32_t level) {
        MainSettings settings = FlowSettings();
        settings.tutorialStatus = true;
        settings.levelNames.push_back(board);
        settings.specificLevelName = board;
        engine.preferences().SetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY, level);
        BootToLobby(std::move(settings));
        return TapStartButton();
    }

    StackLayer& Layer(std::size_t plate, std::size_t order) {
        return *CurrentLevel().stackPositions[plate]->GetStackLayers()[order - 1];
    }
    static bool Tappable(const StackLayer& layer) { return layer.layerCollider->enabled(); }
    std::size_t TappableLayers() {
        std::size_t count = 0;
        for (const engine::Ref<StackLayer>& layer : CurrentLevel().stackLayers) {
            count += layer && Tappable(*layer) ? 1 : 0;
        }
        return count;
    }
    float Rotation() { return PlayerControls::instance()->cameraRotationControl->yawSensitivity(); }
    bool IsTutorial() { return Game().clickChecker->isTutorial; }
    TutorialController& Controller(std::int32_t number) {
        return *TutorialManager::instance()->Controller(number);
    }
    std::optional<std::string> Finger(const TutorialController& controller) {
        const TutorialStepView* view = controller.ShownView();
        const std::string motion = view != nullptr ? view->fingerMotion() : std::string();
        return motion.empty() ? std::nullopt : std::optional<std::string>(motion);
    }

    void Tap(const StepTap& tap) {
        if (!tap.plate) {
            const std::optional<glm::vec2> empty = tapper.EmptyPoint();
            ASSERT_TRUE(empty);
            tapper.Tap(*empty);
            return;
        }
        const std::optional<glm::vec2> point = tapper.PointOn(*Layer(*tap.plate, tap.order).layerCollider);
        ASSERT_TRUE(point) << "no finger reaches layer " << tap.order << " of plate " << *tap.plate;
        tapper.Tap(*point);
    }
};

TEST_P(TutorialControllersTest, PlaysItsStepsOnTimeWithOnlyTheirLayersTappable) {
    const ControllerCase& c = GetParam();
    const double start = StartTutorialLevel(c.board, c.level);
    TutorialController& controller = Controller(c.tutorial);

    StepTo(start + TUTORIAL_TAKES_OVER - EARLY);
    EXPECT_FALSE(controller.isStarted());
    EXPECT_FALSE(IsTutorial());
    // Only what the level's file leaves tappable from its start (tutorial 1's first layers) takes a tap.
    const std::size_t tappableAtStart = TappableLayers();
    EXPECT_EQ(tappableAtStart, c.tutorial == 1 ? 2u : 0u);

    StepTo(start + TUTORIAL_TAKES_OVER);
    ASSERT_TRUE(controller.isStarted());
    EXPECT_TRUE(IsTutorial());
    EXPECT_EQ(Rotation(), PlayerControls::ROTATION_LOCKED);
    double due = start + TUTORIAL_TAKES_OVER + c.firstStep;
    for (std::size_t step = 0; step < c.taps.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (due - EARLY > engine.time().unscaledTime()) {
            StepTo(due - EARLY);
            EXPECT_EQ(controller.ShownStep(), std::nullopt);
        }
        StepTo(due + EARLY);
        EXPECT_EQ(controller.ShownStep(), std::optional<std::size_t>(step));
        EXPECT_EQ(controller.stepsCompleted, static_cast<std::int32_t>(step));
        EXPECT_EQ(Finger(controller), c.fingers[step]);
        // Only the hint to turn the table lets the table turn before the end.
        EXPECT_EQ(Rotation(), c.tutorial == 2 && step == 2 ? PlayerControls::ROTATION_FREE
                                                           : PlayerControls::ROTATION_LOCKED);
        if (c.taps[step].plate) {
            EXPECT_TRUE(Tappable(Layer(*c.taps[step].plate, c.taps[step].order)));
        }
        Tap(c.taps[step]);
        due = engine.time().unscaledTime() + c.nextStep;
        // A pause without a step, or the end.
        EXPECT_EQ(controller.ShownStep(), std::nullopt);
    }
    StepTo(due + 1.0);
    EXPECT_TRUE(controller.isEnded());
    EXPECT_EQ(controller.ShownStep(), std::nullopt);
    EXPECT_EQ(engine.preferences().GetInt(TutorialManager::StatusKey(c.tutorial), 0),
              TutorialManager::TUTORIAL_COMPLETED);
    EXPECT_TRUE(logged.Contains("tutorial " + std::to_string(c.tutorial) + " completed"));
    EXPECT_EQ(Rotation(), c.rotationFreed ? PlayerControls::ROTATION_FREE : PlayerControls::ROTATION_LOCKED);
    EXPECT_EQ(CurrentLevel().stackPositions.front()->stackPositionCollider->enabled(), c.platesOpen);
    if (c.tutorial != 1) {
        // Every layer still in play takes a tap; a finished cake's layers leave the board.
        for (const engine::Ref<StackLayer>& layer : CurrentLevel().stackLayers) {
            if (layer && !layer->GetIsFinishStackStatus()) {
                EXPECT_TRUE(Tappable(*layer)) << layer->gameObject().name();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachTutorial, TutorialControllersTest,
    ::testing::Values(
        // Shown at once, 0.3 s between steps; the lift of the last layer ends it, the board as it stands.
        ControllerCase{"TutorialBoard_1",
                       1,
                       1,
                       0.0,
                       0.3,
                       {std::nullopt, TAP, TAP, TAP, TAP},
                       {{1, 1}, {0, 1}, {2, 1}, {0, 2}, {3, 1}},
                       false,
                       false},
        // The hint to turn the table frees it at once; the next touch ends the tutorial.
        ControllerCase{
            "TutorialBoard_2", 2, 2, 1.0, 0.6, {TAP, TAP, SWIPE}, {{1, 1}, {0, 1}, TOUCH}, true, true},
        ControllerCase{
            "TutorialBoard_3", 6, 3, 1.0, 0.6, {TAP, TAP, SWIPE}, {{1, 1}, {0, 3}, TOUCH}, true, true},
        ControllerCase{
            "TutorialBoard_4", 13, 4, 1.0, 0.6, {TAP, TAP, SWIPE}, {{0, 2}, {1, 1}, TOUCH}, true, true},
        ControllerCase{
            "TutorialBoard_6", 21, 6, 1.0, 0.6, {std::nullopt, std::nullopt}, {{0, 1}, {1, 1}}, true, true},
        ControllerCase{
            "TutorialBoard_7", 25, 7, 1.0, 0.6, {std::nullopt, std::nullopt}, {{0, 1}, {1, 1}}, true, true}),
    [](const ::testing::TestParamInfo<ControllerCase>& each) {
        return "Tutorial" + std::to_string(each.param.tutorial);
    });

}  // namespace
}  // namespace flow_testing
