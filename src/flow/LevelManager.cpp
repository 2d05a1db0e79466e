/*
 * Chooses a level scene, has it loaded, starts play on it and records the result. CreateLevel only
 * asks for the load: the level comes back through SetCurrentLevelOutside, and a StartLevel called
 * in between is remembered in startPending_ until then. LevelNumber is the count that is reported
 * and stored, while LevelIndex serves to pick the scene, so the two part once the count outgrows
 * the list.
 */
#include "flow/LevelManager.h"

#include <algorithm>

#include "board/Level.h"
#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "flow/LevelLoader.h"
#include "flow/LevelNumber.h"
#include "flow/PlayerControls.h"
#include "flow/UserInterfaceManager.h"
#include "sdk/HalcyonSDK.h"
#include "tutorial/TutorialManager.h"

namespace Kestrel {

using Tracking = HalcyonSDK::Tracking;

std::int32_t LevelManager::StoredLevelNumber() {
    engine::Engine* current = engine::Engine::Current();
    if (current == nullptr) {
        return DEFAULT_LEVEL_NUMBER;
    }
    return std::max(current->preferences().GetInt(LEVEL_NUMBER_SAVE_KEY, DEFAULT_LEVEL_NUMBER),
                    DEFAULT_LEVEL_NUMBER);
}

Level* LevelManager::CreateLevel() {
    if (!isEnabled) {
        return nullptr;
    }
    if (Level* placed = _currentLevel.get()) {
        engine().DestroyImmediate(placed->gameObject());
    }
    // Read raw here because StoredLevelNumber already lifts low values to 1, which would hide the
    // case to warn about.
    const std::int32_t stored = engine().preferences().GetInt(LEVEL_NUMBER_SAVE_KEY, DEFAULT_LEVEL_NUMBER);
    if (stored < DEFAULT_LEVEL_NUMBER) {
        engine().log().Warning("The stored level number " + std::to_string(stored) +
                               " is below 1; level 1 is played");
    }
    LevelIndex = StoredLevelNumber();
    LevelNumber = LevelIndex;
    // May overwrite LevelIndex, so LevelNumber has to be copied from it first: with 12 stored and
    // 10 scenes, LevelNumber stays 12 while LevelIndex becomes a random 0 to 9.
    const std::string name = ChooseLevelName();
    if (name.empty()) {
        return _currentLevel.get();
    }
    if (LevelLoader* loader = levelLoader.get()) {
        loader->LoadScene(name);
    }
    currentLevel.Reset();
    if (Pattern::UserInterfaceManager* screens = Pattern::UserInterfaceManager::instance()) {
        screens->ShowMenuCanvas();
    }
    engine().log().Info("No currentlevel detected, might be issues with displaying steps");
    return _currentLevel.get();
}

std::string LevelManager::ChooseLevelName() {
    const auto count = static_cast<std::int32_t>(levelNames.size());
    if (isSpecificLevel) {
        if (std::find(levelNames.begin(), levelNames.end(), specificLevelName) == levelNames.end()) {
            engine().log().Error("The level '" + specificLevelName + "' is not in the level list");
            return {};
        }
        return specificLevelName;
    }
    // Must come before the picks below: an empty list has no entry for either of them to return.
    if (count == 0) {
        engine().log().Error("The level list is empty: there is no level to load");
        return {};
    }
    if (count < LevelIndex) {
        LevelIndex = ReturnRandomLevel(count);
        engine().log().Error("LEVEL INDEX IS BIGGER");
        return levelNames[static_cast<std::size_t>(LevelIndex)];
    }
    // The stored number fits the list here, so it comes back unchanged, or as 1 when nothing is
    // stored. Taking 1 off turns it into an index: level 10 of 10 is entry 9.
    LevelIndex = ReturnLoopedLevel(count);
    return levelNames[static_cast<std::size_t>(LevelIndex - 1)];
}

std::int32_t LevelManager::ReturnLoopedLevel(std::int32_t levelsLength) {
    if (levelsLength <= 0) {
        return 0;
    }
    engine::Engine* current = engine::Engine::Current();
    if (current == nullptr || !current->preferences().HasKey(LEVEL_NUMBER_SAVE_KEY)) {
        return DEFAULT_LEVEL_NUMBER;
    }
    // For a list of 10, a stored 11 gives 10 % 10 + 1 = 1 and 20 gives 19 % 10 + 1 = 10; a plain
    // 20 % 10 would give 0, which is no level.
    const std::int32_t stored = StoredLevelNumber();
    // Counting down by whole lists from stored + length until the value fits comes to this.
    return stored <= levelsLength ? stored : (stored - 1) % levelsLength + 1;
}

std::int32_t LevelManager::ReturnRandomLevel(std::int32_t levelsLength) {
    engine::Engine* current = engine::Engine::Current();
    if (current == nullptr) {
        return 0;
    }
    return current->random().Range(0, levelsLength);
}

void LevelManager::StartLevel() {
    Level* level = currentLevel.get();
    if (level == nullptr) {
        // The lobby can be left before the level scene is in: the level starts as soon as it arrives.
        startPending_ = true;
        return;
    }
    StartLoadedLevel(*level);
}

void LevelManager::StartLoadedLevel(Level& level) {
    // Cleared first, so that a level scene arriving later does not start by itself.
    startPending_ = false;
    TutorialManager* tutorials = TutorialManager::instance();
    // On this branch the layers and stacks are not activated and the rotation sensitivity is left
    // alone; the tutorial's Initialize follows after the delay.
    if (tutorials != nullptr && tutorials->IsTutorialDue(LevelNumber)) {
        tutorials->Invoke("Initialize", TUTORIAL_START_DELAY, &TutorialManager::Initialize);
        engine().log().Info("tutorial is active");
        level.SetStepsText();
        Tracking::TrackLevelStart(LevelNumber, "", "");
        return;
    }
    level.ActivateLayersAndStacks();
    PlayerControls::SetRotationSensitivity(PlayerControls::ROTATION_FREE);
    engine().log().Info("tutorial is completed");
    level.SetStepsText();
    Tracking::TrackLevelStart(LevelNumber, "", "");
}

void LevelManager::EndLevel(bool isPassed) {
    // A loss changes neither LevelNumber nor the store, so the next CreateLevel works from the
    // same number.
    if (!isPassed) {
        Tracking::TrackLevelFail(LevelNumber, "", "");
        return;
    }
    // Reported before the number goes up: a win on level 7 is tracked as 7 and then stored as 8.
    Tracking::TrackLevelComplete(LevelNumber, "", "");
    LevelNumber = NextLevelNumber(LevelNumber);
    engine::PreferenceStore& preferences = engine().preferences();
    preferences.SetInt(LEVEL_NUMBER_SAVE_KEY, LevelNumber);
    // Written through at once, so that a game closed on the win screen keeps the new level.
    preferences.Save();
}

void LevelManager::SetCurrentLevelOutside(engine::GameObject& go) {
    currentLevel = go.GetComponent<Level>();
    // If the object carries no Level, a waiting start goes on waiting.
    if (Level* level = currentLevel.get(); level != nullptr && startPending_) {
        StartLoadedLevel(*level);
    }
}

Level* LevelManager::GetCurrentLevel() const {
    return currentLevel.get();
}

void LevelManager::AddStep() {
    if (Level* level = currentLevel.get()) {
        level->AddStep();
    }
}

}  // namespace Kestrel
