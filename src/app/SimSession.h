#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/SimCommand.h"
#include "app/SimGame.h"
#include "app/SimScript.h"
#include "engine/base/Log.h"
#include "engine/core/PictureCache.h"
#include "engine/core/Ref.h"
#include "engine/store/PlayerDataFolder.h"
#include "flow/MainSettings.h"

class GameManager;

namespace engine {
class Collider;
}

namespace torte {

// One `torte sim` run: the game booted on the headless platform, played by a script across as many scene
// loads and restarts as it takes, and looked at through snapshots. Every boot of the run keeps the player's
// data in the same folder: the --profile folder, or a temporary one that goes with the run.
class SimSession {
  public:
    // Sets the engine up and boots the game; the first frame has not run yet.
    // Every boot of the run paints into `pictures`, so a restart paints nothing its first boot painted.
    SimSession(const SimOptions& options, MainSettings settings, const std::filesystem::path& dataFolder,
               std::shared_ptr<engine::PictureCache> pictures = std::make_shared<engine::PictureCache>());
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    // Waits for the lobby, taps the start button, waits START_WAIT, runs the steps, plays on for the settle
    // time and writes the final snapshot; every `snapshot` step writes one too. Throws TapError for a tap
    // that cannot be made and std::runtime_error when the game does not come up.
    void Play(const std::vector<ScriptStep>& steps, std::ostream& out);

    // Play, a step at a time: the start of the run up to the script's first step, one step, and the end of
    // the run after the last.
    void Begin();
    void Run(const ScriptStep& step, std::ostream& out);
    void Finish(std::ostream& out);
    // A tap after a scene load or a restart waits for the new lobby first, as the first boot does. Every tap
    // step does this before it aims; `step` is the step that waits, for the message when it does not come up.
    void FollowSceneLoads(const ScriptStep* step);
    // The game asked to quit: the run plays no further steps.
    bool HasQuit() { return game_->engine().quitRequested(); }
    SimGame& game() { return *game_; }

  private:
    // Every log line since the run began, text only.
    class LogRecord final : public engine::LogSink {
      public:
        void Write(const engine::LogEntry& entry) override { lines.push_back(entry.text); }
        std::vector<std::string> lines;
    };

    void Boot(const SimBootData& stored);
    // Quits the game as a player closing it would and boots it again on the same data.
    void Restart();
    // Plays frames until the lobby of the current main scene is up; `step` is the step that waits, for the
    // message when it does not come up.
    void WaitForLobby(const ScriptStep* step);
    // Presses the key and plays the frames a tap it makes takes, as a tap step does.
    void PressKey(engine::Key key);
    void TapLayer(const ScriptStep& step);
    void TapPlate(const ScriptStep& step);
    // Without a step it is the run's own start tap, which throws std::runtime_error when it cannot be made.
    void TapButton(const std::string& objectName, const ScriptStep* step);
    // Taps the collider where it can be seen; throws TapError when it is missing or cannot be.
    void TapCollider(const engine::Collider* target, const ScriptStep& step, const char* what);
    void WriteSnapshot(std::ostream& out);
    // Throws std::runtime_error, saying where and why, when the picture cannot be drawn or written.
    void SaveScreenshot(const ScriptStep& step);

    SimOptions options_;
    std::shared_ptr<const MainSettings> settings_;
    std::filesystem::path dataFolder_;
    LogRecord log_;
    // Before the game, which closes its stores in it first.
    engine::PlayerDataFolder profile_;
    std::shared_ptr<engine::PictureCache> pictures_;
    // Simulated seconds of the boots before the current one.
    double earlierBootsSeconds_ = 0.0;
    std::unique_ptr<SimGame> game_;
    // The manager of the main scene whose lobby came up last; it goes with that scene.
    engine::Ref<GameManager> lobbyGame_;
};

}  // namespace torte
