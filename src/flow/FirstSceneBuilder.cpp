/*
 * Sets the background gradient, then creates a main camera, a canvas with the title and the
 * loader. Nothing here starts the load: the GameInitialization component does that from its own
 * Start.
 */
#include "flow/FirstSceneBuilder.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "flow/GameInitialization.h"
#include "framework/ScreenKit.h"

void FirstSceneBuilder::operator()(engine::Engine& engine, engine::SceneHandle) const {
    engine::RenderEnvironment& environment = engine.renderWorld().environment();
    environment.background.top = {0.99f, 0.90f, 0.80f};
    environment.background.bottom = {0.96f, 0.72f, 0.62f};
    engine.CreateGameObject("Splash Camera").AddComponent<engine::Camera>().SetTaggedMain(true);

    ScreenKit kit(engine);
    engine::GameObject& splash = engine.CreateGameObject("Splash");
    engine::GameObject& canvas = kit.Canvas(splash, "SplashCanvas", 0);
    kit.AddText(kit.FullElement(canvas, "Title"), "Torte", 190.0f, ScreenPalette::COCOA);

    auto& loader = engine.CreateGameObject("GameInitialization").AddComponent<GameInitialization>();
    // Left at its default of 0, the wait would let the main scene in as soon as it had loaded.
    loader.waitTime = static_cast<float>(waitTime_);
}
