#include "flow/FirstSceneBuilder.h"

#include <glm/vec4.hpp>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "flow/GameInitialization.h"
#include "flow/MainScreens.h"

void FirstSceneBuilder::operator()(engine::Engine& engine, engine::SceneHandle) const {
    engine::RenderEnvironment& environment = engine.renderWorld().environment();
    environment.background.top = {0.99f, 0.90f, 0.80f};
    environment.background.bottom = {0.96f, 0.72f, 0.62f};
    engine.CreateGameObject("Splash Camera").AddComponent<engine::Camera>().SetTaggedMain(true);

    engine::GameObject& splash = engine.CreateGameObject("SplashCanvas");
    splash.AddComponent<engine::Canvas>().SetRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
    auto& scaler = splash.AddComponent<engine::CanvasScaler>();
    scaler.SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({MainScreens::REFERENCE_WIDTH, MainScreens::REFERENCE_HEIGHT});
    scaler.SetMatchWidthOrHeight(0.5f);
    engine::GameObject& title = engine.CreateGameObject("Title", &splash);
    engine::RectTransform& rect = engine::RectTransform::Of(title);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& text = title.AddComponent<engine::Text>();
    text.SetText("Torte");
    text.SetFontSize(190.0f);
    text.SetColor({0.36f, 0.22f, 0.18f, 1.0f});
    text.SetAlignment(engine::UiAlignment::MiddleCenter);

    auto& loader = engine.CreateGameObject("GameInitialization").AddComponent<GameInitialization>();
    loader.waitTime = static_cast<float>(waitTime_);
}
