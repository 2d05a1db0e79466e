#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Level;
class LevelLoader;

namespace Kestrel {

// Turns the stored level number into a level scene, starts the level (or hands it to its tutorial) and ends
// it, reporting every start, failure and completion, and storing the next level number after a win.
class LevelManager final : public engine::Component {
  public:
    // Preference-store key of the number of the level to play next, 1-based.
    static constexpr const char* LEVEL_NUMBER_SAVE_KEY = "level_number";
    static constexpr std::int32_t DEFAULT_LEVEL_NUMBER = 1;
    // The tutorial takes the board over this long after the level starts.
    static constexpr double TUTORIAL_START_DELAY = 1.5;

    // When false, CreateLevel does nothing.
    bool isEnabled = true;
    // The number of the level being played, as shown and reported.
    std::int32_t LevelNumber = DEFAULT_LEVEL_NUMBER;
    // Where the chosen scene is in levelNames: 1-based, or 0-based after a random choice.
    std::int32_t LevelIndex = DEFAULT_LEVEL_NUMBER;
    // For testing: always load the scene specificLevelName.
    bool isSpecificLevel = false;
    std::string specificLevelName;
    // A level placed in the main scene itself; CreateLevel takes it out before loading.
    engine::Ref<Level> _currentLevel;
    engine::Ref<LevelLoader> levelLoader;
    // Level scene names in play order: entry 0 is level 1.
    std::vector<std::string> levelNames;
    // The level of the loaded level scene; unset until it has loaded.
    engine::Ref<Level> currentLevel;

    // Picks the level scene for the stored level number and starts loading it. Returns _currentLevel.
    Level* CreateLevel();
    // Starts play on the loaded level; a start asked for before the level has loaded runs when it arrives.
    void StartLevel();
    // Reports the result; a passed level stores the next level number.
    void EndLevel(bool isPassed);

    // The stored level number brought into 1..levelsLength, counting round the list; 0 for an empty list and
    // 1 when nothing is stored.
    static std::int32_t ReturnLoopedLevel(std::int32_t levelsLength);
    // A uniformly random index in [0, levelsLength), from the engine's random generator.
    static std::int32_t ReturnRandomLevel(std::int32_t levelsLength);

    std::int32_t GetLevelNumber() const { return LevelNumber; }
    // Takes the Level on `go` as the current level.
    void SetCurrentLevelOutside(engine::GameObject& go);
    Level* GetCurrentLevel() const;
    // Counts one move against the current level's budget.
    void AddStep();

    // The stored level number; a value below 1, which the game never stores, reads as 1.
    static std::int32_t StoredLevelNumber();

  private:
    // The scene to load for LevelIndex, or empty (an error logged) when there is none.
    std::string ChooseLevelName();
    void StartLoadedLevel(Level& level);

    bool startPending_ = false;
};

}  // namespace Kestrel
