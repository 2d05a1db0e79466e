#pragma once

#include <vector>

#include "flow/DeveloperAction.h"

// The editing aids as buttons of the developer pop-up, run on the level in play: a designer tries a board's
// plates evenly round the table and the bees at new sizes without leaving the game.
class EditingAidActions final {
  public:
    static constexpr const char* PLATES_IN_CIRCLE_BUTTON_NAME = "PlatesInCircleButton";
    static constexpr const char* BEE_SIZES_BUTTON_NAME = "BeeSizesButton";

    EditingAidActions() = delete;

    static std::vector<DeveloperAction> All();
    // CirclePositioner over the level's plates, at the radius and on the ground the level scenes use, each
    // plate's layers following it.
    static void PlatesInCircle(engine::Engine& engine);
    // RandomizeSize on every bee of the level.
    static void NewBeeSizes(engine::Engine& engine);
};
