// A full board of ten plates played through the real game, headless: booted from the first scene, the start
// button tapped, then move after move made by a finger through the touch service (a plate's top layer
// lifted, another plate tapped) and every frame of the move run: the tap, the flight, the landing, any merge
// and the board-wide cake check. Reports how many simulated seconds a wall-clock second plays, and the
// worst and mean cost of a move's frames against the 8.33 ms a frame has at 120 Hz.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Engine.h"
#include "engine/platform/null/HeadlessPlatform.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "engine/store/SaveStore.h"
#include "flow/GameManager.h"
#include "flow/GameScenes.h"
#include "flow/MainScreens.h"
#include "flow/MainSettingsFile.h"
#include "flow/SettingsKeys.h"
#include "framework/SingletonBase.h"
#include "tools/GameLookup.h"
#include "tools/ScreenTapper.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* LEVEL_NAME = "BoardPlay";
constexpr double LOBBY_TIMEOUT = 60.0;
// From the start button to the board being playable, as `torte sim` waits.
constexpr double START_WAIT = 2.5;
// Every frame from a move's first tap until its merge and cake check are over.
constexpr double MOVE_SECONDS = 2.0;
constexpr double FRAME_BUDGET_SECONDS = engine::HeadlessRunner::FRAME_SECONDS;

// The wall-clock cost of the frames run so far.
struct FrameCosts {
    int frames = 0;
    double totalSeconds = 0.0;
    double worstSeconds = 0.0;

    void Add(double seconds) {
        ++frames;
        totalSeconds += seconds;
        worstSeconds = std::max(worstSeconds, seconds);
    }
};

// The game on the headless platform, playing levels/BoardPlay.json: ten plates of six layers, a move budget
// far beyond any run and a seven-layer cake the moves never build, so the board stays in play; with
// `symbols`, the player has the colour symbols on.
class BoardPlay {
  public:
    explicit BoardPlay(bool symbols) {
        engine::HeadlessPlatform::Install(engine_);
        engine_.random().Seed(1);
        if (symbols) {
            engine_.saves().SetBool(SettingsKeys::LAYER_SYMBOLS_STATUS, true);
        }
        MainSettings settings = MainSettingsFile::Read(std::filesystem::path(TORTE_DATA_DIR) / "main.json",
                                                       std::filesystem::path(TORTE_DATA_DIR) / "levels");
        settings.specificLevelName = LEVEL_NAME;
        // The first level's tutorial would hold the finger to its own steps, as `torte sim` leaves it off.
        settings.tutorialStatus = false;
        auto gameplaySettings = std::make_shared<const GameplaySettingsSO>();
        GameScenes::Register(
            engine_, std::make_shared<const MainSettings>(std::move(settings)), gameplaySettings,
            GameScenes::LevelFolder(std::filesystem::path(TORTE_BENCH_DIR) / "levels", gameplaySettings));
        GameScenes::Boot(engine_);
        Start();
    }
    ~BoardPlay() { Kestrel::Pattern::SingletonBase::NotifyApplicationQuit(engine_); }
    BoardPlay(const BoardPlay&) = delete;
    BoardPlay& operator=(const BoardPlay&) = delete;

    // Lifts the top layer of the plate whose turn it is and puts it where a player would (see Destination),
    // `turn` choosing where the search for each starts, then runs the move's frames. Throws
    // std::runtime_error when the game is no longer being played, the finger cannot reach what it must tap or
    // the move is not counted.
    void PlayMove(int turn, FrameCosts& costs) {
        Level& level = CurrentLevel();
        const int plates = static_cast<int>(level.stackPositions.size());
        StackPosition& from = NextSource(level, turn);
        StackPosition& to = Destination(level, turn + plates / 2, from);
        const std::int32_t stepsBefore = level.currentSteps;
        costs_ = &costs;
        const double end = engine_.time().unscaledTime() + MOVE_SECONDS;
        TapCollider(TopLayerCollider(from), "the top layer of the source plate");
        const engine::Collider* plate = to.stackPositionCollider.get();
        if (plate != nullptr && tapper_.PointOn(*plate)) {
            TapCollider(plate, "the destination plate");
        } else {
            TapCollider(TopLayerCollider(to), "the top layer of the destination plate");
        }
        while (engine_.time().unscaledTime() < end) {
            TimedFrame();
        }
        costs_ = nullptr;
        if (CurrentLevel().currentSteps != stepsBefore + 1) {
            throw std::runtime_error("The game did not count the move");
        }
    }

    double simulatedSeconds() const { return engine_.time().unscaledTime(); }
    int layerCount() { return static_cast<int>(CountLayers(CurrentLevel())); }

  private:
    // Waits for the lobby's start button, taps it and waits for the board, as `torte sim` does.
    void Start() {
        std::optional<glm::vec2> start;
        while (!(torte::GameLookup::LobbyIsUp() &&
                 (start = tapper_.ButtonPoint(MainScreens::START_BUTTON_NAME)))) {
            if (engine_.time().unscaledTime() >= LOBBY_TIMEOUT) {
                throw std::runtime_error("The lobby with its start button did not come up");
            }
            runner_.StepFrame();
        }
        tapper_.Tap(*start);
        runner_.Advance(START_WAIT);
    }

    static Level& CurrentLevel() {
        const GameManager* game = GameManager::instance();
        Level* level = torte::GameLookup::CurrentLevel();
        if (level == nullptr || game == nullptr || game->currentState != GameManager::GameState::Gameplay) {
            throw std::runtime_error("The board is no longer being played");
        }
        return *level;
    }

    static std::size_t CountLayers(const Level& level) {
        std::size_t layers = 0;
        for (const engine::Ref<StackPosition>& plate : level.stackPositions) {
            layers += plate ? plate->stackLayers.size() : 0;
        }
        return layers;
    }

    // The first plate holding layers from index `first` on, so that every plate takes its turn.
    static StackPosition& NextSource(const Level& level, int first) {
        return Best(level, first,
                    [](const StackPosition& plate) { return plate.GetStackLayerAmount() > 0 ? 1 : 0; });
    }

    // Where a player would put the top layer of `from`: on a plate with room whose top layer is alike, so
    // that runs build up and merge; else on the emptiest plate. Searched from index `first` on.
    static StackPosition& Destination(const Level& level, int first, const StackPosition& from) {
        const std::int32_t lifted = TopLayerID(from);
        return Best(level, first, [&from, lifted](const StackPosition& plate) {
            if (&plate == &from) {
                return std::numeric_limits<int>::min();
            }
            const bool alike = lifted != 0 && TopLayerID(plate) == lifted &&
                               plate.GetStackLayerAmount() < StackPosition::MAX_COMFORTABLE_LAYERS;
            return (alike ? StackPosition::MAX_COMFORTABLE_LAYERS * 2 : 0) - plate.GetStackLayerAmount();
        });
    }

    // The plate `score` rates highest, the first of equals from index `first` on.
    template <typename Score>
    static StackPosition& Best(const Level& level, int first, Score score) {
        const int plates = static_cast<int>(level.stackPositions.size());
        StackPosition* best = nullptr;
        int bestScore = std::numeric_limits<int>::min();
        for (int i = 0; i < plates; ++i) {
            StackPosition* plate = level.stackPositions[static_cast<std::size_t>((first + i) % plates)].get();
            if (plate != nullptr && (best == nullptr || score(*plate) > bestScore)) {
                best = plate;
                bestScore = score(*plate);
            }
        }
        if (best == nullptr) {
            throw std::runtime_error("The board has no plates");
        }
        return *best;
    }

    static std::int32_t TopLayerID(const StackPosition& plate) {
        const std::vector<engine::Ref<StackLayer>>& layers = plate.GetStackLayers();
        return layers.empty() || !layers.back() ? 0 : layers.back()->layerID;
    }

    static const engine::Collider* TopLayerCollider(const StackPosition& plate) {
        const std::vector<engine::Ref<StackLayer>>& layers = plate.GetStackLayers();
        return layers.empty() || !layers.back() ? nullptr : layers.back()->layerCollider.get();
    }

    void TapCollider(const engine::Collider* target, const std::string& what) {
        const std::optional<glm::vec2> point = target != nullptr ? tapper_.PointOn(*target) : std::nullopt;
        if (!point) {
            throw std::runtime_error("The finger cannot reach " + what);
        }
        tapper_.Tap(*point);
    }

    void TimedFrame() {
        const Clock::time_point start = Clock::now();
        runner_.StepFrame();
        if (costs_ != nullptr) {
            costs_->Add(std::chrono::duration<double>(Clock::now() - start).count());
        }
    }

    engine::Engine engine_;
    engine::HeadlessRunner runner_{engine_};
    torte::ScreenTapper tapper_{engine_, [this] { TimedFrame(); }};
    FrameCosts* costs_ = nullptr;
};

void BM_BoardPlay(benchmark::State& state) {
    std::unique_ptr<BoardPlay> play;
    try {
        play = std::make_unique<BoardPlay>(state.range(0) != 0);
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return;
    }
    FrameCosts costs;
    int moves = 0;
    const double simulatedStart = play->simulatedSeconds();
    const Clock::time_point wallStart = Clock::now();
    for (auto _ : state) {
        const double before = costs.totalSeconds;
        try {
            play->PlayMove(moves, costs);
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
            return;
        }
        ++moves;
        state.SetIterationTime(costs.totalSeconds - before);
    }
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    state.counters["sim_seconds_per_wall_second"] = (play->simulatedSeconds() - simulatedStart) / wallSeconds;
    state.counters["worst_frame_ms"] = costs.worstSeconds * 1e3;
    state.counters["mean_frame_ms"] = costs.frames > 0 ? costs.totalSeconds / costs.frames * 1e3 : 0.0;
    state.counters["worst_share_of_120hz_frame"] = costs.worstSeconds / FRAME_BUDGET_SECONDS;
    state.counters["frames_per_move"] = static_cast<double>(costs.frames) / std::max(moves, 1);
    state.counters["layers_left"] = play->layerCount();
}
BENCHMARK(BM_BoardPlay)
    ->ArgName("symbols")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace
