#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Image.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/platform/null/HeadlessRunner.h"
#include "engine/platform/sdl/OffscreenContext.h"
#include "engine/render/GlDriverResidency.h"
#include "engine/render/GlRenderer.h"

namespace engine::testing {

// A real engine drawing through the GL renderer into an offscreen context, stepped headless.
class RenderFixture : public ::testing::Test {
  protected:
    static constexpr int WIDTH = 120;
    static constexpr int HEIGHT = 200;

    explicit RenderFixture(RendererSettings settings = {}) : context(WIDTH, HEIGHT), runner(engine) {
        KeepLoadedLibrariesResident();
        engine.log().AddSink(logged);
        engine.screen().SetSize(WIDTH, HEIGHT);
        renderer = std::make_unique<GlRenderer>(engine, settings);
        engine.SetRenderer(renderer.get());
    }
    ~RenderFixture() override {
        EXPECT_FALSE(logged.Contains("GL error"));
        engine.SetRenderer(nullptr);
        renderer.reset();
        engine.log().RemoveSink(logged);
    }

    // Straight down onto the origin from `height`, with -Z at the top of the picture.
    Camera& AddTopDownCamera(float height = 6.0f) {
        GameObject& object = engine.CreateGameObject("Camera");
        object.transform().SetPosition({0.0f, height, 0.0f});
        object.transform().LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f});
        return object.AddComponent<Camera>();
    }

    MeshRenderer& AddRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                              const glm::vec3& position, std::string name = "Renderer") {
        GameObject& object = engine.CreateGameObject(std::move(name));
        object.transform().SetPosition(position);
        return object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }

    // A round table whose top is the ground plane, smaller than the view so the background shows round it.
    MeshRenderer& AddTable(const glm::vec4& color = {0.8f, 0.7f, 0.6f, 1.0f}) {
        auto mesh = MeshBuilder::Cylinder({.radius = 1.5f, .height = 0.2f, .segments = 48}).BuildShared();
        return AddRenderer(mesh, PlainMaterial(color), {0.0f, -0.1f, 0.0f}, "Table");
    }

    // Lit without highlight or rim, so that its colour under a known light is known.
    static std::shared_ptr<Material> PlainMaterial(const glm::vec4& color,
                                                   MaterialKind kind = MaterialKind::Lit) {
        auto material = std::make_shared<Material>(color, kind);
        material->SetSpecularStrength(0.0f);
        material->SetRimStrength(0.0f);
        return material;
    }

    // White light from straight above or tilted `tiltDegrees` towards +X, over a grey sky: a surface facing
    // up shows skyLevel + keyLevel * cos(tilt) times its colour.
    void UseKnownLight(float skyLevel, float keyLevel, float tiltDegrees = 0.0f) {
        Lighting& lighting = engine.renderWorld().environment().lighting;
        const float tilt = glm::radians(tiltDegrees);
        lighting.keyDirection = {std::sin(tilt), -std::cos(tilt), 0.0f};
        lighting.keyColor = glm::vec3(1.0f);
        lighting.keyIntensity = keyLevel;
        lighting.skyColor = glm::vec3(skyLevel);
        lighting.groundColor = glm::vec3(0.1f);
    }

    Image DrawFrame() {
        runner.StepFrame();
        return renderer->ReadFrame();
    }

    // The pixel where the camera sees this world point, in an image read back top row first.
    static Color32 PixelAt(const Image& image, const Camera& camera, const glm::vec3& world) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        return image.At(static_cast<int>(screen.x), image.height() - 1 - static_cast<int>(screen.y));
    }

    // Within `tolerance` steps of 255 on every colour channel.
    static ::testing::AssertionResult Near(Color32 actual, const glm::vec3& expected, int tolerance = 4) {
        const Color32 wanted = Color32::FromColor(glm::vec4(expected, 1.0f));
        const int worst = std::max(
            {std::abs(actual.r - wanted.r), std::abs(actual.g - wanted.g), std::abs(actual.b - wanted.b)});
        if (worst <= tolerance) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << "), wanted ("
               << int(wanted.r) << ", " << int(wanted.g) << ", " << int(wanted.b) << ")";
    }

    OffscreenContext context;
    Engine engine;
    HeadlessRunner runner;
    CapturingLogSink logged;
    std::unique_ptr<GlRenderer> renderer;
};

}  // namespace engine::testing
