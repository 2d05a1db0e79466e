/*
 * Start launches the routine that begins the load, while Update counts time and tests each frame
 * whether the scene may switch.
 */
#include "flow/GameInitialization.h"

#include "engine/core/Engine.h"

void GameInitialization::Start() {
    StartCoroutine(LoadAsyncScene());
}

engine::Routine GameInitialization::LoadAsyncScene() {
    asyncLoad = engine().scenes().LoadSceneAsync(MAIN_SCENE_INDEX, engine::LoadSceneMode::Single);
    // Held back from the outset, so that a quick load cannot cut the wait short.
    asyncLoad.SetAllowSceneActivation(false);
    while (!asyncLoad.isDone()) {
        co_await engine::NextFrame{};
    }
}

void GameInitialization::Update() {
    timer += static_cast<float>(engine().time().deltaTime());
    CheckIsSceneLoaded();
}

void GameInitialization::CheckIsSceneLoaded() {
    // valid() covers frames in which no load has begun yet.
    if (asyncLoad.valid() && asyncLoad.progress() >= engine::AsyncOperation::LOADED_PROGRESS &&
        timer >= waitTime) {
        asyncLoad.SetAllowSceneActivation(true);
    }
}
