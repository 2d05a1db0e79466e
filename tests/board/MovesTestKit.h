#pragma once

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include <nlohmann/json.hpp>

#include "LevelLoadTestKit.h"
#include "board/ClickChecker.h"
#include "board/GameplaySettings.h"
#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/ui/Text.h"
#include "flow/GameBoardEvents.h"
#include "flow/GameCanvas.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/SoundManager.h"
#include "flow/StepTextView.h"
#include "flow/UserInterfaceManager.h"
#include "support/TempFolder.h"

namespace board_testing {

// A main scene as far as moves need one (camera, tap controller, game and level manager, sound manager, the
// move counter) with a level scene loaded from a small board written for the test. Taps are queued as pointer
// events at screen points whose ray's first hit is the object aimed at, as a finger would tap it.
class MovesTest : public LevelLoadTest {
  public:
    static constexpr const char* SCENE = "MovesBoard";

    MovesTest() {
        UseLevelFolder(folder.path());
        engine::GameObject& cameraObject = Create("Main Camera");
        cameraObject.transform().SetPosition({0.0f, 14.0f, 11.0f});
        cameraObject.transform().LookAt({0.0f, 0.0f, 0.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetTaggedMain(true);

        Create("Gameplay Settings").AddComponent<GameplaySettings>();
        engine::GameObject& managers = Create("Managers");
        clickChecker = &managers.AddComponent<ClickChecker>();
        clickChecker->popSounds = {engine::AudioClip::Create("pop 1", engine::SampleBuffer(64, 0.5f)),
                                   engine::AudioClip::Create("pop 2", engine::SampleBuffer(64, 0.5f))};
        levelManager = &managers.AddComponent<Kestrel::LevelManager>();
        levelManager->isEnabled = false;
        gameManager = &managers.AddComponent<GameManager>();
        managers.AddComponent<GameBoardEvents>();
        gameManager->levelManager = levelManager;
        gameManager->clickChecker = clickChecker;

        engine::GameObject& sound = Create("Sound Manager");
        auto& soundManager = sound.AddComponent<SoundManager>();
        soundManager.effectsSource = &sound.AddComponent<engine::AudioSource>();

        engine::GameObject& gameplayCanvas = Create("Gameplay Canvas");
        auto& gameCanvas = gameplayCanvas.AddComponent<GameCanvas>();
        engine::GameObject& counter = Create("Steps", &gameplayCanvas);
        auto& stepView = counter.AddComponent<StepTextView>();
        stepText = &counter.AddComponent<engine::Text>();
        stepView.stepTextView = stepText;
        gameCanvas.stepTextView = &stepView;
        Create("Screens").AddComponent<Kestrel::Pattern::UserInterfaceManager>().gameplayCanvas =
            &gameplayCanvas;
        runner.StepFrame();
    }

    // Writes a level of these plates (the level file's "stackPositions") and loads it as the level manager's
    // current level. Started, its board is tappable and its counter shows the budget, as a level start
    // leaves it; otherwise it is as loaded, with every collider off.
    Level& LoadBoard(const nlohmann::json& stackPositions, int maximumSteps = 10, bool start = true) {
        nlohmann::json document = {
            {"name", SCENE},
            {"levelSO",
             {{"levelTargets",
               {{{"targetID", 0}, {"stackLayerColorType", {"Black", "Black", "Black", "Black"}}}}},
              {"maximumAllowedSteps", maximumSteps},
              {"currentLevelType", "Default"}}},
            {"stackWinAmount", 1},
            {"stackPositions", stackPositions}};
        folder.Write(std::string(SCENE) + ".json", document.dump());
        Load(SCENE);
        Level* level = LoadedLevel(SCENE);
        if (level == nullptr) {
            throw std::runtime_error("the test board did not load");
        }
        levelManager->SetCurrentLevelOutside(level->gameObject());
        if (start) {
            level->ActivateLayersAndStacks();
            level->SetStepsText();
        }
        return *level;
    }

    StackPosition& PlateAt(int plate) {
        return *LoadedLevel(SCENE)->stackPositions.at(static_cast<std::size_t>(plate));
    }
    StackLayer& LayerAt(int plate, int order) {
        return *PlateAt(plate).GetStackLayers().at(static_cast<std::size_t>(order - 1));
    }
    // The colours of a plate's layers, bottom first.
    std::vector<std::string> ColorsOn(int plate) {
        std::vector<std::string> colors;
        for (const engine::Ref<StackLayer>& layer : PlateAt(plate).GetStackLayers()) {
            colors.emplace_back(EnumName(layer->stackLayerColorType));
        }
        return colors;
    }

    void TapLayer(int plate, int order) { Tap(ScreenPointOn(*LayerAt(plate, order).layerCollider)); }
    void TapPlate(int plate) { Tap(ScreenPointOn(*PlateAt(plate).stackPositionCollider)); }
    void TapEmpty() {
        const glm::vec2 corner(4.0f, 4.0f);
        engine::RaycastHit hit;
        if (engine.physics().Raycast(camera->ScreenPointToRay(corner), engine::Physics::UNLIMITED_DISTANCE,
                                     hit)) {
            throw std::runtime_error("the screen corner is not empty");
        }
        Tap(corner);
    }
    // Pointer down and up at one point, heard as a tap in the next frame.
    void Tap(const glm::vec2& screenPoint) {
        engine.touch().QueuePointerEvent(0, engine::PointerPhase::Down, screenPoint);
        engine.touch().QueuePointerEvent(0, engine::PointerPhase::Up, screenPoint);
        runner.StepFrame();
    }
    // Steps frames until the condition holds, for at most two seconds.
    void StepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 240; ++frame) {
            if (condition()) {
                return;
            }
            runner.StepFrame();
        }
        throw std::runtime_error("the board never reached the moment the test waits for");
    }

    int StepsTaken() { return LoadedLevel(SCENE)->currentSteps; }
    std::size_t HapticCount() { return engine.haptics().records().size(); }
    // Pop sounds asked of the mixer so far.
    std::size_t PopCount() {
        std::size_t pops = 0;
        for (const engine::AudioPlayRecord& record : engine.audio().records()) {
            pops += record.clipName.starts_with("pop") ? 1 : 0;
        }
        return pops;
    }
    float Height(int plate, int order) { return LayerAt(plate, order).transform().position().y; }
    static float RestingHeight(int order) { return CAKE_LAYER_HEIGHT * static_cast<float>(order - 1); }

    engine::testing::TempFolder folder;
    engine::Camera* camera = nullptr;
    ClickChecker* clickChecker = nullptr;
    Kestrel::LevelManager* levelManager = nullptr;
    GameManager* gameManager = nullptr;
    engine::Text* stepText = nullptr;

  private:
    // A point on the screen whose ray hits this collider first: tried over its top and round its side.
    glm::vec2 ScreenPointOn(const engine::Collider& target) {
        const auto& cylinder = dynamic_cast<const engine::CylinderCollider&>(target);
        std::vector<glm::vec3> candidates;
        const float top = cylinder.height() * 0.5f;
        for (const float radius : {0.0f, 0.5f, 0.9f, 0.97f}) {
            candidates.emplace_back(0.0f, top, radius * cylinder.radius());
        }
        for (int step = 0; step < 16; ++step) {
            const float angle = glm::two_pi<float>() * static_cast<float>(step) / 16.0f;
            candidates.emplace_back(std::sin(angle) * cylinder.radius(), 0.0f,
                                    std::cos(angle) * cylinder.radius());
        }
        for (const glm::vec3& local : candidates) {
            const glm::vec3 world = target.transform().TransformPoint(cylinder.center() + local);
            const glm::vec3 projected = camera->WorldToScreenPoint(world);
            const glm::vec2 screen(projected);
            if (projected.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f ||
                screen.x > static_cast<float>(engine.screen().width()) ||
                screen.y > static_cast<float>(engine.screen().height())) {
                continue;
            }
            engine::RaycastHit hit;
            if (engine.physics().Raycast(camera->ScreenPointToRay(screen),
                                         engine::Physics::UNLIMITED_DISTANCE, hit) &&
                hit.collider == &target) {
                return screen;
            }
        }
        throw std::runtime_error("no point of " + target.gameObject().name() +
                                 " is the first hit on the screen");
    }
};

}  // namespace board_testing
