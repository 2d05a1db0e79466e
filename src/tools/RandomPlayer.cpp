/*
 * Turns random draws into single lines of script text, asking ScreenTapper first whether a tap
 * could land; nothing is pressed here. NextMove picks the kind of move and leaves the caller to
 * ask Wait or Tap for the line. Tap draws a preferred target and falls back to the others, with
 * layers and plates sharing one loop over randomly drawn plates. All draws come from the one
 * generator random_, so adding, dropping or reordering a draw shifts the choices that follow for a
 * given seed.
 */
#include "tools/RandomPlayer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/core/Button.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tools/GameLookup.h"
#include "tools/ScreenTapper.h"

namespace torte {
namespace {

// Random spots tried on the board before another kind of tap is tried.
constexpr int BOARD_TRIES = 4;

// Whole seconds, then a fraction without trailing zeros: 1050 gives "1.05" and 2000 gives "2".
std::string Seconds(int milliseconds) {
    std::string text = std::to_string(milliseconds / 1000);
    if (const int rest = milliseconds % 1000; rest != 0) {
        // Adding 1000 keeps the leading zeros: 50 becomes "1050", then "050", then "05". The rest
        // is not zero here, so a last digit other than 0 is always found.
        std::string fraction = std::to_string(1000 + rest).substr(1);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return text;
}

}  // namespace

RandomPlayer::Move RandomPlayer::NextMove() {
    // Range leaves out its upper end, so the roll is 0 to 999: 3 in 1000 restart, 147 wait and 850
    // tap.
    const int roll = random_.Range(0, 1000);
    if (roll < 3) {
        return Move::Restart;
    }
    return roll < 150 ? Move::Wait : Move::Tap;
}

std::string RandomPlayer::Wait() {
    const int roll = random_.Range(0, 100);
    int milliseconds = 0;
    // Of 100 rolls, 10 wait one second or more, 25 wait 100 to 999 milliseconds, 30 wait 1 to 99
    // and 35 keep the zero. The + 1 lets the longest wait itself be drawn.
    if (roll >= 90) {
        milliseconds = random_.Range(1000, MAX_WAIT_MILLISECONDS + 1);
    } else if (roll >= 65) {
        milliseconds = random_.Range(100, 1000);
    } else if (roll >= 35) {
        milliseconds = random_.Range(1, 100);
    }
    return "wait " + Seconds(milliseconds);
}

std::optional<std::string> RandomPlayer::Tap(engine::Engine& engine, const ScreenTapper& tapper) {
    const int roll = random_.Range(0, 100);
    // Buttons come seldom while the board can be played, or the replay button would reload the level every
    // few moves; where no layer can be tapped (the lobby, a result screen) a button is what is tapped.
    const Target first = roll < 60   ? Target::Layer
                         : roll < 85 ? Target::Plate
                         : roll < 93 ? Target::Empty
                                     : Target::Button;
    if (std::optional<std::string> tap = TapOn(first, engine, tapper)) {
        return tap;
    }
    // The drawn kind gave no tap, so the rest are tried in this fixed order without another roll
    // for the kind.
    for (Target other : {Target::Button, Target::Layer, Target::Plate, Target::Empty}) {
        if (other != first) {
            if (std::optional<std::string> tap = TapOn(other, engine, tapper)) {
                return tap;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> RandomPlayer::TapOn(Target target, engine::Engine& engine,
                                               const ScreenTapper& tapper) {
    switch (target) {
        case Target::Layer:
            return TapLayer(tapper);
        case Target::Plate:
            return TapPlate(tapper);
        case Target::Button:
            return TapButton(engine, tapper);
        case Target::Empty:
            // The point only shows that an empty spot exists; the line carries no coordinates.
            return tapper.EmptyPoint() ? std::optional<std::string>("tap empty") : std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> RandomPlayer::TapOnRandomPlates(const PlateTap& tap) {
    const Level* level = GameLookup::CurrentLevel();
    // An empty list has to stop here, since it leaves no index to draw.
    if (level == nullptr || level->stackPositions.empty()) {
        return std::nullopt;
    }
    // Draws may repeat a plate and a missing plate uses up a try, so ending without a line does
    // not prove that no plate can be tapped.
    for (int attempt = 0; attempt < BOARD_TRIES; ++attempt) {
        const int plateIndex = random_.Range(0, static_cast<int>(level->stackPositions.size()));
        if (const StackPosition* plate = GameLookup::PlateOf(*level, plateIndex)) {
            if (std::optional<std::string> line = tap(plateIndex, *plate)) {
                return line;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> RandomPlayer::TapLayer(const ScreenTapper& tapper) {
    return TapOnRandomPlates([&](int plateIndex, const StackPosition& plate) -> std::optional<std::string> {
        const int count = plate.GetStackLayerAmount();
        if (count == 0) {
            return std::nullopt;
        }
        // Orders count from 1: a plate of 3 layers draws 1, 2 or 3.
        const int order = random_.Range(1, count + 1);
        const StackLayer* layer = GameLookup::LayerOf(plate, order);
        const engine::Collider* collider = layer != nullptr ? layer->layerCollider.get() : nullptr;
        // A layer without a reachable point gives no line, and the shared loop goes on to its next
        // draw.
        if (collider == nullptr || !tapper.PointOn(*collider)) {
            return std::nullopt;
        }
        return "tap layer " + std::to_string(plateIndex) + " " + std::to_string(order);
    });
}

std::optional<std::string> RandomPlayer::TapPlate(const ScreenTapper& tapper) {
    return TapOnRandomPlates([&](int plateIndex, const StackPosition& plate) -> std::optional<std::string> {
        const engine::Collider* collider = plate.stackPositionCollider.get();
        if (collider == nullptr || !tapper.PointOn(*collider)) {
            return std::nullopt;
        }
        return "tap plate " + std::to_string(plateIndex);
    });
}

std::optional<std::string> RandomPlayer::TapButton(engine::Engine& engine, const ScreenTapper& tapper) {
    std::vector<std::string> names;
    for (const engine::Button* button : engine.FindObjectsOfType<engine::Button>()) {
        const std::string& name = button->gameObject().name();
        // A script names a button in one word.
        const bool writable = !name.empty() && name.find_first_of(" \t#") == std::string::npos;
        // ButtonPoint looks buttons up by name, so a shared name is listed once; listed twice, it
        // would be drawn more often and tested again after failing.
        if (button->enabled() && writable && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    // A name that fails is removed, so the loop ends, and the names that can be pressed all have
    // the same chance.
    while (!names.empty()) {
        const auto chosen = names.begin() + random_.Range(0, static_cast<int>(names.size()));
        if (tapper.ButtonPoint(*chosen)) {
            return "tap button " + *chosen;
        }
        names.erase(chosen);
    }
    return std::nullopt;
}

}  // namespace torte
