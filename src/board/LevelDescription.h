#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "board/LevelSO.h"
#include "rules/BoardTypes.h"

class StackLayer;

// A level file as read and checked, before any object exists.

struct LayerDescription {
    ColorType stackLayerColorType = ColorType::Black;
    // The file's other layer fields, each as the assignment it makes.
    std::vector<std::function<void(StackLayer&)>> fields;
    // The tutorial whose next step a tap on the layer triggers.
    std::optional<std::int32_t> tutorialID;
};

struct PlateDescription {
    bool mergeEnabled = true;
    // [x, z] on the table; absent: on the circle of plates.
    std::optional<glm::vec2> position;
    // Bottom layer first.
    std::vector<LayerDescription> stackLayers;
};

// A layer named as [plate index, stack order].
struct TutorialLayerReference {
    std::int32_t plate = 0;
    std::int32_t order = 0;
};

inline constexpr std::size_t TUTORIAL_LAYER_LISTS = 4;

struct LevelDescription {
    std::string name;
    // Checked, with cakeIDs derived and every target's upgrades filled.
    LevelSO levelSO;
    std::int32_t stackWinAmount = 0;
    std::vector<PlateDescription> stackPositions;
    // layers1 to layers4, when the level has a tutorial.
    std::optional<std::array<std::vector<TutorialLayerReference>, TUTORIAL_LAYER_LISTS>> tutorialLayers;
};
