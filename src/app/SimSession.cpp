/*
 * Plays a script against a headless game and writes its state as snapshots. Begin brings the game
 * from boot into play, Run carries out one step and Finish lets the game settle and writes the
 * last snapshot; they are meant to be called in that order, as Play does. Tap and key steps first
 * pass through FollowSceneLoads, which compares the living GameManager with lobbyGame_ to notice a
 * new scene, and the taps then look for a point on the screen to touch. Restart replaces the whole
 * game, while the log, the profile folder, the pictures and the time already played stay with the
 * session.
 */
#include "app/SimSession.h"

#include <nlohmann/json.hpp>

#include "app/FrameCapture.h"
#include "app/SimSnapshot.h"
#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/platform/null/HeadlessPlayerDataFolder.h"
#include "flow/GameManager.h"
#include "flow/MainScreens.h"
#include "tools/GameLookup.h"

namespace torte {
namespace {

// Starts an error message with the place and the command, as in "run.txt:7: tap plate 3: ".
std::string Where(const ScriptStep& step) {
    return step.location + ": " + step.text + ": ";
}

Level& CurrentLevel(const ScriptStep& step) {
    Level* level = GameLookup::CurrentLevel();
    if (level == nullptr) {
        throw TapError(Where(step) + "no level is being played");
    }
    return *level;
}

// The number in the message is the length of the level's plate list, not its highest ID.
StackPosition& PlateOf(const Level& level, const ScriptStep& step) {
    StackPosition* plate = GameLookup::PlateOf(level, step.plate);
    if (plate == nullptr) {
        throw TapError(Where(step) + "the level has no plate " + std::to_string(step.plate) + " (it has " +
                       std::to_string(level.stackPositions.size()) + ")");
    }
    return *plate;
}

}  // namespace

SimSession::SimSession(const SimOptions& options, MainSettings settings,
                       const std::filesystem::path& dataFolder,
                       std::shared_ptr<engine::PictureCache> pictures)
    : options_(options),
      settings_(std::make_shared<const MainSettings>(std::move(settings))),
      dataFolder_(dataFolder),
      profile_(engine::HeadlessPlayerDataFolder::Resolve(options.profile)),
      pictures_(std::move(pictures)) {
    // Boot reads the other members, so it runs in the body, after all of them are set. Only this
    // first boot is given the level number, coins and symbols of the options; Restart passes none,
    // so that it goes on from what the player's folder holds.
    Boot({options.levelNumber, options.coins, options.symbols});
}

void SimSession::Boot(const SimBootData& stored) {
    // make_unique builds the new game before the assignment would destroy an old one, so game_
    // must already be empty here. Otherwise two games would have the same profile folder open at
    // once.
    game_ = std::make_unique<SimGame>(options_, settings_, dataFolder_, profile_, stored, log_);
    game_->engine().SharePictures(pictures_);
}

// The order matters: the clock is read while its engine still exists, and the old game is gone
// before the new one boots on the same folder. If the first boot ran 12 seconds, a snapshot 5
// seconds into the second gives the time as 17. No frame is played here; the next tap or key step
// waits for the lobby.
void SimSession::Restart() {
    earlierBootsSeconds_ += game_->engine().time().unscaledTime();
    lobbyGame_.Reset();
    game_.reset();
    Boot({});
}

void SimSession::Play(const std::vector<ScriptStep>& steps, std::ostream& out) {
    Begin();
    for (const ScriptStep& step : steps) {
        // Asked before each step, so a quit during one step skips the rest, yet Finish still
        // writes the final snapshot.
        if (HasQuit()) {
            break;
        }
        Run(step, out);
    }
    Finish(out);
}

void SimSession::Begin() {
    WaitForLobby(nullptr);
    TapButton(MainScreens::START_BUTTON_NAME, nullptr);
    game_->runner().Advance(SimCommand::START_WAIT);
}

void SimSession::Finish(std::ostream& out) {
    if (!HasQuit()) {
        game_->runner().Advance(options_.settle);
    }
    WriteSnapshot(out);
}

// The limit is in simulated time, so a slow machine does not shorten it. The lobby is checked
// before any frame is played: if it is already up, no time passes.
void SimSession::WaitForLobby(const ScriptStep* step) {
    const double deadline = game_->engine().time().unscaledTime() + SimCommand::LOBBY_TIMEOUT;
    while (!GameLookup::LobbyIsUp()) {
        if (game_->engine().time().unscaledTime() >= deadline) {
            const std::string seconds = std::to_string(static_cast<int>(SimCommand::LOBBY_TIMEOUT));
            throw std::runtime_error(
                step != nullptr ? Where(*step) + "the lobby of the next scene did not come up within " +
                                      seconds + " simulated seconds"
                                : "The lobby did not come up within " + seconds + " simulated seconds");
        }
        game_->runner().StepFrame();
    }
    // FollowSceneLoads takes this manager as the mark of a scene whose lobby has been waited for.
    lobbyGame_ = GameManager::instance();
}

void SimSession::FollowSceneLoads(const ScriptStep* step) {
    const GameManager* game = GameManager::instance();
    // The null test is not redundant: after a restart lobbyGame_ is empty too, and two null
    // pointers would count as the same scene. While the manager is unchanged this returns without
    // playing a frame.
    if (game == nullptr || game != lobbyGame_.get()) {
        WaitForLobby(step);
    }
}

void SimSession::Run(const ScriptStep& step, std::ostream& out) {
    switch (step.kind) {
        case ScriptStep::Kind::TapLayer:
            FollowSceneLoads(&step);
            TapLayer(step);
            return;
        case ScriptStep::Kind::TapPlate:
            FollowSceneLoads(&step);
            TapPlate(step);
            return;
        case ScriptStep::Kind::TapEmpty:
            FollowSceneLoads(&step);
            if (const std::optional<glm::vec2> point = game_->tapper().EmptyPoint()) {
                game_->tapper().Tap(*point);
                return;
            }
            throw TapError(Where(step) + "every point of the screen shows the board or the UI");
        case ScriptStep::Kind::TapButton:
            FollowSceneLoads(&step);
            TapButton(step.button, &step);
            return;
        case ScriptStep::Kind::Key:
            FollowSceneLoads(&step);
            PressKey(step.key);
            return;
        // This step and the snapshot and screenshot steps do not wait for a lobby, so they can
        // catch the game in the middle of a scene load.
        case ScriptStep::Kind::Wait:
            game_->runner().Advance(step.seconds);
            return;
        case ScriptStep::Kind::Snapshot:
            WriteSnapshot(out);
            return;
        case ScriptStep::Kind::Screenshot:
            SaveScreenshot(step);
            return;
        case ScriptStep::Kind::Restart:
            Restart();
            return;
    }
}

// Plays two frames for every key, whether or not it makes a tap.
void SimSession::PressKey(engine::Key key) {
    game_->engine().keyboard().QueuePress(key);
    game_->runner().StepFrame();
    // A key that taps touches in the frame after: the finger has left once this frame is over.
    game_->runner().StepFrame();
}

// Finds the plate first and then the layer on it, so each has its own message: `tap layer 2 5` on
// a plate of three layers says that plate 2 has no layer of stack order 5 (it holds 3).
void SimSession::TapLayer(const ScriptStep& step) {
    const StackPosition& plate = PlateOf(CurrentLevel(step), step);
    const StackLayer* target = GameLookup::LayerOf(plate, step.order);
    if (target == nullptr) {
        throw TapError(Where(step) + "plate " + std::to_string(step.plate) + " has no layer of stack order " +
                       std::to_string(step.order) + " (it holds " +
                       std::to_string(plate.GetStackLayerAmount()) + ")");
    }
    TapCollider(target->layerCollider.get(), step, "layer");
}

void SimSession::TapPlate(const ScriptStep& step) {
    const StackPosition& plate = PlateOf(CurrentLevel(step), step);
    TapCollider(plate.stackPositionCollider.get(), step, "plate");
}

void SimSession::TapButton(const std::string& objectName, const ScriptStep* step) {
    const ScreenTapper::ButtonSpot spot = game_->tapper().LocateButton(objectName);
    // The run's own start tap has no script line to blame, hence the plain runtime_error. Past
    // this check a missing point implies a step, so the next one may dereference it.
    if (!spot.point && step == nullptr) {
        throw std::runtime_error("The lobby's start button cannot be tapped: " + spot.problem);
    }
    if (!spot.point) {
        throw TapError(Where(*step) + spot.problem);
    }
    game_->tapper().Tap(*spot.point);
}

// A missing collider and one without a visible point end in the same message; `what` is the noun
// it uses.
void SimSession::TapCollider(const engine::Collider* target, const ScriptStep& step, const char* what) {
    const std::optional<glm::vec2> point =
        target != nullptr ? game_->tapper().PointOn(*target) : std::nullopt;
    if (!point) {
        throw TapError(Where(step) + "the " + what +
                       " is not visible from the camera (covered, off screen or not tappable now)");
    }
    game_->tapper().Tap(*point);
}

// Puts the script line in front of whatever went wrong, since the inner error does not know which
// step asked for the picture.
void SimSession::SaveScreenshot(const ScriptStep& step) {
    try {
        FrameCapture::SaveFrame(game_->engine(), dataFolder_, step.file);
    } catch (const std::exception& error) {
        throw std::runtime_error(Where(step) + "no screenshot: " + error.what());
    }
}

// An indent of -1 keeps each snapshot on one line, so the output can be read line by line. Bytes
// that are not valid UTF-8, say in a log line, are replaced, where the default handler would
// throw. The flush lets a reader at the other end of a pipe see a snapshot before the run ends.
void SimSession::WriteSnapshot(std::ostream& out) {
    out << SimSnapshot::Take(game_->engine(), log_.lines,
                             earlierBootsSeconds_ + game_->engine().time().unscaledTime())
               .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
        << '\n'
        << std::flush;
}

}  // namespace torte
