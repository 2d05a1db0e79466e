/*
 * Checks which canvases each screen operation switches on, switches off or leaves alone, and what
 * the in-play texts then say. A table holds the expected effect on every canvas, and one test runs
 * each row twice, once with everything off beforehand and once with everything on. The names, the
 * table's columns and the array of live canvases are matched by index alone, so a canvas added or
 * moved in one must be changed in the others too.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "flow/GameCanvas.h"
#include "flow/LevelTextView.h"
#include "flow/ScreenTestKit.h"
#include "flow/StepTextView.h"

namespace flow_testing {
namespace {

using Kestrel::Pattern::UserInterfaceManager;

// Kept means the canvas stays as it was, which a single run could not tell from On or Off; that is
// why the test starts from both states.
enum class Switched { On, Off, Kept };
constexpr Switched ON = Switched::On;
constexpr Switched OFF = Switched::Off;
constexpr Switched KEPT = Switched::Kept;

constexpr std::size_t CANVAS_COUNT = 8;
// Used only in failure messages, to turn an index back into a canvas.
constexpr std::array<const char*, CANVAS_COUNT> CANVAS_NAMES{
    "menuCanvas",           "gameplayCanvas",    "loseCanvas",   "winCanvas",
    "settingsButtonCanvas", "canvasOrdersLobby", "canvasOrders", "canvasPersistant"};

struct SwitchRow {
    const char* operation;
    // A pointer to the member function, so that one loop can call a different operation for each
    // row.
    void (UserInterfaceManager::*show)();
    // In the order of CANVAS_NAMES.
    std::array<Switched, CANVAS_COUNT> canvases;
};

// Read across a row: ShowWinCanvas turns off the menu, in-play and lose canvases, turns on the win
// and persistent ones and leaves the other three alone.
const SwitchRow SWITCH_TABLE[] = {
    {"ShowMenuCanvas", &UserInterfaceManager::ShowMenuCanvas, {ON, KEPT, KEPT, KEPT, KEPT, KEPT, KEPT, KEPT}},
    {"ShowLobbyCanvas",
     &UserInterfaceManager::ShowLobbyCanvas,
     {KEPT, KEPT, KEPT, KEPT, KEPT, KEPT, OFF, ON}},
    {"ShowGameplayCanvas", &UserInterfaceManager::ShowGameplayCanvas, {OFF, ON, OFF, OFF, OFF, OFF, ON, OFF}},
    {"ShowLoseCanvas", &UserInterfaceManager::ShowLoseCanvas, {OFF, OFF, ON, OFF, KEPT, KEPT, KEPT, ON}},
    {"ShowWinCanvas", &UserInterfaceManager::ShowWinCanvas, {OFF, OFF, OFF, ON, KEPT, KEPT, KEPT, ON}},
};

class ScreenSwitchingTest : public ScreenTest {
  protected:
    // Fetched from the manager of the scene now loaded, so a test must have booted to the lobby
    // first.
    std::array<engine::GameObject*, CANVAS_COUNT> Canvases() {
        UserInterfaceManager& screens = Screens();
        return {screens.menuCanvas.get(),           screens.gameplayCanvas.get(),
                screens.loseCanvas.get(),           screens.winCanvas.get(),
                screens.settingsButtonCanvas.get(), screens.canvasOrdersLobby.get(),
                screens.canvasOrders.get(),         screens.canvasPersistant.get()};
    }

    GameCanvas& InPlay() { return *Screens().gameplayCanvas->GetComponent<GameCanvas>(); }
};

TEST_F(ScreenSwitchingTest, EachScreenSwitchesExactlyItsCanvasesWhateverTheyShowedBefore) {
    BootToLobby();
    const std::array<engine::GameObject*, CANVAS_COUNT> canvases = Canvases();
    // Checked before the loops below, which dereference each pointer.
    for (std::size_t i = 0; i < CANVAS_COUNT; ++i) {
        ASSERT_NE(canvases[i], nullptr) << "the main scene has no " << CANVAS_NAMES[i];
    }
    for (const SwitchRow& row : SWITCH_TABLE) {
        for (const bool before : {false, true}) {
            for (engine::GameObject* canvas : canvases) {
                // Puts every canvas in the same state before each call, so nothing carries over
                // from the row before.
                canvas->SetActive(before);
            }
            (Screens().*row.show)();
            for (std::size_t i = 0; i < CANVAS_COUNT; ++i) {
                // For a kept canvas the starting state is itself the expectation: after
                // ShowMenuCanvas the in-play canvas is on only in the run that began with
                // everything on.
                const bool expected = row.canvases[i] == KEPT ? before : row.canvases[i] == ON;
                EXPECT_EQ(canvases[i]->activeSelf(), expected)
                    << row.operation << " with every canvas " << (before ? "on" : "off")
                    << " before: " << CANVAS_NAMES[i];
            }
        }
    }
}

TEST_F(ScreenSwitchingTest, TheLobbyLayoutHidesTheInPlayItemsAndTheInPlayLayoutShowsThemWithTheLevel) {
    BootToLobby();
    GameCanvas& inPlay = InPlay();
    const std::array<engine::GameObject*, 3> items{
        &inPlay.levelTextView->gameObject(), inPlay.replayButton.get(), &inPlay.stepTextView->gameObject()};

    Screens().ShowLobbyCanvas();
    for (engine::GameObject* item : items) {
        EXPECT_FALSE(item->activeSelf()) << item->name();
    }
    // Changed while the items are hidden, so the label can only read 7 if showing the in-play
    // screen fills it in again.
    Levels().LevelNumber = 7;
    Screens().ShowGameplayCanvas();
    for (engine::GameObject* item : items) {
        EXPECT_TRUE(item->activeSelf()) << item->name();
    }
    EXPECT_EQ(inPlay.levelTextView->levelTextView->text(), "Level 7");
}

TEST_F(ScreenSwitchingTest, TheInPlayTextsShowTheLevelAndTheMovesLeft) {
    BootToLobby();
    // Level 1 has a label of its own; the others show their number, with two and three digits
    // tried as well.
    const struct {
        std::int32_t levelNumber;
        const char* label;
    } levels[] = {{1, "tutorial"}, {2, "Level 2"}, {10, "Level 10"}, {125, "Level 125"}};
    for (const auto& level : levels) {
        Levels().LevelNumber = level.levelNumber;
        // From the second round on the screen is already showing, and the call must still refresh
        // the label.
        Screens().ShowGameplayCanvas();
        EXPECT_EQ(InPlay().levelTextView->levelTextView->text(), level.label);
    }

    // The counter stops at zero: -3 moves left reads the same as none.
    const struct {
        std::int32_t left;
        const char* counter;
    } moves[] = {{-3, "MOVES 0"}, {0, "MOVES 0"}, {5, "MOVES 5"}, {40, "MOVES 40"}};
    for (const auto& move : moves) {
        Screens().UpdateStepsAmount(move.left);
        EXPECT_EQ(InPlay().stepTextView->stepTextView->text(), move.counter);
    }
}

}  // namespace
}  // namespace flow_testing
