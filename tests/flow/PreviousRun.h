#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/GameplaySettingsSO.h"
#include "engine/core/Engine.h"
#include "engine/platform/null/HeadlessPlatform.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "engine/store/SaveStore.h"
#include "flow/FlowTestKit.h"
#include "flow/GameScenes.h"
#include "support/TempFolder.h"
#include "tools/ScreenTapper.h"

namespace flow_testing {

// A first run of the game on a player's folder, over before the run under test starts: the player taps the
// named buttons in turn from the lobby, and quits with `storedKey` in the save store. Put it before the
// test's own game among the fixture's bases, so that it ends before that game starts.
class PreviousRun {
  protected:
    PreviousRun(const std::vector<const char*>& buttons, const char* storedKey) {
        engine::Engine engine;
        engine::HeadlessRunner runner(engine);
        engine::HeadlessPlatform::Install(engine, profile.path());
        auto gameplay = std::make_shared<const GameplaySettingsSO>();
        GameScenes::Register(engine, std::make_shared<const MainSettings>(FlowSettings()), gameplay,
                             GameScenes::LevelFolder(FLOW_LEVELS, gameplay));
        GameScenes::Boot(engine);
        runner.Advance(3.0);
        torte::ScreenTapper tapper(engine, [&runner] { runner.StepFrame(); });
        for (const char* name : buttons) {
            const torte::ScreenTapper::ButtonSpot spot = tapper.LocateButton(name);
            if (!spot.point) {
                ADD_FAILURE() << spot.problem;
                return;
            }
            tapper.Tap(*spot.point);
            runner.Advance(0.5);
        }
        EXPECT_TRUE(engine.saves().HasKey(storedKey)) << "the previous run stored nothing";
    }

    engine::testing::TempFolder profile;
};

}  // namespace flow_testing
