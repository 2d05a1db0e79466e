#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/DeveloperAction.h"
#include "mechanics/LayerPictureSet.h"
#include "sdk/LocalMediationSettings.h"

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

// Where the game shows ads. The desktop default: the rewarded offer on, the interstitial and the banner off.
struct AdPlacementSettings {
    // "Double coins" on the win screen, shown only while a rewarded video is available.
    bool doubleCoinsOffer = true;
    // An interstitial as the player continues after a win, from interstitialFromLevel on, under the
    // cooldown, never after a level that ran a tutorial.
    bool interstitialAfterWin = false;
    std::int32_t interstitialFromLevel = 3;
    // The house banner at the bottom of every screen.
    bool banner = false;
};

struct AdsSettings {
    AdPlacementSettings placements;
    // Seconds from one interstitial to the next.
    float interstitialCooldown = 30.0f;
    // The test group (1 to 3) the local attribution service puts the player in.
    std::int32_t testGroup = 1;
    LocalMediationSettings mediation;
    // The local mediation SDK's draws follow the game's seed (`torte sim --seed`); never read from the file.
    std::uint64_t seed = 1;
};

// The hint of the in-play screen.
struct HintSettings {
    // Coins a hint costs, taken only when one is shown.
    std::int32_t price = 100;
    // The search waits for its answer in the frame after the tap and stops at its budget of boards alone,
    // never at the wall clock: what `torte sim` plays with, so that a run repeats. Never read from the file.
    bool waitForSearch = false;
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
    // Optional in the file: without an "ads" section the defaults above hold.
    AdsSettings ads;
    // Optional in the file, as "hint": {"price": N}.
    HintSettings hint;
    // For testing: every main scene loads this level scene (it is added to levelNames when missing).
    std::optional<std::string> specificLevelName;
    // The developer button and pop-up (`torte --developer`); never read from the settings file.
    bool developerMenu = false;
    // Buttons the program adds to the developer pop-up after its own.
    std::vector<DeveloperAction> developerActions;
    // The cake icons the order cards show, read once from the data folder (GameScenes::LoadOrderCardIcons);
    // null for the pictures the cards paint themselves.
    std::shared_ptr<const LayerPictureSet> orderCardIcons;
};
