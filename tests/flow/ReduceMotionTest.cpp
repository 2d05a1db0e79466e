#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/GameplaySettingsSO.h"
#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/null/HeadlessPlatform.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "engine/store/PlayerDataFolder.h"
#include "engine/store/SaveStore.h"
#include "flow/CurrencyManager.h"
#include "flow/FlowTestKit.h"
#include "flow/FlyingCoinsCanvas.h"
#include "flow/GameManager.h"
#include "flow/GameScenes.h"
#include "flow/MainScreens.h"
#include "flow/SettingsKeys.h"
#include "flow/VirtualCamera.h"
#include "support/TempFolder.h"
#include "tools/GameLookup.h"
#include "tools/ScreenTapper.h"

namespace flow_testing {
namespace {

// What one run of MotionLevel did: the board as the rules see it after every frame, and how far the
// decoration went.
struct Recording {
    std::vector<std::string> frames;
    // The widest sideways sway of the over-full plate's layers, world units.
    float widestSway = 0.0f;
    // How far the finished cake's layers grew in its wave, as a share of their size.
    float widestWaveSwell = 0.0f;
    bool coinsSeen = false;
    bool cameraSwung = false;
    // While the over-full tower stands, its layers' sideways places are the sway.
    bool watchSway = false;
    bool won = false;
};

// The board's state as rules and the player's progress read it: states, steps, coins, and every layer's
// colour, order and whether it may be lifted. Places and scales are left out: they are the decoration being
// calmed, and a layer lifted off a swaying tower flies from wherever the sway has put it.
std::string BoardState(engine::Engine& engine) {
    std::ostringstream state;
    const GameManager* game = GameManager::instance();
    state << (game != nullptr ? GameManager::StateName(game->currentState) : "none") << " coins "
          << engine.saves().GetInt(CurrencyManager::SOFT_AMOUNT_KEY, 0);
    if (const Level* level = torte::GameLookup::CurrentLevel()) {
        state << " steps " << level->currentSteps;
        for (const engine::Ref<StackPosition>& plate : level->stackPositions) {
            state << " |";
            for (const engine::Ref<StackLayer>& layer : plate->GetStackLayers()) {
                state << ' ' << static_cast<int>(layer->stackLayerColorType) << '@' << layer->GetStackOrder()
                      << (layer->CanBePicked() ? "" : "x");
            }
        }
    }
    return state.str();
}

void Observe(engine::Engine& engine, Recording& recording) {
    recording.frames.push_back(BoardState(engine));
    recording.won = recording.won || recording.frames.back().starts_with("Win");
    if (const Level* level = torte::GameLookup::CurrentLevel(); level != nullptr && recording.watchSway) {
        const StackPosition& tower = *level->stackPositions.front();
        const float middle = tower.transform().position().x;
        for (const engine::Ref<StackLayer>& layer : tower.GetStackLayers()) {
            recording.widestSway =
                std::max(recording.widestSway, std::abs(layer->transform().position().x - middle));
        }
    }
    if (const Level* level = torte::GameLookup::CurrentLevel()) {
        for (const engine::Ref<StackPosition>& plate : level->stackPositions) {
            for (const engine::Ref<StackLayer>& layer : plate->GetStackLayers()) {
                // A layer still landing swells with its landing, not with the wave.
                if (layer->GetIsFinishStackStatus() && !layer->IsSettling()) {
                    const glm::vec3 scale = layer->transform().localScale();
                    recording.widestWaveSwell =
                        std::max({recording.widestWaveSwell, scale.x - 1.0f, scale.y - 1.0f, scale.z - 1.0f});
                }
            }
        }
    }
    for (const FlyingCoinsCanvas* coins : engine.FindObjectsOfType<FlyingCoinsCanvas>()) {
        for (const engine::Ref<engine::RectTransform>& coin : coins->allFlyingObjects) {
            recording.coinsSeen = recording.coinsSeen || (coin && coin->gameObject().activeInHierarchy());
        }
    }
    for (const VirtualCamera* setup : engine.FindObjectsOfType<VirtualCamera>()) {
        recording.cameraSwung = recording.cameraSwung || setup->isBlending();
    }
}

// MotionLevel played by finger on a fresh player whose motion switch is on or off: a layer dropped on the
// eight-layer tower (it sways), taken off again, the cake finished (its wave), the win and the coins that fly
// from the win screen.
Recording Play(bool reduceMotion) {
    engine::testing::TempFolder profile;
    Recording recording;
    engine::Engine engine;
    engine::HeadlessRunner runner(engine);
    engine::HeadlessPlatform::Install(engine, profile.path());
    if (reduceMotion) {
        engine.saves().SetBool(SettingsKeys::REDUCE_MOTION_STATUS, true);
    }
    MainSettings settings = FlowSettings();
    settings.levelNames = {"MotionLevel"};
    auto gameplay = std::make_shared<const GameplaySettingsSO>();
    GameScenes::Register(engine, std::make_shared<const MainSettings>(std::move(settings)), gameplay,
                         GameScenes::LevelFolder(FLOW_LEVELS, gameplay));
    GameScenes::Boot(engine);
    const auto frame = [&] {
        runner.StepFrame();
        Observe(engine, recording);
    };
    const auto playFor = [&](double seconds) {
        const double until = engine.time().unscaledTime() + seconds;
        while (engine.time().unscaledTime() < until) {
            frame();
        }
    };
    torte::ScreenTapper tapper(engine, frame);
    const auto tapButton = [&](const char* name) {
        const torte::ScreenTapper::ButtonSpot spot = tapper.LocateButton(name);
        ASSERT_TRUE(spot.point) << spot.problem;
        tapper.Tap(*spot.point);
    };
    const auto plate = [&](std::size_t index) -> StackPosition& {
        return *torte::GameLookup::CurrentLevel()->stackPositions.at(index);
    };
    const auto tapLayer = [&](std::size_t index, int order) {
        const StackLayer* layer = torte::GameLookup::LayerOf(plate(index), order);
        ASSERT_NE(layer, nullptr);
        tapper.Tap(tapper.PointOn(*layer->layerCollider).value());
    };
    const auto tapPlate = [&](std::size_t index) {
        tapper.Tap(tapper.PointOn(*plate(index).stackPositionCollider).value());
    };

    playFor(4.0);
    tapButton(MainScreens::START_BUTTON_NAME);
    playFor(3.0);
    tapLayer(1, 1);
    tapLayer(0, 8);
    // Once the dropped layer has landed.
    playFor(1.0);
    recording.watchSway = true;
    playFor(1.5);
    recording.watchSway = false;
    tapLayer(0, 9);
    tapPlate(1);
    playFor(1.0);
    tapLayer(3, 1);
    tapLayer(2, 1);
    playFor(1.0);
    playFor(5.0);
    tapButton(MainScreens::WIN_CONTINUE_BUTTON_NAME);
    playFor(3.0);
    return recording;
}

// The calm run is the full run frame for frame, as far as the rules and the player's progress go; only the
// decoration differs, and it does in the calm run's favour.
TEST(ReduceMotionTest, CalmsTheDecorationAndLeavesEveryRuleAndTimingAsItWas) {
    const Recording full = Play(false);
    const Recording calm = Play(true);
    ASSERT_EQ(full.frames.size(), calm.frames.size());
    for (std::size_t i = 0; i < full.frames.size(); ++i) {
        ASSERT_EQ(full.frames[i], calm.frames[i]) << "frame " << i;
    }
    EXPECT_TRUE(full.won) << "the run is won";

    EXPECT_GT(full.widestSway, 0.05f) << "the over-full tower sways";
    EXPECT_LT(calm.widestSway, 1e-4f);
    EXPECT_GT(full.widestWaveSwell, 0.05f) << "the finished cake's layers swell in turn";
    // A frame after its landing, the last layer down may keep a trace of its own landing swell.
    EXPECT_LT(calm.widestWaveSwell, 0.01f);
    EXPECT_TRUE(full.coinsSeen) << "the win's coins fly";
    EXPECT_FALSE(calm.coinsSeen);
    EXPECT_FALSE(calm.cameraSwung);
}

}  // namespace
}  // namespace flow_testing
