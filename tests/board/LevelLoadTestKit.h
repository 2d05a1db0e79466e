#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "board/Level.h"
#include "engine/core/AsyncOperation.h"
#include "engine/scene/JsonSceneLoader.h"
#include "mechanics/LevelFileReader.h"
#include "support/EngineTest.h"

namespace board_testing {

// Level scenes loaded from a folder through the game's level reader and the engine's scene manager.
class LevelLoadTest : public engine::testing::EngineTest {
  protected:
    void UseLevelFolder(const std::filesystem::path& folder) {
        engine.scenes().SetDataSceneLoader(
            std::make_unique<engine::JsonSceneLoader>(folder, LevelFileReader().AsDocumentReader()));
    }

    // Loads additively and steps frames until the load is done.
    engine::AsyncOperation Load(const std::string& scene) {
        engine::AsyncOperation load = engine.scenes().LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
        for (int frame = 0; frame < 30 && !load.isDone(); ++frame) {
            runner.StepFrame();
        }
        return load;
    }

    // The Level on the root object named like the scene, or null.
    Level* LoadedLevel(const std::string& scene) {
        engine::GameObject* root = engine.FindGameObject(scene);
        return root != nullptr ? root->GetComponent<Level>() : nullptr;
    }
};

}  // namespace board_testing
