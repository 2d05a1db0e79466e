/*
 * Checks whether a tutorial or the player has the board once a level starts. That depends on the
 * tutorial switch, the stored level number and the saved status of the tutorial belonging to that
 * level. The boot tests write preferences first, then boot, press start and step the clock to
 * moments counted from there, reading colliders, the click checker and the controller. The first
 * test asks a TutorialManager directly, without a boot.
 */
#include <gtest/gtest.h>

#include <optional>

#include "board/ClickChecker.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/store/PreferenceStore.h"
#include "flow/FlowTestKit.h"
#include "flow/PlayerControls.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialManager.h"

namespace flow_testing {
namespace {


class TutorialGateTest : public GameTest {
  protected:
    // The flow levels, and `board` played whatever the level number, the tutorials on or off.
    static MainSettings Settings(bool tutorials, std::optional<std::string> board = std::nullopt) {
        MainSettings settings = FlowSettings();
        settings.tutorialStatus = tutorials;
        if (board) {
            settings.levelNames.push_back(*board);
            settings.specificLevelName = board;
        }
        return settings;
    }
    void StoreLevelNumber(std::int32_t level) {
        engine.preferences().SetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY, level);
    }
    // Plates count from 0 but stack orders from 1, so Layer(0, 3) is the third layer of the first
    // plate. An order of 0 would wrap round to a huge index.
    StackLayer& Layer(std::size_t plate, std::size_t order) {
        return *CurrentLevel().stackPositions[plate]->GetStackLayers()[order - 1];
    }
    // Samples the first layer and the first plate. True needs both to take taps; false says that
    // at least one does not.
    bool BoardTappable() {
        return CurrentLevel().stackLayers.front()->layerCollider->enabled() &&
               CurrentLevel().stackPositions.front()->stackPositionCollider->enabled();
    }
    // A failed assertion leaves this helper but not the test that called it, which goes on without
    // the tap.
    void TapLayer(std::size_t plate, std::size_t order) {
        const std::optional<glm::vec2> point = tapper.PointOn(*Layer(plate, order).layerCollider);
        ASSERT_TRUE(point);
        tapper.Tap(*point);
    }
    float Rotation() { return PlayerControls::instance()->cameraRotationControl->yawSensitivity(); }
    // Takes the number of the tutorial, not of the level: level 6 runs tutorial 3, so its tests
    // ask for Controller(3).
    TutorialController& Controller(std::int32_t number) {
        return *TutorialManager::instance()->Controller(number);
    }
};

// Each level is checked before its own key is written, while the keys of earlier entries are
// already set. Level 2 still being due after tutorial 1 was completed shows that the keys are
// separate.
TEST_F(TutorialGateTest, EachTutorialLevelReadsTheKeyOfTheTutorialItRuns) {
    const struct {
        std::int32_t level;
        std::optional<std::int32_t> tutorial;
    } cases[] = {{1, 1},
                 {2, 2},
                 {6, 3},
                 {13, 4},
                 {21, 6},
                 {25, 7},
                 {3, {}},
                 {5, {}},
                 {8, std::nullopt},
                 {10, std::nullopt},
                 {18, std::nullopt}};
    auto& manager = Create("TutorialManager").AddComponent<TutorialManager>();
    manager.tutorialStatus = true;
    for (const auto& entry : cases) {
        SCOPED_TRACE("level " + std::to_string(entry.level));
        EXPECT_EQ(TutorialManager::TutorialOf(entry.level), entry.tutorial);
        // Goes against its name: it is true while the tutorial is not completed, and turns false
        // once the key is written. It is also true for a level without a tutorial, so
        // IsTutorialDue is what tells those apart.
        EXPECT_TRUE(manager.GetTutorialCompletedStatus(entry.level));
        EXPECT_EQ(manager.IsTutorialDue(entry.level), entry.tutorial.has_value());
        if (entry.tutorial) {
            engine.preferences().SetInt(TutorialManager::StatusKey(*entry.tutorial),
                                        TutorialManager::TUTORIAL_COMPLETED);
            EXPECT_FALSE(manager.GetTutorialCompletedStatus(entry.level));
            EXPECT_FALSE(manager.IsTutorialDue(entry.level));
        }
    }
    EXPECT_EQ(TutorialManager::StatusKey(3), "tutorial_3_status");
}

TEST_F(TutorialGateTest, APendingTutorialTakesTheBoardOverOneAndAHalfSecondsAfterTheStart) {
    BootToLobby(Settings(true));
    const double start = TapStartButton();

    EXPECT_TRUE(logged.Contains("tutorial is active"));
    EXPECT_EQ(logged.Count("Track Progress:Start"), 1u);
    // The board is closed from the start, not just from the takeover, so the player cannot move a
    // layer during the wait.
    EXPECT_FALSE(BoardTappable());
    StepTo(start + TUTORIAL_TAKES_OVER - 0.02);
    EXPECT_FALSE(Controller(1).isStarted());
    StepTo(start + TUTORIAL_TAKES_OVER);
    EXPECT_TRUE(Controller(1).isStarted());
    EXPECT_EQ(Controller(1).ShownStep(), std::optional<std::size_t>(0));
    EXPECT_TRUE(Game().clickChecker->isTutorial);
    EXPECT_EQ(Rotation(), PlayerControls::ROTATION_LOCKED);
    // Showing the first step does not open the board as a whole.
    EXPECT_FALSE(BoardTappable());
}

TEST_F(TutorialGateTest, ACompletedTutorialLeavesTheBoardToThePlayerAtOnce) {
    // Written before the boot, so that the completed status is already there when the level
    // starts.
    engine.preferences().SetInt(TutorialManager::StatusKey(1), TutorialManager::TUTORIAL_COMPLETED);
    BootToLobby(Settings(true));
    TapStartButton();

    EXPECT_TRUE(logged.Contains("tutorial is completed"));
    EXPECT_TRUE(BoardTappable());
    // Goes a second past the time a tutorial would take over, so that a late start would be seen
    // too.
    StepTo(engine.time().unscaledTime() + TUTORIAL_TAKES_OVER + 1.0);
    EXPECT_FALSE(Controller(1).isStarted());
    EXPECT_FALSE(Game().clickChecker->isTutorial);
}

TEST_F(TutorialGateTest, ALevelWithoutATutorialIsTappableFromItsStart) {
    StoreLevelNumber(3);
    BootToLobby(Settings(true));
    TapStartButton();

    // A level that has no tutorial logs the same line as one whose tutorial is done.
    EXPECT_TRUE(logged.Contains("tutorial is completed"));
    EXPECT_TRUE(BoardTappable());
    EXPECT_EQ(Rotation(), PlayerControls::ROTATION_FREE);
    TapLayer(1, 1);
    EXPECT_TRUE(Game().clickChecker->currentObject);
}

// With the tutorials off a marked layer is a layer like any other: the board is the player's from the start
// and no tutorial ever starts or moves on.
TEST_F(TutorialGateTest, WithTheTutorialsOffMarkedLayersMoveNoTutorial) {
    BootToLobby(Settings(false, "TutorialBoard_1"));
    const double start = TapStartButton();

    EXPECT_TRUE(BoardTappable());
    // The first tap lifts a layer and the second drops it, which makes the one step counted below.
    // The same two taps complete the first two steps of this board's tutorial when it runs, so
    // stepsCompleted staying 0 is the point of the test.
    TapLayer(1, 1);
    TapLayer(0, 1);
    StepTo(start + TUTORIAL_TAKES_OVER + 1.0);
    EXPECT_EQ(CurrentLevel().currentSteps, 1);
    EXPECT_FALSE(Controller(1).isStarted());
    EXPECT_EQ(Controller(1).stepsCompleted, 0);
    EXPECT_FALSE(Game().clickChecker->isTutorial);
}

// Two marked taps within the pause: both scheduled steps show the step the count has reached, and the
// skipped step's layers never become tappable.
TEST_F(TutorialGateTest, QuickDoubleTapsSkipTheStepBetween) {
    StoreLevelNumber(6);
    BootToLobby(Settings(true, "TutorialDoubleTap"));
    const double start = TapStartButton();
    // The takeover, then the 1.0 s before the first step shows, and a small margin.
    StepTo(start + TUTORIAL_TAKES_OVER + 1.0 + 0.05);
    TutorialController& controller = Controller(3);
    ASSERT_EQ(controller.ShownStep(), std::optional<std::size_t>(0));

    TapLayer(1, 1);
    const double firstTap = engine.time().unscaledTime();
    TapLayer(2, 1);
    // Both taps count at once, before either of the steps they scheduled has been shown.
    EXPECT_EQ(controller.stepsCompleted, 2);
    StepTo(firstTap + 0.6 + 0.01);
    // The step scheduled by the first tap is due 0.6 s after it. It goes by the count, already 2,
    // so step 2 shows and step 1 is passed over.
    EXPECT_EQ(controller.ShownStep(), std::optional<std::size_t>(2));
    EXPECT_FALSE(Layer(0, 3).layerCollider->enabled());
    // The pink layer went onto the yellow one: the drop was made as the second tap completed its step.
    EXPECT_EQ(CurrentLevel().stackPositions[2]->GetStackLayers().size(), 2u);
    // Late enough for the second tap's scheduled step to have run as well; it shows step 2 again
    // and does not move on to a third.
    StepTo(firstTap + 1.5);
    EXPECT_EQ(controller.ShownStep(), std::optional<std::size_t>(2));
    EXPECT_EQ(controller.stepsCompleted, 2);
}

// A tap on the lifted layer itself neither puts it back nor moves the tutorial on.
TEST_F(TutorialGateTest, TheLiftedLayerTappedAgainIsIgnoredInATutorial) {
    StoreLevelNumber(6);
    BootToLobby(Settings(true, "TutorialBoard_3"));
    const double start = TapStartButton();
    StepTo(start + TUTORIAL_TAKES_OVER + 1.05);

    TapLayer(1, 1);
    // The first tap completed step 0 and lifted the layer. This one leaves the count at 1 and the
    // layer still held as currentObject.
    TapLayer(1, 1);
    EXPECT_EQ(Controller(3).stepsCompleted, 1);
    EXPECT_TRUE(Game().clickChecker->currentObject);
}

}  // namespace
}  // namespace flow_testing
