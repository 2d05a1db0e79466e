#pragma once

#include <optional>
#include <string>
#include <vector>

// The coin flight of the win screen.
struct CoinFlightSettings {
    // The coin images that fly; each credits its coins as it lands.
    int coinImages = 5;
    // Seconds from which every phase of the flight is derived.
    double flyDuration = 1.0;
};

// The game's pages on the web, opened from the settings pop-up in the player's browser.
struct WebLinks {
    std::string privacyPolicy = "https://torte.game/privacy";
    std::string termsOfService = "https://torte.game/terms";
};

// The main scene's settings, from data/main.json.
struct MainSettings {
    // Level scene names in play order: entry 0 is level 1.
    std::vector<std::string> levelNames;
    // How long the first scene stays up at least, in seconds.
    double firstSceneWait = 1.0;
    // The tutorials' master switch.
    bool tutorialStatus = false;
    CoinFlightSettings coinFlight;
    WebLinks links;
    // For testing: every main scene loads this level scene (it is added to levelNames when missing).
    std::optional<std::string> specificLevelName;
    // The developer button and pop-up (`torte --developer`); never read from the settings file.
    bool developerMenu = false;
};
