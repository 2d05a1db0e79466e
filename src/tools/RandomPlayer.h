#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Random.h"

class StackPosition;

namespace engine {
class Engine;
}

namespace torte {

class ScreenTapper;

// A player who does anything at random, one move at a time, each written as a line of a `torte sim` script:
// taps on layers, plates, empty space and any button shown, waits from none to several seconds, and now and
// then closing the game and starting it again. The same seed makes the same choices on the same screens.
class RandomPlayer {
  public:
    enum class Move { Tap, Wait, Restart };

    // The longest wait, long enough for a loss (1 s) or a win (4 s) to play out and its screen to come.
    static constexpr int MAX_WAIT_MILLISECONDS = 6000;

    explicit RandomPlayer(std::uint64_t seed) : random_(seed) {}

    // What kind of move comes next.
    Move NextMove();
    // "wait S": none a third of the time, else mostly short.
    std::string Wait();
    // A tap that a finger can make on the screen as it is now, or none when nothing can be tapped.
    std::optional<std::string> Tap(engine::Engine& engine, const ScreenTapper& tapper);
    // A number from 0 to count - 1, for choices of the run around the game.
    int Pick(int count) { return random_.Range(0, count); }

  private:
    enum class Target { Layer, Plate, Button, Empty };

    std::optional<std::string> TapOn(Target target, engine::Engine& engine, const ScreenTapper& tapper);
    // Draws plates at random, a few times, and offers each to `tap`; the first line it gives is the move.
    using PlateTap = std::function<std::optional<std::string>(int plateIndex, const StackPosition& plate)>;
    std::optional<std::string> TapOnRandomPlates(const PlateTap& tap);
    std::optional<std::string> TapLayer(const ScreenTapper& tapper);
    std::optional<std::string> TapPlate(const ScreenTapper& tapper);
    std::optional<std::string> TapButton(engine::Engine& engine, const ScreenTapper& tapper);

    engine::Random random_;
};

}  // namespace torte
