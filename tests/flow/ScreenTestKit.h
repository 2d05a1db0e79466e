#pragma once

#include <string>

#include "flow/FlowTestKit.h"
#include "flow/StartRaceButton.h"

namespace flow_testing {

// The booted game with a finger for any button on the screens, and the two ways a level ends.
class ScreenTest : public GameTest {
  protected:
    static constexpr double WIN_SCREEN_DELAY = 1.2;
    static constexpr double LOSE_SCREEN_DELAY = 1.5;
    // The in-play screen frames the board in its first frames; a player taps the board as framed.
    static constexpr double FRAMING_SECONDS = 0.5;

    // From the lobby to the in-play screen through the start button.
    void StartPlaying() {
        const double start = TapStartButton();
        StepTo(start + Kestrel::Pattern::StartRaceButton::SHOW_GAMEPLAY_CANVAS_DELAY);
    }

    // Lets the in-play screen frame the board, before taps on it are aimed.
    void LetTheBoardBeFramed() { runner.Advance(FRAMING_SECONDS); }

    // Plays on until the win screen is up, the level won the moment play has started.
    void WinToTheWinScreen() {
        StartPlaying();
        Game().PreWinStatus();
        Game().Win();
        ASSERT_TRUE(StepUntil([this] { return Shown(Screens().winCanvas); }, WIN_SCREEN_DELAY + 0.1));
    }

    // Spends the move budget and plays on until the lose screen is up.
    void LoseToTheLoseScreen() {
        StartPlaying();
        for (std::int32_t step = 0; step < CurrentLevel().GetMaximumStepAmount(); ++step) {
            Levels().AddStep();
        }
        ASSERT_TRUE(StepUntil([this] { return Shown(Screens().loseCanvas); }, LOSE_SCREEN_DELAY + 0.1));
    }

    // Plays on until a main scene other than the one whose game manager was `before` shows its lobby with
    // its level loaded.
    bool NextLobby(engine::ObjectId before) {
        return StepUntil(
            [this, before] {
                return GameManager::instance() != nullptr && Game().id() != before && LobbyIsUp();
            },
            BOOT_TIMEOUT);
    }

    std::size_t FailReports(std::int32_t levelNumber) const {
        std::size_t count = 0;
        for (const nlohmann::json& record : AnalyticsRecords()) {
            count += record["event"] == "levelFail" &&
                             record["elementId"] == "Level_" + std::to_string(levelNumber)
                         ? 1
                         : 0;
        }
        return count;
    }
};

}  // namespace flow_testing
