#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/GameplaySettingsSO.h"
#include "board/Level.h"
#include "engine/core/Button.h"
#include "engine/core/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/GameScenes.h"
#include "flow/LevelManager.h"
#include "flow/MainScreens.h"
#include "flow/MainSettings.h"
#include "flow/UserInterfaceManager.h"
#include "sdk/AnalyticsRecordFile.h"
#include "support/EngineTest.h"
#include "tools/GameLookup.h"
#include "tools/ScreenTapper.h"

namespace flow_testing {

// Three small levels, FlowLevel_1 to FlowLevel_3: a Blue and a Pink plate that make the one target (Pink on
// Blue) in one move, and a Green plate; a budget of 2 moves.
inline const std::filesystem::path FLOW_LEVELS = std::filesystem::path(TORTE_TEST_DATA_DIR) / "flow";

// The level start hands over to its tutorial this long after it.
inline constexpr double TUTORIAL_TAKES_OVER = 1.5;

inline MainSettings FlowSettings() {
    MainSettings settings;
    settings.levelNames = {"FlowLevel_1", "FlowLevel_2", "FlowLevel_3"};
    settings.firstSceneWait = 0.5;
    return settings;
}

// The game booted for real on a headless engine: first scene, main scene, lobby, level scene.
class GameTest : public engine::testing::EngineTest {
  protected:
    static constexpr double BOOT_TIMEOUT = 10.0;

    // Registers the game's scenes with the levels of `levels` (the fixture levels unless given); the game
    // boots with the next frame.
    void Register(MainSettings settings = FlowSettings(), const std::filesystem::path& levels = FLOW_LEVELS) {
        auto gameplay = std::make_shared<const GameplaySettingsSO>();
        GameScenes::Register(engine, std::make_shared<const MainSettings>(std::move(settings)), gameplay,
                             GameScenes::LevelFolder(levels, gameplay));
        GameScenes::Boot(engine);
    }

    // Registers, boots and plays on until the lobby shows with the level loaded.
    void BootToLobby(MainSettings settings = FlowSettings(),
                     const std::filesystem::path& levels = FLOW_LEVELS) {
        Register(std::move(settings), levels);
        ASSERT_TRUE(StepUntil([this] { return LobbyIsUp(); }, BOOT_TIMEOUT)) << "the lobby never came up";
    }

    // The lobby shows, with its level loaded, the way the sim waits for it.
    bool LobbyIsUp() const { return torte::GameLookup::LobbyIsUp(); }

    // Steps frames until the condition holds; false when `timeout` simulated seconds pass first.
    bool StepUntil(const std::function<bool()>& condition, double timeout) {
        const double deadline = engine.time().unscaledTime() + timeout;
        while (!condition()) {
            if (engine.time().unscaledTime() >= deadline) {
                return false;
            }
            runner.StepFrame();
        }
        return true;
    }

    // Steps until the unscaled clock reads `time` (within one frame).
    void StepTo(double time) {
        while (engine.time().unscaledTime() + engine::HeadlessRunner::FRAME_SECONDS * 0.5 < time) {
            runner.StepFrame();
        }
    }

    GameManager& Game() { return *GameManager::instance(); }
    Kestrel::LevelManager& Levels() { return *Game().levelManager; }
    Level& CurrentLevel() { return *Levels().GetCurrentLevel(); }
    Kestrel::Pattern::UserInterfaceManager& Screens() {
        return *Kestrel::Pattern::UserInterfaceManager::instance();
    }

    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return torte::GameLookup::IsShown(object);
    }

    // Where a finger presses the named button now; fails the test when it cannot.
    glm::vec2 ButtonPoint(const std::string& name) {
        const torte::ScreenTapper::ButtonSpot spot = tapper.LocateButton(name);
        EXPECT_TRUE(spot.point) << spot.problem;
        return spot.point.value_or(glm::vec2(-1.0f));
    }

    // A finger down and up a frame apart where it reaches the named button now, as a player taps it; fails,
    // saying what keeps the finger off, with nothing tapped, when no screen lets a finger press it.
    ::testing::AssertionResult TapButton(const std::string& name) {
        const torte::ScreenTapper::ButtonSpot spot = tapper.LocateButton(name);
        if (!spot.point) {
            return ::testing::AssertionFailure() << spot.problem;
        }
        tapper.Tap(*spot.point);
        return ::testing::AssertionSuccess();
    }

    // A finger on the lobby's start button; returns the time of the click.
    double TapStartButton() {
        EXPECT_TRUE(TapButton(MainScreens::START_BUTTON_NAME));
        return engine.time().unscaledTime();
    }

    std::size_t SoundsPlayed(const std::string& clipName) {
        std::size_t count = 0;
        for (const engine::AudioPlayRecord& record : engine.audio().records()) {
            count += record.clipName == clipName && record.audible ? 1 : 0;
        }
        return count;
    }

    // Every record the local analytics services appended, in order.
    std::vector<nlohmann::json> AnalyticsRecords() const {
        std::vector<nlohmann::json> records;
        std::ifstream in(AnalyticsRecordFile::Path());
        for (std::string line; std::getline(in, line);) {
            records.push_back(nlohmann::json::parse(line));
        }
        return records;
    }

    torte::ScreenTapper tapper{engine, [this] { runner.StepFrame(); }};
};

}  // namespace flow_testing
