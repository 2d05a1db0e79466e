#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "board/CompletionTestKit.h"
#include "board/LevelDescription.h"
#include "rules/RulesTypes.h"
#include "tools/ScreenTapper.h"

namespace tools_testing {

// A board at rest as both the game and the rules core show it: what the two must agree on after every move.
struct BoardPicture {
    struct LayerPicture {
        std::int32_t id = 0;
        std::int32_t layerID = 0;
        StackLayerUpgrade upgrade = StackLayerUpgrade::Default;
        StackLayerType kind = StackLayerType::Default;
        std::int32_t stackOrder = 0;
        std::int32_t lockAmount = 0;
        std::int32_t beeNumber = 0;
        bool canBePicked = true;
        bool finished = false;

        bool operator==(const LayerPicture&) const = default;
    };

    // Plate by plate, bottom first.
    std::vector<std::vector<LayerPicture>> plates;
    std::int32_t currentSteps = 0;
    std::int32_t matchingListsCount = 0;
    bool won = false;
    bool lost = false;

    bool operator==(const BoardPicture&) const = default;
};

BoardPicture PictureOf(const rules::BoardState& state);
// One line a plate and one for the counts, for failure messages.
std::string Describe(const BoardPicture& picture);

// A level played through the game's board as the board tests play it (the main scene as far as moves need
// one), tapped by the sim's own finger, and read back for comparison with the rules core.
class PlayedLevelTest : public board_testing::CompletionTest {
  protected:
    // Loads a level document (its name is replaced by the test scene's) and starts it as a level start
    // does. Returns the rules core's starting board of the same level.
    rules::BoardState LoadDocument(nlohmann::json document);
    // Taps the layer of the move's stack order on its plate and then the target plate, as `torte sim` taps
    // `tap layer P K` and `tap plate Q`; throws torte::TapError when a tap cannot be made.
    void Play(const rules::Move& move);
    BoardPicture GamePicture();

    LevelDescription description;
    std::vector<glm::vec3> platePositions;
    torte::ScreenTapper tapper{engine, [this] { runner.StepFrame(); }};
};

// Moves a level's plates onto the test camera's grid of six places; only the flights' lengths change.
nlohmann::json OnTestGrid(nlohmann::json document);

}  // namespace tools_testing
