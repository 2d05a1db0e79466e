#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "engine/core/DataSceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "engine/store/PlayerDataFolder.h"
#include "flow/MainSettings.h"
#include "tools/ScreenTapper.h"

namespace torte {

struct SimOptions;

// What the run stores in the player's data before a boot: on the first boot what the command line asks
// for, on a restart nothing, so that the player's own changes carry over.
struct SimBootData {
    std::optional<int> levelNumber;
    std::optional<int> coins;
    bool symbols = false;
};

// One boot of the game in a `torte sim` run: an engine on the headless platform with the player's data in
// `profile` (opened and locked by the run, which outlives every boot), its frames stepped in simulated time
// and a finger to tap it with. Going away quits the game the way a player closing it does: the managers hear
// of the quit, then the scenes and the stores close.
class SimGame {
  public:
    // Boots the game from the first scene, after storing `stored` in the player's data: the level number
    // and the coins when given, the symbols switched on when asked; the first frame has not run yet. `log`
    // hears every line of the engine's log until the game quits.
    SimGame(const SimOptions& options, std::shared_ptr<const MainSettings> settings,
            const std::filesystem::path& dataFolder, const engine::PlayerDataFolder& profile,
            const SimBootData& stored, engine::LogSink& log);
    ~SimGame();
    SimGame(const SimGame&) = delete;
    SimGame& operator=(const SimGame&) = delete;

    engine::Engine& engine() { return engine_; }
    engine::HeadlessRunner& runner() { return runner_; }
    ScreenTapper& tapper() { return tapper_; }

  private:
    engine::Engine engine_;
    engine::HeadlessRunner runner_{engine_};
    ScreenTapper tapper_{engine_, [this] { runner_.StepFrame(); }};
    engine::LogSink& log_;
};

}  // namespace torte
