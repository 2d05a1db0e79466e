/*
 * Plays finger events through the touch service, frame by frame, and checks which button, slider
 * or board listener reacts. The fixture puts one button in the middle of an overlay canvas and a
 * listener behind the UI, which stands for the game board and should hear only the fingers the UI
 * leaves alone. Touch and Tap queue an event and step the frame that delivers it, so results can
 * be read as soon as they return. Counters live in the fixture or in the test and are written
 * through references held by the buttons' handlers.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/TouchInput.h"
#include "engine/core/UiTestKit.h"
#include "engine/ui/Slider.h"

namespace engine::testing {
namespace {

// Counts the finger events the board hears.
class BoardListener final : public Component {
  public:
    int downs = 0;
    int taps = 0;

  private:
    // The callbacks write to this component's counters, so it names itself as their owner and
    // keeps both subscriptions as members.
    void Awake() override {
        down_ = engine().touch().OnFingerDown(*this, [this](const Finger&) { ++downs; });
        tap_ = engine().touch().OnFingerTap(*this, [this](const Finger&) { ++taps; });
    }

    Subscription down_;
    Subscription tap_;
};

struct PointerStep {
    PointerPhase phase;
    glm::vec2 position;
};

// The button's centre, and a point 170 pixels above its top edge at 530 where only the board can
// answer.
const glm::vec2 ON_BUTTON{270.0f, 480.0f};
const glm::vec2 OFF_BUTTON{270.0f, 700.0f};

// A 400 x 200 button in the middle of a half-scale canvas: pixels 170 to 370 across, 430 to 530 up.
class UiInputTest : public UiTest {
  protected:
    // The default member values, clicks among them, are set before this body runs, so AddButton
    // gets a reference to a counter that is already zero. The group sits on the canvas object so
    // that it governs the button below it.
    UiInputTest() : canvas(AddCanvas()), board(Create("Board").AddComponent<BoardListener>()) {
        group = &canvas.gameObject().AddComponent<CanvasGroup>();
        button = &AddButton("Play", canvas.gameObject(), {.size = {400.0f, 200.0f}}, clicks);
    }

    // Each step in a frame of its own, then one frame more.
    void Play(const std::vector<PointerStep>& steps) {
        for (const PointerStep& step : steps) {
            Touch(step.phase, step.position);
        }
        runner.StepFrame();
    }

    Canvas& canvas;
    BoardListener& board;
    CanvasGroup* group = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// One row of the table below: prepare changes the fresh button or group, the steps are played, and
// the last three numbers are the counts expected afterwards.
struct InputCase {
    std::string name;
    std::function<void(Button&, CanvasGroup&)> prepare;
    std::vector<PointerStep> steps;
    int clicks;
    int boardDowns;
    int boardTaps;
};

constexpr PointerPhase DOWN = PointerPhase::Down;
constexpr PointerPhase MOVE = PointerPhase::Move;
constexpr PointerPhase UP = PointerPhase::Up;

// For cases that run on the button and group just as the loop resets them.
const auto AS_IS = [](Button&, CanvasGroup&) {};

TEST_F(UiInputTest, PointerSequencesClickButtonsOnlyWhenTheyShouldAndKeepUiFingersFromTheBoard) {
    const std::vector<InputCase> cases = {
        {"tap on the button clicks once", AS_IS, {{DOWN, ON_BUTTON}, {UP, ON_BUTTON}}, 1, 0, 0},
        {"down on the button and up outside",
         AS_IS,
         {{DOWN, ON_BUTTON}, {MOVE, OFF_BUTTON}, {UP, OFF_BUTTON}},
         0,
         0,
         0},
        {"sliding off and back before letting go still clicks",
         AS_IS,
         {{DOWN, ON_BUTTON}, {MOVE, OFF_BUTTON}, {MOVE, ON_BUTTON}, {UP, ON_BUTTON}},
         1,
         0,
         0},
        {"down outside and up on the button",
         AS_IS,
         {{DOWN, OFF_BUTTON}, {MOVE, ON_BUTTON}, {UP, ON_BUTTON}},
         0,
         1,
         0},
        {"a disabled button does not click but keeps the finger",
         [](Button& b, CanvasGroup&) { b.SetInteractable(false); },
         {{DOWN, ON_BUTTON}, {UP, ON_BUTTON}},
         0,
         0,
         0},
        {"a canvas group that is not interactable blocks the click",
         [](Button&, CanvasGroup& g) { g.SetInteractable(false); },
         {{DOWN, ON_BUTTON}, {UP, ON_BUTTON}},
         0,
         0,
         0},
        {"a canvas group that does not block raycasts lets the finger through",
         [](Button&, CanvasGroup& g) { g.SetBlocksRaycasts(false); },
         {{DOWN, ON_BUTTON}, {UP, ON_BUTTON}},
         0,
         1,
         1},
        {"an inactive button is not there",
         [](Button& b, CanvasGroup&) { b.gameObject().SetActive(false); },
         {{DOWN, ON_BUTTON}, {UP, ON_BUTTON}},
         0,
         1,
         1},
        {"a tap beside the button goes to the board", AS_IS, {{DOWN, OFF_BUTTON}, {UP, OFF_BUTTON}}, 0, 1, 1},
        {"a cancelled touch does not click",
         AS_IS,
         {{DOWN, ON_BUTTON}, {PointerPhase::Cancel, ON_BUTTON}},
         0,
         0,
         0},
    };
    // The cases share one fixture, so each starts by undoing whatever an earlier prepare changed,
    // such as the inactive button. The reset has to come before prepare, or it would wipe out the
    // case's own setup.
    for (const InputCase& input : cases) {
        // Names the case in the failure message, as the checks below are the same lines for every
        // row.
        SCOPED_TRACE(input.name);
        button->gameObject().SetActive(true);
        button->SetInteractable(true);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
        // The counters add up across taps, so without this a case would also see the clicks of the
        // ones before it.
        clicks = board.downs = board.taps = 0;
        input.prepare(*button, *group);
        Play(input.steps);
        EXPECT_EQ(clicks, input.clicks);
        EXPECT_EQ(board.downs, input.boardDowns);
        EXPECT_EQ(board.taps, input.boardTaps);
    }
}

TEST_F(UiInputTest, ATouchDownAndUpWithinOneFrameClicks) {
    // Both events wait in the queue for the same frame. Keeping only the finger's latest state per
    // frame would lose the press and with it the click. Finger 3 also shows that the id need not
    // be 0.
    engine.touch().QueuePointerEvent(3, DOWN, ON_BUTTON);
    engine.touch().QueuePointerEvent(3, UP, ON_BUTTON);
    runner.StepFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(board.taps, 0);
}

TEST_F(UiInputTest, TheTopmostElementTakesTheTouch) {
    int coverClicks = 0;
    int overlayClicks = 0;
    // Later siblings lie over earlier ones: the cover spans pixels 120 to 320 across, over the button.
    AddButton("Cover", canvas.gameObject(), {.position = {-100.0f, 0.0f}, .size = {400.0f, 200.0f}},
              coverClicks);
    // A canvas sorted above the first one, its button spanning 320 to 420.
    Canvas& popup = AddCanvas("Popup", 0.0f, 5);
    Button& overlay = AddButton("Overlay", popup.gameObject(),
                                {.position = {200.0f, 0.0f}, .size = {200.0f, 200.0f}}, overlayClicks);
    // Leaves room below this canvas, so the pop-up can later move from 5 to 0 and fall behind it.
    canvas.SetSortingOrder(1);

    // At 180 the button (170 to 370) and the cover (120 to 320) overlap, and the later sibling
    // wins.
    Tap({180.0f, 480.0f});
    EXPECT_EQ(coverClicks, 1);
    // At 345 the cover has ended, which leaves the button and the pop-up's overlay to compete.
    Tap({345.0f, 480.0f});
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engine.ui().ControlAt({345.0f, 480.0f}), &overlay);

    // Sorted below the first canvas, the pop-up loses although it was made later.
    popup.SetSortingOrder(0);
    Tap({345.0f, 480.0f});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(coverClicks, 1);
}

TEST_F(UiInputTest, AButtonLooksPressedWhileTheFingerHoldsItAndDisabledWhenItCannotBeUsed) {
    UiColorTints tints;
    tints.pressed = {0.5f, 0.5f, 0.5f, 1.0f};
    tints.disabled = {1.0f, 1.0f, 1.0f, 0.25f};
    // The pressed and disabled tints differ from each other and from white, so a wrong state shows
    // up in the tint.
    button->SetColors(tints);
    Graphic& image = *button->targetGraphic();

    Touch(DOWN, ON_BUTTON);
    EXPECT_EQ(button->state(), UiSelectionState::Pressed);
    EXPECT_EQ(image.tint(), tints.pressed);
    // Sliding off releases the look but not the finger: coming back presses the button again
    // without a new touch.
    Touch(MOVE, OFF_BUTTON);
    EXPECT_EQ(button->state(), UiSelectionState::Normal);
    EXPECT_EQ(image.tint(), tints.normal);
    Touch(MOVE, ON_BUTTON);
    EXPECT_TRUE(button->isPressed());
    Touch(UP, ON_BUTTON);
    EXPECT_EQ(button->state(), UiSelectionState::Normal);

    group->SetInteractable(false);
    // The group changed without any touch, so a frame is run before the button's state is read.
    runner.StepFrame();
    EXPECT_EQ(button->state(), UiSelectionState::Disabled);
    EXPECT_EQ(image.tint(), tints.disabled);

    // A sprite swap shows the pressed sprite only while pressed, and leaves the tint alone.
    group->SetInteractable(true);
    auto pressedPicture = std::make_shared<const Image>(2, 2);
    button->SetTransition(UiTransition::SpriteSwap);
    button->SetPressedSprite(Sprite::Whole(pressedPicture));
    // The button's target is the image AddButton put on the same object. The cast throws if it is
    // any other kind of graphic.
    auto& picture = dynamic_cast<UiImage&>(image);
    Touch(DOWN, ON_BUTTON);
    EXPECT_EQ(picture.activeSprite().image, pressedPicture);
    EXPECT_EQ(image.tint(), glm::vec4(1.0f));
    Touch(UP, ON_BUTTON);
    // The image was never given a sprite, so after the release it is back to having none.
    EXPECT_EQ(picture.activeSprite().image, nullptr);
}

TEST_F(UiInputTest, ClickHandlersOfDestroyedOwnersAreSkippedAndAButtonMayDestroyItself) {
    GameObject& screen = Create("Screen");
    auto& listener = screen.AddComponent<BoardListener>();
    int heard = 0;
    // Handlers run in the order they were added, after the counting one from AddButton. This one's
    // owner is destroyed before the tap, so it must be skipped.
    button->onClick().AddListener(listener, [&heard] { ++heard; });
    // Destroys the button in the middle of its own click. The handler added after it belongs to
    // the same button and must not run, or heard would become 10.
    button->onClick().AddListener(*button, [this] { engine.DestroyImmediate(button->gameObject()); });
    button->onClick().AddListener(*button, [&heard] { heard += 10; });
    engine.DestroyImmediate(screen);

    Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heard, 0);
    // The button is gone from here on, so it is looked up by name and the fixture's pointer is
    // left alone.
    EXPECT_EQ(engine.FindGameObject("Play"), nullptr);
    Tap(ON_BUTTON);
    // The first tap belonged to the button. With nothing left in the way, only the second one
    // reaches the board.
    EXPECT_EQ(board.taps, 1);
}

TEST_F(UiInputTest, ToolsFindAButtonByNameAndTapItsCentre) {
    int hiddenClicks = 0;
    // Made first and given the same name, so a search that ignored the active state would return
    // this one.
    Button& hidden = AddButton("Continue", canvas.gameObject(), {}, hiddenClicks);
    hidden.gameObject().SetActive(false);
    int shownClicks = 0;
    Button& shown = AddButton(
        "Continue", canvas.gameObject(),
        {.anchorMin = {0.0f, 0.0f}, .anchorMax = {0.0f, 0.0f}, .position = {200.0f, 300.0f}}, shownClicks);
    runner.StepFrame();

    Button* found = engine.ui().FindButton("Continue");
    ASSERT_EQ(found, &shown);
    // With anchors at the bottom left and a centred pivot, the position is the centre: (200, 300)
    // units are (100, 150) pixels.
    EXPECT_EQ(found->rectTransform().screenCenter(), glm::vec2(100.0f, 150.0f));
    Tap(found->rectTransform().screenCenter());
    EXPECT_EQ(shownClicks, 1);
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_EQ(engine.ui().FindButton("Nothing"), nullptr);
}

TEST_F(UiInputTest, ButtonsOnACanvasSeenThroughACameraAreTappedWhereTheyShow) {
    GameObject& eye = Create("Camera");
    eye.transform().SetPosition({0.0f, 4.0f, 6.0f});
    // A tilted view puts the canvas plane at an angle to the world axes, so hits have to be worked
    // out through the camera.
    eye.transform().LookAt({0.0f, 0.0f, 0.0f});
    Camera& camera = eye.AddComponent<Camera>();
    Canvas& orders = AddCanvas("Orders");
    orders.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    orders.SetWorldCamera(&camera);
    orders.SetPlaneDistance(3.0f);
    int cardClicks = 0;
    Button& card =
        AddButton("Card", orders.gameObject(),
                  {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {200.0f, 300.0f}, {100.0f, 100.0f}}, cardClicks);
    runner.StepFrame();
    EXPECT_NEAR(card.rectTransform().screenCenter().x, 100.0f, 0.01f);
    EXPECT_NEAR(card.rectTransform().screenCenter().y, 150.0f, 0.01f);

    // The card is 50 pixels wide around (100, 150), so it covers 75 to 125 across and 125 to 175
    // up. The first tap is inside; the second misses by 5 pixels and goes to the board.
    Tap({120.0f, 170.0f});
    Tap({130.0f, 150.0f});
    EXPECT_EQ(cardClicks, 1);
    EXPECT_EQ(board.taps, 1);
}

TEST_F(UiInputTest, AFingerOnASliderSetsItsValueAndDragsIt) {
    // A 400-unit track (200 pixels, 170 to 370) with a fill.
    RectTransform& track =
        AddElement("Track", canvas.gameObject(), {.position = {0.0f, -300.0f}, .size = {400.0f, 40.0f}});
    track.gameObject().AddComponent<UiImage>();
    auto& slider = track.gameObject().AddComponent<Slider>();
    RectTransform& area =
        AddElement("Fill Area", track.gameObject(), {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}});
    RectTransform& fill =
        AddElement("Fill", area.gameObject(), {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}});
    slider.SetFillRect(&fill);
    slider.SetRange(0.0f, 10.0f);
    std::vector<float> heard;
    slider.onValueChanged().AddListener(slider, [&heard](float value) { heard.push_back(value); });
    runner.StepFrame();
    // The slider shows its value by moving the fill's right anchor: 0 at the bottom of the range
    // and 1 at the top.
    EXPECT_EQ(fill.anchorMax().x, 0.0f);

    // The track lies 300 units below the centre, which is 150 pixels.
    const float y = 480.0f - 150.0f;
    Touch(DOWN, {220.0f, y});
    // (220 - 170) / 200 is a quarter of the track, and a quarter of the range 0 to 10 is 2.5.
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    Touch(MOVE, {320.0f, y});
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
    // Far past the end at 370 the drag still holds and the value stops at 10. Letting go there
    // changes nothing, so only three values are heard.
    Touch(MOVE, {500.0f, y});
    Touch(UP, {500.0f, y});
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 1.0f);
    EXPECT_EQ(fill.size(), glm::vec2(400.0f, 40.0f));

    slider.SetInteractable(false);
    Tap({220.0f, y});
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    // A disabled slider ignores the finger but still keeps it from the board.
    EXPECT_EQ(board.taps, 0);
}

}  // namespace
}  // namespace engine::testing
