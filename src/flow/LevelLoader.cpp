/*
 * Asks for a level scene and finishes the job when the engine reports it loaded. LoadScene records
 * the name, OnSceneLoaded matches each arrival against it, and SetLevel passes the scene's root
 * object of that same name on to the level manager. Start must have run before the scene arrives,
 * or the arrival goes unheard.
 */
#include "flow/LevelLoader.h"

#include "engine/core/Engine.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"

void LevelLoader::Start() {
    sceneLoaded_ = engine().scenes().SubscribeSceneLoaded(
        [this](engine::SceneHandle scene, const std::string& name, engine::LoadSceneMode mode) {
            OnSceneLoaded(scene, name, mode);
        });
    subscribed_ = true;
}

void LevelLoader::OnDestroy() {
    // When the component is destroyed before Start has run, there is no subscription to give back.
    if (subscribed_) {
        engine().scenes().Unsubscribe(sceneLoaded_);
        subscribed_ = false;
    }
}

Level* LevelLoader::LoadScene(const std::string& name) {
    engine().scenes().LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    currentLevelName = name;
    return nullptr;
}

void LevelLoader::OnSceneLoaded(engine::SceneHandle, const std::string& name, engine::LoadSceneMode mode) {
    // Other additive loads, such as "Loading", are passed over here, and so is a level scene whose
    // name a later LoadScene has replaced in the meantime.
    if (mode == engine::LoadSceneMode::Additive && name == currentLevelName) {
        SetLevel();
    }
}

void LevelLoader::SetLevel() {
    engine::GameObject* root = GetObjectFromAdditiveScene(currentLevelName, currentLevelName);
    if (root == nullptr) {
        engine().log().Error("The level scene '" + currentLevelName + "' has no root object of that name");
        return;
    }
    GameManager* game = GameManager::instance();
    if (game == nullptr) {
        return;
    }
    if (Kestrel::LevelManager* levels = game->levelManager.get()) {
        levels->SetCurrentLevelOutside(*root);
    }
}

engine::GameObject* LevelLoader::GetObjectFromAdditiveScene(const std::string& sceneName,
                                                            const std::string& objectName) const {
    const engine::SceneHandle scene = engine().scenes().GetSceneByName(sceneName);
    if (scene == engine::NO_SCENE || !engine().scenes().IsLoaded(scene)) {
        return nullptr;
    }
    for (engine::GameObject* root : engine().rootObjects(scene)) {
        if (root->name() == objectName) {
            return root;
        }
    }
    return nullptr;
}

void LevelLoader::LoadSceneReset() {
    engine().scenes().LoadSceneAsync("Loading", engine::LoadSceneMode::Additive);
}
