#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "board/GameplaySettingsSO.h"
#include "engine/core/DataSceneLoader.h"
#include "flow/MainSettings.h"

namespace engine {
class Engine;
}

// The game's scenes on an engine: the first scene (build index 0) and the main scene (build index 1) in the
// build list, and the level scenes from their files.
class GameScenes final {
  public:
    static constexpr int FIRST_SCENE_INDEX = 0;
    static constexpr int MAIN_SCENE_INDEX = 1;
    static constexpr const char* FIRST_SCENE_NAME = "FirstScene";
    static constexpr const char* MAIN_SCENE_NAME = "MainScene";

    GameScenes() = delete;

    // Starts the publisher's SDK (AdsStartup) and registers the two build-list scenes and the level scenes.
    // Levels are read with `gameplaySettings`, which the main scene's GameplaySettings holds too.
    static void Register(engine::Engine& engine, std::shared_ptr<const MainSettings> settings,
                         std::shared_ptr<const GameplaySettingsSO> gameplaySettings,
                         std::unique_ptr<engine::DataSceneLoader> levels);
    // Changes the command line makes to the settings of data/main.json.
    using SettingsOverride = std::function<void(MainSettings&)>;

    // The game as it ships: the settings of data/main.json, after `adjust` when given, and the level
    // scenes of data/levels, under the game's data folder. Throws std::runtime_error, with the faulty field
    // named, for bad settings.
    static void RegisterGame(engine::Engine& engine, const std::filesystem::path& dataFolder,
                             const SettingsOverride& adjust = {});
    // The level scenes kept as NAME.json files in `folder`, read with the board's level reader.
    static std::unique_ptr<engine::DataSceneLoader> LevelFolder(
        const std::filesystem::path& folder, std::shared_ptr<const GameplaySettingsSO> gameplaySettings);
    // Where `torte icons` puts the cake icons, under the data folder.
    static constexpr const char* LAYER_ICONS_FOLDER = "sprites/level_targets";
    // Gives the order cards the cake icons of the data folder when a complete set is there. A set there in
    // part or damaged is left out; the message that says what is wrong with it is returned (empty when
    // nothing is).
    static std::string LoadOrderCardIcons(MainSettings& settings, const std::filesystem::path& dataFolder);
    // Loads the first scene, as at application start.
    static void Boot(engine::Engine& engine);
};
