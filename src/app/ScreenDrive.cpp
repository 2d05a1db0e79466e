#include "app/ScreenDrive.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "engine/store/PreferenceStore.h"
#include "flow/CurrencyManager.h"
#include "flow/HintButton.h"
#include "flow/HintButtonBuilder.h"
#include "flow/HouseAdCanvas.h"
#include "flow/MainScreens.h"
#include "flow/SettingsScreensBuilder.h"
#include "flow/UserInterfaceManager.h"
#include "mechanics/OrdersCanvas.h"
#include "mechanics/OrdersView.h"
#include "tools/GameLookup.h"
#include "tools/ScreenTapper.h"
#include "tutorial/TutorialManager.h"

namespace torte {
namespace {

using Kestrel::Pattern::UserInterfaceManager;

// The level a fresh player starts on, whose moves are known.
constexpr const char* FIRST_LEVEL_NAME = "Level_01";
// After the start tap: the in-play screen comes at 2 s and the fade over it has cleared at 3 s.
constexpr double GAMEPLAY_SETTLE = 3.5;
// A result screen or a pop-up plays its way in.
constexpr double SCREEN_SETTLE = 1.0;

// A finger's target on the board: a layer by its stack order, or with order 0 the plate itself.
struct Spot {
    int plate = 0;
    int order = 0;
};

struct Move {
    Spot lift;
    Spot drop;
};

// The first level as its tutorial teaches it: Pink onto Blue, Yellow on top, then Green makes its cake.
constexpr std::array<Move, 3> WIN_MOVES{{{{1, 1}, {0, 1}}, {{2, 1}, {0, 2}}, {{3, 1}, {0, 3}}}};
// Played by a player who has been taught it: Blue onto Pink and back, three times over, its six moves spent
// and no cake.
constexpr std::array<Move, 6> LOSE_MOVES{{{{0, 1}, {1, 0}},
                                          {{1, 2}, {0, 0}},
                                          {{0, 1}, {1, 0}},
                                          {{1, 2}, {0, 0}},
                                          {{0, 1}, {1, 0}},
                                          {{1, 2}, {0, 0}}}};

// The screen manager's canvas, as a test that it is shown.
std::function<bool()> Shown(engine::Ref<engine::GameObject> UserInterfaceManager::*canvas) {
    return [canvas] {
        const UserInterfaceManager* screens = UserInterfaceManager::instance();
        return screens != nullptr && GameLookup::IsShown(screens->*canvas);
    };
}

const engine::Collider* ColliderOf(const Level& level, const Spot& spot) {
    const StackPosition* plate = GameLookup::PlateOf(level, spot.plate);
    if (plate == nullptr || spot.order == 0) {
        return plate != nullptr ? plate->stackPositionCollider.get() : nullptr;
    }
    const StackLayer* layer = GameLookup::LayerOf(*plate, spot.order);
    return layer != nullptr ? layer->layerCollider.get() : nullptr;
}

// No layer of the level is flying, bouncing onto its plate or closing up: a tap may lift any of them.
bool BoardAtRest(const Level& level) {
    return std::none_of(level.stackLayers.begin(), level.stackLayers.end(),
                        [](const engine::Ref<StackLayer>& layer) { return layer && layer->IsSettling(); });
}

// A couple of seconds into the card's countdown.
constexpr double HOUSE_CARD_SETTLE = 2.0;

bool HouseCardShown() {
    engine::Engine* current = engine::Engine::Current();
    const HouseAdCanvas* ads = current != nullptr ? current->FindObjectOfType<HouseAdCanvas>() : nullptr;
    return ads != nullptr && GameLookup::IsShown(ads->card);
}

// The customer has arrived and the lobby's preview shows the level's orders.
bool LobbyOrdersShown() {
    const UserInterfaceManager* screens = UserInterfaceManager::instance();
    const engine::GameObject* panel = screens != nullptr ? screens->canvasOrdersLobby.get() : nullptr;
    const OrdersCanvas* canvas = panel != nullptr ? panel->GetComponent<OrdersCanvas>() : nullptr;
    const OrdersView* view = canvas != nullptr ? canvas->ordersView.get() : nullptr;
    return view != nullptr && panel->activeInHierarchy() && !view->currentOrders.empty();
}

class Player {
  public:
    explicit Player(engine::Engine& engine) : engine_(engine) {}

    void WaitUntil(const std::function<bool()>& ready, const std::string& what) {
        const double deadline = engine_.time().unscaledTime() + ScreenDrive::SCREEN_TIMEOUT;
        while (!ready()) {
            if (engine_.time().unscaledTime() >= deadline) {
                throw std::runtime_error(what + " did not happen within " +
                                         std::to_string(static_cast<int>(ScreenDrive::SCREEN_TIMEOUT)) +
                                         " simulated seconds");
            }
            runner_.StepFrame();
        }
    }

    void Play(double seconds) { runner_.Advance(seconds); }

    void TapButton(const std::string& objectName) {
        const ScreenTapper::ButtonSpot spot = tapper_.LocateButton(objectName);
        if (!spot.point) {
            throw TapError(spot.problem);
        }
        tapper_.Tap(*spot.point);
    }

    void Tap(const Level& level, const Spot& spot) {
        const engine::Collider* target = ColliderOf(level, spot);
        const std::optional<glm::vec2> point = target != nullptr ? tapper_.PointOn(*target) : std::nullopt;
        if (!point) {
            throw TapError("plate " + std::to_string(spot.plate) +
                           (spot.order > 0 ? ", layer " + std::to_string(spot.order) : std::string()) +
                           " of " + FIRST_LEVEL_NAME + " cannot be tapped");
        }
        tapper_.Tap(*point);
    }

  private:
    engine::Engine& engine_;
    engine::HeadlessRunner runner_{engine_};
    ScreenTapper tapper_{engine_, [this] { runner_.StepFrame(); }};
};

void ReachLobby(Player& player) {
    player.WaitUntil(GameLookup::LobbyIsUp, "The lobby");
    player.Play(SCREEN_SETTLE);
}

void ReachFullLobby(Player& player) {
    player.WaitUntil(GameLookup::LobbyIsUp, "The lobby");
    player.WaitUntil(LobbyOrdersShown, "The customer's arrival with the orders");
    player.Play(SCREEN_SETTLE);
}

void ReachGameplay(Player& player) {
    ReachLobby(player);
    player.TapButton(MainScreens::START_BUTTON_NAME);
    player.WaitUntil(Shown(&UserInterfaceManager::gameplayCanvas), "The in-play screen");
    player.Play(GAMEPLAY_SETTLE);
}

template <std::size_t N>
void PlayFirstLevel(Player& player, const std::array<Move, N>& moves) {
    ReachGameplay(player);
    const Level* level = GameLookup::CurrentLevel();
    if (level == nullptr || level->gameObject().name() != FIRST_LEVEL_NAME) {
        throw std::runtime_error(std::string("A fresh player does not start on ") + FIRST_LEVEL_NAME);
    }
    for (const Move& move : moves) {
        player.Tap(*level, move.lift);
        player.Tap(*level, move.drop);
        player.WaitUntil([level] { return BoardAtRest(*level); }, "The layers' landing");
    }
}

// The player is given the hint's price and buys one on the first level.
void ShowHint(Player& player) {
    engine::Engine* current = engine::Engine::Current();
    HintButton* hint = current != nullptr ? current->FindObjectOfType<HintButton>() : nullptr;
    CurrencyManager* coins = CurrencyManager::instance();
    if (hint == nullptr || coins == nullptr) {
        throw std::runtime_error("The in-play screen has no hint button");
    }
    coins->AddMoney(hint->price);
    // Played in simulated time, as the sim plays: the search is waited for.
    hint->waitForSearch = true;
    player.TapButton(HintButtonBuilder::BUTTON_NAME);
    player.WaitUntil([hint] { return hint->shownHint().has_value() || !hint->message().empty(); },
                     "The hint");
    if (!hint->shownHint()) {
        throw std::runtime_error("No hint was shown: " + hint->message());
    }
    player.Play(SCREEN_SETTLE);
}

}  // namespace

std::optional<GameScreen> ScreenDrive::Parse(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, GameScreen>, 7> screens{
        {{"lobby", GameScreen::Lobby},
         {"gameplay", GameScreen::Gameplay},
         {"win", GameScreen::Win},
         {"lose", GameScreen::Lose},
         {"settings", GameScreen::Settings},
         {"ad", GameScreen::HouseAd},
         {"hint", GameScreen::Hint}}};
    for (const auto& [screenName, screen] : screens) {
        if (screenName == name) {
            return screen;
        }
    }
    return std::nullopt;
}

void ScreenDrive::DriveTo(engine::Engine& engine, GameScreen screen) {
    Player player(engine);
    switch (screen) {
        case GameScreen::Lobby:
            ReachFullLobby(player);
            return;
        case GameScreen::Gameplay:
            ReachGameplay(player);
            return;
        case GameScreen::Win:
            PlayFirstLevel(player, WIN_MOVES);
            player.WaitUntil(Shown(&UserInterfaceManager::winCanvas), "The win screen");
            player.Play(SCREEN_SETTLE);
            return;
        case GameScreen::Lose:
            // The tutorial lets only the cake's own moves be made: the loss is played after it.
            engine.preferences().SetInt(TutorialManager::StatusKey(1), TutorialManager::TUTORIAL_COMPLETED);
            PlayFirstLevel(player, LOSE_MOVES);
            player.WaitUntil(Shown(&UserInterfaceManager::loseCanvas), "The lose screen");
            player.Play(SCREEN_SETTLE);
            return;
        case GameScreen::HouseAd:
            PlayFirstLevel(player, WIN_MOVES);
            player.WaitUntil(Shown(&UserInterfaceManager::winCanvas), "The win screen");
            player.Play(SCREEN_SETTLE);
            player.TapButton(MainScreens::DOUBLE_COINS_BUTTON_NAME);
            player.WaitUntil(HouseCardShown, "The house card of the double-coins offer");
            player.Play(HOUSE_CARD_SETTLE);
            return;
        case GameScreen::Hint:
            // No hint is given during a tutorial: the player has been taught the first level.
            engine.preferences().SetInt(TutorialManager::StatusKey(1), TutorialManager::TUTORIAL_COMPLETED);
            ReachGameplay(player);
            ShowHint(player);
            return;
        case GameScreen::Settings:
            ReachFullLobby(player);
            player.TapButton(SettingsScreensBuilder::SETTINGS_BUTTON_NAME);
            player.WaitUntil(Shown(&UserInterfaceManager::settingsCanvas), "The settings pop-up");
            player.Play(SCREEN_SETTLE);
            return;
    }
}

}  // namespace torte
