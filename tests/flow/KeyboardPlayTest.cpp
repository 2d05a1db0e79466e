/*
 * Plays the booted game by queuing key presses and checks where the focus goes, what is lifted or
 * dropped and which dialogs open. The focus is read from KeyboardPlay's focusedPlate and
 * focusedOrder, the effect of a key from the click checker, the level's step count and the
 * canvases. Setup stops in the lobby, so a test about the board has to call StartPlaying first:
 * before that the arrow keys give no plate the focus.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/ClickChecker.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Collider.h"
#include "engine/device/KeyTypes.h"
#include "flow/FlowTestKit.h"
#include "flow/KeyboardPlay.h"
#include "flow/QuitDialogBuilder.h"
#include "flow/SettingsScreensBuilder.h"

namespace flow_testing {
namespace {

using engine::Key;

// The booted game played from the keyboard: every key goes through the engine's keyboard and a frame, as
// the window's keys do.
class KeyboardPlayTest : public GameTest {
  protected:
    void SetUp() override { BootToLobby(); }

    // Returns with the effect of a lift or drop already in place, so the board can be checked
    // straight after it. What follows from a move, such as the win, takes more time and needs
    // runner.Advance.
    void Press(Key key) {
        engine.keyboard().QueuePress(key);
        runner.StepFrame();
        // A key that taps touches in the next frame.
        runner.StepFrame();
    }

    // The three seconds let play begin, since a key pressed too early would leave the focus unset.
    void StartPlaying() {
        TapStartButton();
        runner.Advance(3.0);
    }

    KeyboardPlay& Keys() { return *engine.FindObjectOfType<KeyboardPlay>(); }
    engine::GameObject& Ring() { return *Keys().focusRing; }

    // Walks the focus right until it rests on the plate; fails when a round of the board never gets there.
    void FocusPlate(std::size_t plate) {
        // The focus may not be on any plate yet, and then the first Right only enters the board,
        // so a round takes one check more than there are plates. With three plates the focus is
        // looked at before any press and after one, two and three.
        for (std::size_t step = 0; step <= CurrentLevel().stackPositions.size(); ++step) {
            if (Keys().focusedPlate == static_cast<int>(plate)) {
                return;
            }
            Press(Key::Right);
        }
        FAIL() << "Right never reached plate " << plate;
    }

    bool GameWon() { return Game().currentState == GameManager::GameState::Win; }
    // A canvas that was never found counts as not shown, and so does one switched off through a
    // parent.
    bool CanvasShown(const char* canvasName) {
        const engine::GameObject* canvas = engine.FindGameObject(canvasName);
        return canvas != nullptr && canvas->activeInHierarchy();
    }
};

// FlowLevel_1: Blue on plate 0, Pink on plate 1, Green on plate 2; the cake is Pink on Blue.
TEST_F(KeyboardPlayTest, KeysAloneWinALevelThroughTheTapController) {
    StartPlaying();
    // Pink has to end on top of Blue, so plate 1 is lifted and plate 0 receives it; this one move
    // wins the level.
    FocusPlate(1);
    Press(Key::Enter);
    EXPECT_EQ(Game().clickChecker->currentObject.get(),
              &CurrentLevel().stackPositions[1]->GetStackLayers().front()->gameObject())
        << "Enter lifts the layer in focus";
    FocusPlate(0);
    Press(Key::Space);
    EXPECT_EQ(CurrentLevel().currentSteps, 1) << "the drop counts a step, as a finger's does";
    runner.Advance(5.0);
    EXPECT_TRUE(GameWon());
}

TEST_F(KeyboardPlayTest, FocusWalksThePlatesRoundAndTheLayersDownToThePlate) {
    EXPECT_FALSE(Ring().activeSelf()) << "no ring in the lobby";
    Press(Key::Right);
    EXPECT_EQ(Keys().FocusedPlate(), nullptr) << "keys do nothing before play starts";
    StartPlaying();

    Press(Key::Right);
    const int first = Keys().focusedPlate;
    ASSERT_GE(first, 0);
    // Each plate of this level holds a single layer, so its top order is 1 and one Down already
    // leaves the layers for the plate itself.
    EXPECT_EQ(Keys().focusedOrder, 1) << "a plate shows its top layer first";
    EXPECT_TRUE(Ring().activeSelf());
    // Only x and z are compared, which leaves the ring free to lie at another height than the
    // layer.
    const glm::vec3 layerAt = Keys().FocusedLayer()->layerCollider->transform().position();
    EXPECT_NEAR(Ring().transform().position().x, layerAt.x, 1e-4f) << "the ring is round the layer in focus";
    EXPECT_NEAR(Ring().transform().position().z, layerAt.z, 1e-4f);

    Press(Key::Up);
    EXPECT_EQ(Keys().focusedOrder, 1) << "no further up than the top layer";
    Press(Key::Down);
    EXPECT_EQ(Keys().focusedOrder, KeyboardPlay::PLATE_ITSELF);
    EXPECT_EQ(Keys().FocusedLayer(), nullptr);
    Press(Key::Down);
    EXPECT_EQ(Keys().focusedOrder, KeyboardPlay::PLATE_ITSELF) << "the plate is the bottom of the focus";

    Press(Key::Left);
    Press(Key::Right);
    EXPECT_EQ(Keys().focusedPlate, first) << "Left undoes Right";
    // As many presses as there are plates make one full round, so the focus has to wrap from one
    // end of the board to the other.
    for (std::size_t i = 0; i < CurrentLevel().stackPositions.size(); ++i) {
        Press(Key::Right);
    }
    EXPECT_EQ(Keys().focusedPlate, first) << "a full round of Right comes back";

    // With nothing lifted, Enter on a plate itself does nothing, as a tap on it does.
    Press(Key::Down);
    Press(Key::Enter);
    EXPECT_FALSE(Game().clickChecker->currentObject);
    EXPECT_EQ(CurrentLevel().currentSteps, 0);
}

TEST_F(KeyboardPlayTest, EscapeClosesThePopupAndAsksBeforeQuittingFromTheLobby) {
    ASSERT_TRUE(TapButton(SettingsScreensBuilder::SETTINGS_BUTTON_NAME));
    runner.Advance(0.5);
    Press(Key::Escape);
    runner.Advance(0.5);
    EXPECT_FALSE(CanvasShown("SettingsCanvas")) << "Escape closes the settings";
    EXPECT_FALSE(CanvasShown(QuitDialogBuilder::CANVAS_NAME)) << "and asks nothing while it does";

    // With no popup open the same key now raises the question, and pressed once more it takes the
    // question away without quitting.
    Press(Key::Escape);
    EXPECT_TRUE(CanvasShown(QuitDialogBuilder::CANVAS_NAME));
    Press(Key::Escape);
    EXPECT_FALSE(CanvasShown(QuitDialogBuilder::CANVAS_NAME)) << "Escape on the question keeps playing";
    EXPECT_FALSE(engine.quitRequested());

    // The question was just dismissed, so it is raised again to bring its quit button back. Only
    // the tap on that button sets the engine's quit request.
    Press(Key::Escape);
    ASSERT_TRUE(TapButton(QuitDialogBuilder::QUIT_BUTTON_NAME));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(KeyboardPlayTest, EscapeInPlayAsksNothing) {
    StartPlaying();
    Press(Key::Escape);
    EXPECT_FALSE(CanvasShown(QuitDialogBuilder::CANVAS_NAME));
}

}  // namespace
}  // namespace flow_testing
