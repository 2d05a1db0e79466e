#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MovesTestKit.h"
#include "board/Level.h"

namespace board_testing {

// Pieces of level files.
namespace level_json {

// A plate of the given layers (bottom first) at a place of a 3 x 2 grid that the test camera sees whole.
inline nlohmann::json PlateJson(int place, const nlohmann::json& layers) {
    const float x = -3.0f + 3.0f * static_cast<float>(place % 3);
    const float z = place < 3 ? -1.5f : 1.5f;
    return {{"position", {x, z}}, {"stackLayers", layers}};
}

inline nlohmann::json Layers(const std::vector<std::string>& colors) {
    nlohmann::json layers = nlohmann::json::array();
    for (const std::string& color : colors) {
        layers.push_back({{"stackLayerColorType", color}});
    }
    return layers;
}

inline nlohmann::json Plates(const std::vector<std::vector<std::string>>& plates) {
    nlohmann::json all = nlohmann::json::array();
    for (std::size_t i = 0; i < plates.size(); ++i) {
        all.push_back(PlateJson(static_cast<int>(i), Layers(plates[i])));
    }
    return all;
}

// A target by its colours, top first, plain unless upgrades are given.
inline nlohmann::json Target(int id, const std::vector<std::string>& colors,
                             const std::vector<std::string>& upgrades = {}) {
    nlohmann::json target = {{"targetID", id}, {"stackLayerColorType", colors}};
    if (!upgrades.empty()) {
        target["stackLayerUpgrades"] = upgrades;
    }
    return target;
}

}  // namespace level_json

// A main scene with a level written for the test, with its own targets, goal, type and plates, started as
// a level start leaves it. Moves are real taps: the top layer of one plate, then another plate.
class CompletionTest : public MovesTest {
  protected:
    // From a cake's check to its finished-cake object, and from there to the plate being free again.
    static constexpr double HAND_OVER_SECONDS = 1.2;
    static constexpr double PLATE_FREED_SECONDS = 1.7;

    struct Setup {
        nlohmann::json targets;
        nlohmann::json stackPositions;
        int stackWinAmount = 9;
        std::string levelType = "Default";
        int maximumSteps = 20;
    };

    Level& LoadLevel(const Setup& setup) {
        const nlohmann::json document = {{"name", SCENE},
                                         {"levelSO",
                                          {{"levelTargets", setup.targets},
                                           {"maximumAllowedSteps", setup.maximumSteps},
                                           {"currentLevelType", setup.levelType}}},
                                         {"stackWinAmount", setup.stackWinAmount},
                                         {"stackPositions", setup.stackPositions}};
        folder.Write(std::string(SCENE) + ".json", document.dump());
        Load(SCENE);
        Level* level = LoadedLevel(SCENE);
        if (level == nullptr) {
            throw std::runtime_error("the completion board did not load");
        }
        levelManager->SetCurrentLevelOutside(level->gameObject());
        level->ActivateLayersAndStacks();
        level->SetStepsText();
        return *level;
    }

    // The top layer of one plate onto another plate. The drop, and so the check, happens in the last frame
    // stepped, whose time becomes the time StepToJustBefore and StepPast count from.
    void Move(int from, int to) {
        TapLayer(from, PlateAt(from).GetStackLayerAmount());
        TapPlate(to);
        movedAt_ = engine.time().unscaledTime();
    }

    // Steps to just before, or just past, a time counted from the last move's drop (unscaled).
    void StepToJustBefore(double seconds) { StepTo(seconds - 0.01); }
    void StepPast(double seconds) { StepTo(seconds + 0.001); }

  private:
    void StepTo(double seconds) { runner.Advance(movedAt_ + seconds - engine.time().unscaledTime()); }

    double movedAt_ = 0.0;
};

}  // namespace board_testing
