#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Marks a cake layer of a tutorial level: a tap on it moves tutorial number tutorialID to its next step.
class TutorialLayer final : public engine::Component {
  public:
    std::int32_t tutorialID = 0;

    std::int32_t GetTutorialID() const { return tutorialID; }
};
