#include "app/SimSession.h"

#include <nlohmann/json.hpp>

#include "app/SimLevelSource.h"
#include "app/SimSnapshot.h"
#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/platform/null/HeadlessPlatform.h"
#include "flow/GameManager.h"
#include "flow/GameScenes.h"
#include "flow/LevelManager.h"
#include "flow/MainScreens.h"
#include "flow/UserInterfaceManager.h"
#include "framework/SingletonBase.h"

namespace torte {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool LobbyIsUp() {
    const GameManager* game = GameManager::instance();
    if (game == nullptr || game->currentState != GameManager::GameState::Gameplay) {
        return false;
    }
    const Kestrel::LevelManager* levels = game->levelManager.get();
    const auto* screens = Kestrel::Pattern::UserInterfaceManager::instance();
    const engine::GameObject* menu = screens != nullptr ? screens->menuCanvas.get() : nullptr;
    return levels != nullptr && levels->GetCurrentLevel() != nullptr && menu != nullptr &&
           menu->activeInHierarchy();
}

StackPosition& PlateOf(const Level& level, const ScriptStep& step) {
    const auto index = static_cast<std::size_t>(step.plate);
    StackPosition* plate = index < level.stackPositions.size() ? level.stackPositions[index].get() : nullptr;
    if (plate == nullptr) {
        throw TapError(step.location + ": " + step.text + ": the level has no plate " +
                       std::to_string(step.plate) + " (it has " +
                       std::to_string(level.stackPositions.size()) + ")");
    }
    return *plate;
}

}  // namespace

SimSession::SimSession(const SimOptions& options, MainSettings settings,
                       const std::filesystem::path& dataFolder)
    : settle_(options.settle) {
    engine_.log().AddSink(log_);
    engine::HeadlessPlatform::Install(engine_, options.profile);
    if (options.levelNumber) {
        engine_.preferences().SetInt(Kestrel::LevelManager::LEVEL_NUMBER_SAVE_KEY, *options.levelNumber);
        engine_.preferences().Save();
    }
    engine_.random().Seed(options.seed);
    auto gameplaySettings = std::make_shared<const GameplaySettingsSO>();
    auto levels = std::make_unique<SimLevelSource>(
        options.levelFile, GameScenes::LevelFolder(FolderOf(options.levelFile), gameplaySettings),
        GameScenes::LevelFolder(dataFolder / "levels", gameplaySettings));
    GameScenes::Register(engine_, std::make_shared<const MainSettings>(std::move(settings)), gameplaySettings,
                         std::move(levels));
    GameScenes::Boot(engine_);
}

SimSession::~SimSession() {
    Kestrel::Pattern::SingletonBase::NotifyApplicationQuit(engine_);
    engine_.log().RemoveSink(log_);
}

void SimSession::Play(const std::vector<ScriptStep>& steps, std::ostream& out) {
    WaitForLobby();
    const std::optional<glm::vec2> start = tapper_.ButtonPoint(MainScreens::START_BUTTON_NAME);
    if (!start) {
        throw std::runtime_error("The lobby shows no start button");
    }
    tapper_.Tap(*start);
    runner_.Advance(SimCommand::START_WAIT);
    for (const ScriptStep& step : steps) {
        if (engine_.quitRequested()) {
            break;
        }
        Run(step, out);
    }
    if (!engine_.quitRequested()) {
        runner_.Advance(settle_);
    }
    WriteSnapshot(out);
}

void SimSession::WaitForLobby() {
    const double deadline = engine_.time().unscaledTime() + SimCommand::LOBBY_TIMEOUT;
    while (!LobbyIsUp()) {
        if (engine_.time().unscaledTime() >= deadline) {
            throw std::runtime_error("The lobby did not come up within " +
                                     std::to_string(static_cast<int>(SimCommand::LOBBY_TIMEOUT)) +
                                     " simulated seconds");
        }
        runner_.StepFrame();
    }
}

void SimSession::Run(const ScriptStep& step, std::ostream& out) {
    switch (step.kind) {
        case ScriptStep::Kind::TapLayer:
            TapLayer(step);
            return;
        case ScriptStep::Kind::TapPlate:
            TapPlate(step);
            return;
        case ScriptStep::Kind::TapEmpty:
            if (const std::optional<glm::vec2> point = tapper_.EmptyPoint()) {
                tapper_.Tap(*point);
                return;
            }
            throw TapError(step.location + ": " + step.text +
                           ": every point of the screen shows the board or the UI");
        case ScriptStep::Kind::TapButton:
            if (const std::optional<glm::vec2> point = tapper_.ButtonPoint(step.button)) {
                tapper_.Tap(*point);
                return;
            }
            throw TapError(step.location + ": " + step.text + ": no button on an object named '" +
                           step.button + "' is shown");
        case ScriptStep::Kind::Wait:
            runner_.Advance(step.seconds);
            return;
        case ScriptStep::Kind::Snapshot:
            WriteSnapshot(out);
            return;
    }
}

Level& SimSession::CurrentLevel(const ScriptStep& step) const {
    const GameManager* game = GameManager::instance();
    const Kestrel::LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
    Level* level = levels != nullptr ? levels->GetCurrentLevel() : nullptr;
    if (level == nullptr) {
        throw TapError(step.location + ": " + step.text + ": no level is being played");
    }
    return *level;
}

void SimSession::TapLayer(const ScriptStep& step) {
    const StackPosition& plate = PlateOf(CurrentLevel(step), step);
    const StackLayer* target = nullptr;
    for (const engine::Ref<StackLayer>& layer : plate.GetStackLayers()) {
        if (layer && layer->currentStackOrder == step.order) {
            target = layer.get();
        }
    }
    if (target == nullptr) {
        throw TapError(step.location + ": " + step.text + ": plate " + std::to_string(step.plate) +
                       " has no layer of stack order " + std::to_string(step.order) + " (it holds " +
                       std::to_string(plate.GetStackLayerAmount()) + ")");
    }
    TapCollider(target->layerCollider.get(), step, "layer");
}

void SimSession::TapPlate(const ScriptStep& step) {
    const StackPosition& plate = PlateOf(CurrentLevel(step), step);
    TapCollider(plate.stackPositionCollider.get(), step, "plate");
}

void SimSession::TapCollider(const engine::Collider* target, const ScriptStep& step, const char* what) {
    const std::optional<glm::vec2> point = target != nullptr ? tapper_.PointOn(*target) : std::nullopt;
    if (!point) {
        throw TapError(step.location + ": " + step.text + ": the " + what +
                       " is not visible from the camera (covered, off screen or not tappable now)");
    }
    tapper_.Tap(*point);
}

void SimSession::WriteSnapshot(std::ostream& out) {
    out << SimSnapshot::Take(engine_, log_.lines)
               .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
        << '\n'
        << std::flush;
}

}  // namespace torte
