#include "app/web/WebTestHook.h"

#include <emscripten.h>

#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/SimSnapshot.h"
#include "board/Level.h"
#include "board/LiveBoardState.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/CssViewport.h"
#include "rules/Solver.h"
#include "tools/GameLookup.h"
#include "tools/ScreenTapper.h"

namespace {

using nlohmann::ordered_json;

// Level 1 and its like take a few thousand boards; this only stops a runaway search.
constexpr std::uint64_t PLAN_MAX_STATES = 2'000'000;

EM_JS(void, Answer, (const char* json), { Module["torteTestAnswer"] = UTF8ToString(json); });
EM_JS(void, AnnounceHook, (void* engine), { Module["torteTestEngine"] = engine; });
EM_JS(double, CanvasCssWidth, (),
      { return document.getElementById("canvas").getBoundingClientRect().width; });
EM_JS(double, CanvasCssHeight, (),
      { return document.getElementById("canvas").getBoundingClientRect().height; });

void Reply(const ordered_json& answer) {
    Answer(answer.dump().c_str());
}

// A screen point as a point on the canvas in CSS pixels from its top left, where the page taps.
ordered_json OnPage(engine::Engine& engine, const std::optional<glm::vec2>& screen) {
    if (!screen) {
        return nullptr;
    }
    const engine::CssViewport viewport{
        {static_cast<float>(CanvasCssWidth()), static_cast<float>(CanvasCssHeight())},
        {engine.screen().width(), engine.screen().height()}};
    const glm::vec2 scale = viewport.PixelsPerCssPixel();
    return {screen->x / scale.x, (static_cast<float>(engine.screen().height()) - screen->y) / scale.y};
}

ordered_json PointOn(engine::Engine& engine, const torte::ScreenTapper& tapper,
                     const engine::Ref<engine::Collider>& collider) {
    return OnPage(engine, collider ? tapper.PointOn(*collider) : std::nullopt);
}

ordered_json BoardPoints(engine::Engine& engine, const Level& level) {
    const torte::ScreenTapper tapper(engine, [] {});
    ordered_json plates = ordered_json::array();
    for (const engine::Ref<StackPosition>& plate : level.stackPositions) {
        ordered_json layers = ordered_json::array();
        if (plate) {
            for (const engine::Ref<StackLayer>& layer : plate->GetStackLayers()) {
                if (layer) {
                    layers.push_back({{"order", layer->currentStackOrder},
                                      {"point", PointOn(engine, tapper, layer->layerCollider)}});
                }
            }
        }
        plates.push_back({{"point", plate ? PointOn(engine, tapper, plate->stackPositionCollider) : nullptr},
                          {"layers", layers}});
    }
    return plates;
}

engine::Engine& EngineOf(void* engine) {
    return *static_cast<engine::Engine*>(engine);
}

}  // namespace

extern "C" {

// The sim's snapshot of the game, with `lobbyUp` (the start button starts the level) and `board`: per plate
// the point that taps it and per layer, bottom first, its stack order and the point that taps it (null where
// no finger reaches it now: covered, switched off by a tutorial, out of sight).
EMSCRIPTEN_KEEPALIVE void torte_test_state(void* engineAddress) {
    engine::Engine& engine = EngineOf(engineAddress);
    ordered_json state = torte::SimSnapshot::Take(engine, {}, engine.time().unscaledTime());
    state.erase("log");
    state["lobbyUp"] = torte::GameLookup::LobbyIsUp();
    const Level* level = torte::GameLookup::CurrentLevel();
    state["board"] = level != nullptr ? BoardPoints(engine, *level) : ordered_json::array();
    Reply(state);
}

// Where a finger presses the button on the object of this name, or why it cannot.
EMSCRIPTEN_KEEPALIVE void torte_test_button(void* engineAddress, const char* objectName) {
    engine::Engine& engine = EngineOf(engineAddress);
    const torte::ScreenTapper::ButtonSpot spot = torte::ScreenTapper(engine, [] {}).LocateButton(objectName);
    Reply({{"point", OnPage(engine, spot.point)}, {"problem", spot.problem}});
}

// The fewest moves that win the level from the board as it stands, as {"moves": [{"plate", "order",
// "target"}...]} (none once the goal is reached), or {"moves": null, "problem": why}, with "atRest": false
// while layers are still moving.
EMSCRIPTEN_KEEPALIVE void torte_test_plan() {
    const Level* level = torte::GameLookup::CurrentLevel();
    if (level == nullptr) {
        Reply({{"moves", nullptr}, {"problem", "no level has loaded"}});
        return;
    }
    // The goal is reached: the win is on its way and no move is needed.
    if (level->matchingListsCount >= level->stackWinAmount) {
        Reply({{"moves", ordered_json::array()}});
        return;
    }
    std::optional<rules::BoardState> board = LiveBoardState(*level);
    if (!board) {
        Reply({{"moves", nullptr}, {"atRest", false}, {"problem", "the board is not at rest"}});
        return;
    }
    try {
        const rules::SolveResult solved = rules::Solve(std::move(*board), {.maxStates = PLAN_MAX_STATES});
        if (!solved.solvable) {
            Reply({{"moves", nullptr}, {"problem", "no win fits the moves left"}});
            return;
        }
        ordered_json moves = ordered_json::array();
        for (const rules::Move& move : solved.moves) {
            moves.push_back({{"plate", move.plate}, {"order", move.order}, {"target", move.target}});
        }
        Reply({{"moves", moves}});
    } catch (const std::exception& error) {
        Reply({{"moves", nullptr}, {"problem", error.what()}});
    }
}
}

namespace torte {

void WebTestHook::Attach(engine::Engine& engine) {
    AnnounceHook(&engine);
}

}  // namespace torte
