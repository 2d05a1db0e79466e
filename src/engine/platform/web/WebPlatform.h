#pragma once

namespace engine {

class Engine;

// Sets an engine up for play in a browser: sound through Web Audio from the first touch, the phone's
// vibration where the browser allows it, web pages in a new tab, and the player's data in PLAYER_FOLDER,
// which the page loads from the browser's storage before the game starts and stores back after every save.
class WebPlatform final {
  public:
    static constexpr const char* PLAYER_FOLDER = "/player";

    WebPlatform() = delete;

    // Throws std::runtime_error when the player's folder cannot be used.
    static void Install(Engine& engine);
};

}  // namespace engine
