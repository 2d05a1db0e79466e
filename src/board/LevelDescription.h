#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "board/LevelSO.h"
#include "rules/BoardTypes.h"

// A level file as read and checked, before any object exists.

// The StackLayer fields a level file may set, under their own names; a field the file leaves out keeps the
// value a new layer has.
struct LayerDescription {
    ColorType stackLayerColorType = ColorType::Black;
    StackLayerType stackLayerType = StackLayerType::Default;
    StackLayerUpgrade stackLayerUpgrade = StackLayerUpgrade::Default;
    bool isMainLock = false;
    LockType lockType = LockType::TwoLayers;
    LockType lockTypeSecondary = LockType::TwoLayers;
    ColorType lockColor1 = ColorType::Black;
    ColorType lockColor2 = ColorType::Black;
    std::int32_t lockID_1 = 0;
    std::int32_t lockID_2 = 0;
    std::int32_t lockAmount = 0;
    bool showBeeNumber = false;
    std::int32_t beeNumber = 0;
    bool hasKey = false;
    ColorType keyColor = ColorType::Black;
    std::int32_t keyID = 0;
    bool isWiggle = false;
    // The layer can be tapped as soon as play starts, before the level start or a tutorial makes the board
    // tappable: the first layers a tutorial teaches.
    bool colliderEnabled = false;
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
