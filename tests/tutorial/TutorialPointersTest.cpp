#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/animation/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/TouchInput.h"
#include "engine/core/TweenManager.h"
#include "engine/core/UiImage.h"
#include "engine/core/UiSystem.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "flow/CameraSystem.h"
#include "flow/FlowTestKit.h"
#include "flow/ScreenLayout.h"
#include "support/CaseName.h"
#include "tutorial/FingerBuilder.h"
#include "tutorial/HandAnimations.h"
#include "tutorial/HandClickAnimatorController.h"
#include "tutorial/MaskController.h"
#include "tutorial/TutorialCanvasBuilder.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStepView.h"
#include "tutorial/UIFingerController.h"
#include "tutorial/UIHandFollow.h"
#include "tutorial/UIMaskController.h"

namespace flow_testing {
namespace {

constexpr double FIRST_STEP = 1.0;
constexpr double NEXT_STEP = 0.6;
constexpr double FADE = 0.3;

// A tutorial level played from its start, with the game's own pointers: the steps' fingers and highlights,
// the finger gliding a drop, and the hand over the player's finger.
class TutorialPointersTest : public GameTest {
  protected:
    // Boots on a screen of this size with the tutorials on and the stored level number `level`, starts
    // play and waits for the tutorial's first step to have faded in.
    void PlayTutorial(const std::string& board, std::int32_t level, int width = 1080, int height = 1920) {
        engine.screen().SetSize(width, height);
        engine.screen().SetSafeArea({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
        MainSettings settings = FlowSettings();
        settings.tutorialStatus = true;
        settings.levelNames.push_back(board);
        settings.specificLevelName = board;
        engine.preferences().SetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY, level);
        BootToLobby(std::move(settings));
        const double start = TapStartButton();
        StepTo(start + TUTORIAL_TAKES_OVER + FIRST_STEP + FADE + 0.1);
        controller_ = TutorialManager::instance()->Controller(*TutorialManager::TutorialOf(level));
        ASSERT_NE(controller_, nullptr);
        ASSERT_EQ(controller_->ShownStep(), std::optional<std::size_t>(0));
    }

    TutorialController& Controller() { return *controller_; }
    const TutorialStepView& Shown() {
        const TutorialStepView* view = Controller().ShownView();
        EXPECT_NE(view, nullptr) << "no step shows";
        return *view;
    }
    StackLayer& Layer(std::size_t plate, std::size_t order) {
        return *CurrentLevel().stackPositions[plate]->GetStackLayers()[order - 1];
    }
    // Taps the layer and waits for the next step to show.
    void CompleteStepOn(std::size_t plate, std::size_t order) {
        const std::optional<glm::vec2> point = tapper.PointOn(*Layer(plate, order).layerCollider);
        ASSERT_TRUE(point) << "no finger reaches layer " << order << " of plate " << plate;
        tapper.Tap(*point);
        runner.Advance(NEXT_STEP + FADE);
    }

    // Where a canvas element of the tutorials would sit over this point of the world.
    glm::vec2 CanvasPointOver(const glm::vec3& world) {
        const engine::Camera& camera = *engine::Camera::main();
        const glm::vec2 screen(camera.WorldToScreenPoint(world));
        const glm::vec2 canvas = engine::RectTransform::Of(*TutorialCanvas()).size();
        return screen * canvas / glm::vec2(camera.pixelWidth(), camera.pixelHeight()) - 0.5f * canvas;
    }
    engine::GameObject* TutorialCanvas() { return engine.FindGameObject(TutorialCanvasBuilder::CANVAS_NAME); }
    engine::GameObject& Hand() {
        engine::Transform* hand = TutorialCanvas()->transform().Find(FingerBuilder::PLAYER_HAND_NAME);
        EXPECT_NE(hand, nullptr);
        return hand->gameObject();
    }

    static void ExpectNear(const glm::vec2& actual, const glm::vec2& expected, const std::string& what) {
        EXPECT_LT(glm::distance(actual, expected), 0.5f)
            << what << ": (" << actual.x << ", " << actual.y << ") for (" << expected.x << ", " << expected.y
            << ")";
    }

  private:
    TutorialController* controller_ = nullptr;
};

// The drop's two ends are marked once, as the step shows, over the lifted layer and the one it goes on;
// the finger glides between them and fades on the way, and starts again from the lift.
TEST_F(TutorialPointersTest, ADropStepGlidesItsFingerFromTheLiftedLayerToItsTargetAndMarksBothOnce) {
    PlayTutorial("TutorialBoard_2", 2);
    EXPECT_FALSE(Shown().showsMove()) << "the lift's step has nothing to glide";
    StackLayer& lifted = Layer(1, 1);
    StackLayer& target = Layer(0, 1);
    CompleteStepOn(1, 1);
    const TutorialStepView& drop = Shown();
    ASSERT_TRUE(drop.showsMove());
    const glm::vec2 from = CanvasPointOver(lifted.transform().position());
    const glm::vec2 to = CanvasPointOver(target.transform().position());
    ExpectNear(engine::RectTransform::Of(drop.moveFrom->gameObject()).anchoredPosition(), from,
               "the lift's mark");
    ExpectNear(engine::RectTransform::Of(drop.moveTo->gameObject()).anchoredPosition(), to,
               "the target's mark");

    // One glide from its start: full strength for its first half, faded on the way to the target.
    UIFingerController& glide = *drop.moveFinger;
    glide.MoveFinger(*glide.moveFrom, *glide.moveTo, FingerBuilder::MOVE_SECONDS);
    const float full = glide.Image->alpha();
    ExpectNear(glide.Rect->anchoredPosition(), from, "the finger at the start");
    runner.Advance(FingerBuilder::MOVE_SECONDS * 0.25);
    EXPECT_FLOAT_EQ(glide.Image->alpha(), full);
    const float quarter = glm::distance(glide.Rect->anchoredPosition(), from);
    EXPECT_GT(quarter, 1.0f);
    EXPECT_LT(quarter, glm::distance(from, to));
    runner.Advance(FingerBuilder::MOVE_SECONDS * 0.5);
    EXPECT_NEAR(glide.Image->alpha(), full * 0.5f, 0.05f);
    runner.Advance(FingerBuilder::MOVE_SECONDS * 0.25 + 0.05);
    EXPECT_LT(glm::distance(glide.Rect->anchoredPosition(), from), quarter) << "the glide starts again";
    EXPECT_GT(glide.Image->alpha(), full * 0.9f);

    // Asked again half way, it jumps back to the start at full strength and runs alone.
    runner.Advance(FingerBuilder::MOVE_SECONDS * 0.8);
    const std::size_t tweens = engine.tweens().activeCount();
    glide.MoveFinger(*glide.moveFrom, *glide.moveTo, FingerBuilder::MOVE_SECONDS);
    ExpectNear(glide.Rect->anchoredPosition(), from, "the finger back at the start");
    EXPECT_FLOAT_EQ(glide.Image->alpha(), full);
    EXPECT_EQ(engine.tweens().activeCount(), tweens);

    // Turned under them, the table leaves the marks where they were put, while the step's highlight follows
    // its layer round.
    const glm::vec2 markedLift = engine::RectTransform::Of(drop.moveFrom->gameObject()).anchoredPosition();
    CameraSystem::instance()->GetCameraPivot()->Rotate({0.0f, 1.0f, 0.0f}, 40.0f);
    runner.StepFrame();
    runner.StepFrame();
    ExpectNear(engine::RectTransform::Of(drop.moveFrom->gameObject()).anchoredPosition(), markedLift,
               "the lift's mark with the table turned");
    EXPECT_GT(glm::distance(CanvasPointOver(lifted.transform().position()), markedLift), 5.0f);
    ExpectNear(engine::RectTransform::Of(drop.highlight->gameObject()).anchoredPosition(),
               CanvasPointOver(target.transform().position()), "the highlight with the table turned");
}

TEST_F(TutorialPointersTest, TheStepsHighlightSitsOverItsLayerAndTakesACanvasTargetAsPixels) {
    PlayTutorial("TutorialBoard_2", 2);
    UIMaskController& highlight = *Shown().highlight;
    StackLayer& taught = Layer(1, 1);
    ExpectNear(engine::RectTransform::Of(highlight.gameObject()).anchoredPosition(),
               CanvasPointOver(taught.transform().position()), "over the taught layer");

    // A canvas element as the target: its position is already in pixels, and pixel (0, 0) is the canvas's
    // bottom left corner, half the canvas from its middle.
    engine::GameObject& anchor = *TutorialCanvas();
    highlight.isUIObject = true;
    highlight.Init(&anchor, -anchor.transform().position(), highlight.maskSize);
    const glm::vec2 canvas = engine::RectTransform::Of(anchor).size();
    ExpectNear(engine::RectTransform::Of(highlight.gameObject()).anchoredPosition(), -0.5f * canvas,
               "at pixel (0, 0)");
    EXPECT_EQ(engine::RectTransform::Of(highlight.gameObject()).size(), highlight.maskSize);
}

// The hand over the player's finger, while a tutorial runs: its fingertip on the pointer, pressed in the
// frame the finger touches, let go in the frame it leaves, and gone a moment later.
TEST_F(TutorialPointersTest, TheHandFollowsThePlayersFingerAndPressesWithIt) {
    PlayTutorial("TutorialBoard_2", 2);
    engine::GameObject& hand = Hand();
    ASSERT_TRUE(hand.activeInHierarchy());
    const float scale = engine::RectTransform::Of(hand).canvas()->scaleFactor();
    const auto& follow = *hand.GetComponent<UIHandFollow>();
    engine::Animator& animator = *hand.GetComponent<HandClickAnimatorController>()->handClickAnimator;
    engine::Transform& glove = *hand.transform().Find(HandAnimations::GLOVE_CHILD);
    const glm::vec2 point = *tapper.EmptyPoint();
    EXPECT_EQ(glove.localScale().x, 0.0f) << "no hand stands about before a touch";

    engine.touch().QueuePointerEvent(0, engine::PointerPhase::Down, point);
    runner.StepFrame();
    EXPECT_EQ(animator.GetCurrentStateName(), HandClickAnimatorController::PRESS_STATE);
    const glm::vec3 at = hand.transform().position();
    EXPECT_NEAR(at.x, point.x, 0.01f);
    EXPECT_NEAR(at.y, point.y - follow.customPadding * scale, 0.01f);
    runner.Advance(HandAnimations::PRESS_SECONDS * 0.5);
    EXPECT_GT(glove.localScale().x, HandAnimations::PRESSED_SCALE);
    EXPECT_LT(glove.localScale().x, 1.0f);
    runner.Advance(HandAnimations::PRESS_SECONDS);
    EXPECT_FLOAT_EQ(glove.localScale().x, HandAnimations::PRESSED_SCALE)
        << "held in while the finger is down";

    engine.touch().QueuePointerEvent(0, engine::PointerPhase::Up, point);
    runner.StepFrame();
    EXPECT_EQ(animator.GetCurrentStateName(), HandClickAnimatorController::RELEASE_STATE);
    runner.Advance(HandAnimations::RELEASE_SECONDS + 0.05);
    EXPECT_FLOAT_EQ(glove.localScale().x, 1.0f);
    runner.Advance(HandAnimations::LINGER_SECONDS + HandAnimations::VANISH_SECONDS);
    EXPECT_EQ(glove.localScale().x, 0.0f) << "gone a moment after the finger";

    // A touch that comes and goes within one frame presses and lets go, in that order.
    engine.touch().QueuePointerEvent(0, engine::PointerPhase::Down, point);
    engine.touch().QueuePointerEvent(0, engine::PointerPhase::Up, point);
    runner.StepFrame();
    EXPECT_EQ(animator.GetCurrentStateName(), HandClickAnimatorController::RELEASE_STATE);
    // A second finger is not the one the hand shows.
    engine.touch().QueuePointerEvent(1, engine::PointerPhase::Down, point);
    runner.StepFrame();
    EXPECT_EQ(animator.GetCurrentStateName(), HandClickAnimatorController::RELEASE_STATE);
    engine.touch().QueuePointerEvent(1, engine::PointerPhase::Up, point);
    runner.StepFrame();

    // Without its own padding, the hand's middle sits 100 canvas units under the pointer.
    hand.GetComponent<UIHandFollow>()->isCustomPadding = false;
    runner.StepFrame();
    EXPECT_NEAR(hand.transform().position().y, point.y - UIHandFollow::DEFAULT_PADDING * scale, 0.01f);

    // The tutorial ends with the touch after its drop (its hint to turn the table is up then): the hand goes
    // with it.
    CompleteStepOn(1, 1);
    CompleteStepOn(0, 1);
    tapper.Tap(*tapper.EmptyPoint());
    runner.StepFrame();
    EXPECT_TRUE(Controller().isEnded());
    EXPECT_FALSE(hand.activeInHierarchy());
}

// While the hint to turn the table shows, the layers it took out of play stay untappable, also those whose
// plate the drop has only just landed on and merged.
TEST_F(TutorialPointersTest, TheTurnHintKeepsTheTaughtLayersUntappableThroughTheDropsLandingAndMerge) {
    PlayTutorial("TutorialBoard_3", 6);
    CompleteStepOn(1, 1);
    const std::size_t plateOf = 0;
    tapper.Tap(*tapper.PointOn(*Layer(plateOf, 3).layerCollider));
    // The hint shows 0.6 s after the drop; the landing and the three-in-a-row merge come during and after.
    runner.Advance(2.5);
    ASSERT_EQ(Controller().ShownStep(), std::optional<std::size_t>(2));
    for (const engine::Ref<StackLayer>& layer : CurrentLevel().stackPositions[plateOf]->GetStackLayers()) {
        ASSERT_TRUE(layer);
        EXPECT_FALSE(layer->layerCollider->enabled()) << layer->gameObject().name();
    }
    tapper.Tap(*tapper.EmptyPoint());
    runner.StepFrame();
    ASSERT_TRUE(Controller().isEnded());
    for (const engine::Ref<StackLayer>& layer : CurrentLevel().stackPositions[plateOf]->GetStackLayers()) {
        EXPECT_TRUE(layer->layerCollider->enabled()) << layer->gameObject().name();
    }
}

struct LayoutCase {
    const char* name;
    int width;
    int height;
};

class TutorialLayoutTest : public TutorialPointersTest, public ::testing::WithParamInterface<LayoutCase> {};

// The step's panel counts as one of the screen's counters: the board is framed clear of it.
TEST_P(TutorialLayoutTest, TheBoardIsFramedClearOfTheStepsPanel) {
    const LayoutCase& c = GetParam();
    PlayTutorial("TutorialBoard_3", 6, c.width, c.height);
    // As long as the in-play view takes to settle: the step waits for its tap.
    runner.Advance(3.0);
    ASSERT_EQ(Controller().ShownStep(), std::optional<std::size_t>(0));
    engine.ui().UpdateLayout();
    engine::GameObject& panel = Shown().text->transform().parent()->gameObject();
    const engine::Rect panelRect = engine::RectTransform::Of(panel).screenRect();
    const std::optional<engine::Rect> board =
        ScreenLayout::ProjectedRect(ScreenLayout::BoardPoints(CurrentLevel()), *engine::Camera::main());
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->x < panelRect.xMax() && panelRect.x < board->xMax() && board->y < panelRect.yMax() &&
                 panelRect.y < board->yMax())
        << "board [" << board->x << ", " << board->y << ", " << board->xMax() << ", " << board->yMax()
        << "] meets the panel [" << panelRect.x << ", " << panelRect.y << ", " << panelRect.xMax() << ", "
        << panelRect.yMax() << "]";
    // The room the panels take is listed with the counters, and goes with the tutorial.
    bool listed = false;
    for (const ScreenLayout::Element& element : ScreenLayout::Elements(engine)) {
        listed = listed || element.name == TutorialCanvasBuilder::PANEL_ROOM_NAME;
    }
    EXPECT_TRUE(listed);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialLayoutTest,
                         ::testing::Values(LayoutCase{"nine_by_sixteen", 1080, 1920},
                                           LayoutCase{"nine_by_twentyone", 1080, 2520}),
                         engine::testing::ByCaseName());

}  // namespace
}  // namespace flow_testing
