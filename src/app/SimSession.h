#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/SimCommand.h"
#include "app/SimScript.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "flow/MainSettings.h"
#include "tools/ScreenTapper.h"

class Level;

namespace engine {
class Collider;
}

namespace torte {

// One `torte sim` run: an engine on the headless platform, booted from the first scene with the game's
// scenes, played by a script and looked at through snapshots.
class SimSession {
  public:
    // Sets the engine up and boots the game; the first frame has not run yet.
    SimSession(const SimOptions& options, MainSettings settings, const std::filesystem::path& dataFolder);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    // Waits for the lobby, taps the start button, waits START_WAIT, runs the steps, plays on for the settle
    // time and writes the final snapshot; every `snapshot` step writes one too. Throws TapError for a tap
    // that cannot be made and std::runtime_error when the game does not come up.
    void Play(const std::vector<ScriptStep>& steps, std::ostream& out);

  private:
    // Every log line since boot, text only.
    class LogRecord final : public engine::LogSink {
      public:
        void Write(const engine::LogEntry& entry) override { lines.push_back(entry.text); }
        std::vector<std::string> lines;
    };

    void WaitForLobby();
    void Run(const ScriptStep& step, std::ostream& out);
    void TapLayer(const ScriptStep& step);
    void TapPlate(const ScriptStep& step);
    // Taps the collider where it can be seen; throws TapError when it is missing or cannot be.
    void TapCollider(const engine::Collider* target, const ScriptStep& step, const char* what);
    Level& CurrentLevel(const ScriptStep& step) const;
    void WriteSnapshot(std::ostream& out);

    engine::Engine engine_;
    engine::HeadlessRunner runner_{engine_};
    LogRecord log_;
    ScreenTapper tapper_{engine_, [this] { runner_.StepFrame(); }};
    double settle_;
};

}  // namespace torte
