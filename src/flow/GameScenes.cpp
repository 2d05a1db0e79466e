/*
 * Wires the game's scenes into the engine, in steps that depend on their order. RegisterGame reads
 * the settings, lets the caller change them, adds the card icons, and only then freezes them as
 * shared const data for Register. One GameplaySettingsSO object goes both to the level reader and
 * to the main scene, so the two work from the same values. Boot loads a scene by its build index,
 * so registration has to come first.
 */
#include "flow/GameScenes.h"

#include "engine/core/Engine.h"
#include "engine/scene/JsonSceneLoader.h"
#include "flow/AdsStartup.h"
#include "flow/FirstSceneBuilder.h"
#include "flow/MainSceneBuilder.h"
#include "flow/MainSettingsFile.h"
#include "mechanics/LevelFileReader.h"

void GameScenes::Register(engine::Engine& engine, std::shared_ptr<const MainSettings> settings,
                          std::shared_ptr<const GameplaySettingsSO> gameplaySettings,
                          std::unique_ptr<engine::DataSceneLoader> levels) {
    // Both this line and the first scene's wait read `settings`, so they must stay above the main
    // scene's registration, which moves the pointer away.
    AdsStartup::Install(engine, settings->ads);
    engine::SceneManager& scenes = engine.scenes();
    scenes.RegisterScene(FIRST_SCENE_INDEX, FIRST_SCENE_NAME, FirstSceneBuilder(settings->firstSceneWait));
    scenes.RegisterScene(MAIN_SCENE_INDEX, MAIN_SCENE_NAME,
                         MainSceneBuilder(std::move(settings), std::move(gameplaySettings)));
    scenes.SetDataSceneLoader(std::move(levels));
}

void GameScenes::RegisterGame(engine::Engine& engine, const std::filesystem::path& dataFolder,
                              const SettingsOverride& adjust) {
    MainSettings read = MainSettingsFile::Read(dataFolder / "main.json", dataFolder / "levels");
    if (adjust) {
        adjust(read);
    }
    // Runs after `adjust`, so whatever that put into orderCardIcons is overwritten here. A problem
    // with the icons is only logged and start-up goes on.
    const std::string iconsProblem = LoadOrderCardIcons(read, dataFolder);
    if (!iconsProblem.empty()) {
        engine.log().Warning(iconsProblem);
    }
    auto settings = std::make_shared<const MainSettings>(std::move(read));
    auto gameplaySettings = std::make_shared<const GameplaySettingsSO>();
    // `gameplaySettings` is copied, not moved, because the other argument of this same call reads
    // it too and the order of evaluating arguments is unspecified.
    Register(engine, std::move(settings), gameplaySettings,
             LevelFolder(dataFolder / "levels", gameplaySettings));
}

std::unique_ptr<engine::DataSceneLoader> GameScenes::LevelFolder(
    const std::filesystem::path& folder, std::shared_ptr<const GameplaySettingsSO> gameplaySettings) {
    const LevelFileReader reader(std::move(gameplaySettings), CreateStackLayerSettingsSet());
    return std::make_unique<engine::JsonSceneLoader>(folder, reader.AsDocumentReader());
}

std::string GameScenes::LoadOrderCardIcons(MainSettings& settings, const std::filesystem::path& dataFolder) {
    LayerIconsLoad icons =
        LayerPictureSet::LoadIcons(dataFolder / LAYER_ICONS_FOLDER, CreateStackLayerSettingsSet());
    settings.orderCardIcons =
        icons.pictures ? std::make_shared<const LayerPictureSet>(std::move(*icons.pictures)) : nullptr;
    return icons.problem.empty()
               ? std::string()
               : "Order cards: " + icons.problem + "; the cards paint their own layer pictures";
}

void GameScenes::Boot(engine::Engine& engine) {
    engine.scenes().LoadScene(FIRST_SCENE_INDEX);
}
