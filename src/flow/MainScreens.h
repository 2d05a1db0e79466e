#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Kestrel::Pattern {
class UserInterfaceManager;
}

// Lays out the main scene's screens under the screen manager's object and hands them to it: the lobby
// screen with the start button, the in-play screen with the level label and the move counter, the lose
// and win screens, and the full-screen fade.
class MainScreens final {
  public:
    // The object names a tool taps buttons by.
    static constexpr const char* START_BUTTON_NAME = "StartRaceButton";

    MainScreens() = delete;

    static void Build(engine::Engine& engine, Kestrel::Pattern::UserInterfaceManager& screens);
};
