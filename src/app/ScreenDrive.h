#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace torte {

// The screens a picture can be taken of.
enum class GameScreen { Lobby, Gameplay, Win, Lose, Settings, HouseAd, Hint };

// Plays the booted game to one of its screens the way a player would: in simulated frames of the headless
// frame time, with taps through the touch service. The win and the loss are played out on the first level
// (where a fresh player starts) with the moves that win or lose it.
class ScreenDrive final {
  public:
    // How long the game may take to reach a screen, in simulated seconds.
    static constexpr double SCREEN_TIMEOUT = 60.0;
    // "lobby|gameplay|win|lose|settings|ad|hint", for help texts. The hint is bought with coins given for it.
    static constexpr const char* SCREEN_NAMES = "lobby|gameplay|win|lose|settings|ad|hint";

    ScreenDrive() = delete;

    static std::optional<GameScreen> Parse(std::string_view name);
    // Returns once the screen is up and its animations have settled. Throws std::runtime_error, saying
    // what did not happen, when the game does not get there.
    static void DriveTo(engine::Engine& engine, GameScreen screen);
};

}  // namespace torte
