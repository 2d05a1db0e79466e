/*
 * Builds a level document from a single stream of random numbers. Target cakes and extra layers
 * are first planned as one flat list, where bees and double locks are attached; the list is then
 * shuffled and dealt onto the plates. Lock groups and over-full plates come after the deal because
 * they depend on what a plate holds. The order of the draws is part of the result: adding,
 * dropping or moving one changes the levels that existing seeds give.
 */
#include "LevelGenerator.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board/CompletionTestKit.h"
#include "rules/BoardTypes.h"

namespace tools_testing {
namespace {

using nlohmann::json;

// std::mt19937 is the same everywhere; the standard distributions are not, so numbers are drawn by hand.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    // Gives 0 to count - 1. The count must be above zero, as the remainder by zero is undefined.
    int Below(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }
    bool OneIn(int count) { return Below(count) == 0; }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        // Goes from the back and swaps each item with one at or before its own place. Three items
        // take two draws, the first from 0 to 2 and the second from 0 to 1.
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
        }
    }

  private:
    std::mt19937 engine_;
};

std::string ColorName(int color) {
    return std::string(EnumName(static_cast<ColorType>(color)));
}

struct PlannedLayer {
    json fields;
    // Part of a target cake: keys go on these, since only a finished cake's keys open locks.
    bool inCake = false;
};

}  // namespace

json GenerateLevel(std::uint32_t seed) {
    Dice dice(seed);
    const int plateCount = 3 + dice.Below(4);
    std::vector<int> palette;
    // A colour drawn twice is thrown away and drawn again until four different ones are found, so
    // the loop ends only if there are at least four colour types.
    while (palette.size() < 4) {
        const int color = dice.Below(COLOR_TYPE_COUNT);
        if (std::find(palette.begin(), palette.end(), color) == palette.end()) {
            palette.push_back(color);
        }
    }
    const auto someColor = [&] { return palette[static_cast<std::size_t>(dice.Below(4))]; };

    json targets = json::array();
    std::vector<PlannedLayer> layers;
    const int targetCount = 1 + dice.Below(2);
    for (int t = 0; t < targetCount; ++t) {
        const int size = 2 + dice.Below(2);
        json colors = json::array();
        json upgrades = json::array();
        // -1 equals no index, so the cake has no candy layer. With size 3 and candyAt 1 the cake
        // plans 1 + 3 + 1 = 5 layers for its three places.
        const int candyAt = dice.OneIn(4) ? dice.Below(size) : -1;
        for (int i = 0; i < size; ++i) {
            // Colours are drawn independently, so one cake may use the same colour more than once.
            const int color = someColor();
            colors.push_back(ColorName(color));
            upgrades.push_back(i == candyAt ? "Candies" : "Default");
            // A candy layer is made by merging three.
            for (int copy = 0; copy < (i == candyAt ? 3 : 1); ++copy) {
                layers.push_back({{{"stackLayerColorType", ColorName(color)}}, true});
            }
        }
        targets.push_back(
            {{"targetID", t}, {"stackLayerColorType", colors}, {"stackLayerUpgrades", upgrades}});
    }
    const int extras = dice.Below(4);
    for (int i = 0; i < extras; ++i) {
        // Extras share the palette of the cakes, so they can match the colour of a cake layer.
        layers.push_back({{{"stackLayerColorType", ColorName(someColor())}}, false});
    }

    std::vector<std::size_t> cakeLayers;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].inCake) {
            cakeLayers.push_back(i);
        }
    }
    const auto giveKey = [&](int keyID) {
        // There is at least one target with at least two layers, so the list drawn from is not
        // empty.
        json& key =
            layers[cakeLayers[static_cast<std::size_t>(dice.Below(static_cast<int>(cakeLayers.size())))]]
                .fields;
        key["hasKey"] = true;
        key["keyID"] = keyID;
        key["keyColor"] = ColorName(someColor());
    };
    // Specials go on the extra layers and on cake layers alike.
    const auto anyLayer = [&]() -> json& {
        return layers[static_cast<std::size_t>(dice.Below(static_cast<int>(layers.size())))].fields;
    };
    if (dice.OneIn(3)) {
        json& bees = anyLayer();
        bees["stackLayerType"] = "Bees";
        bees["beeNumber"] = dice.Below(3);
        bees["showBeeNumber"] = dice.OneIn(2);
    }
    if (dice.OneIn(3)) {
        json& doubleLock = anyLayer();
        // The bees may already sit on the drawn layer. The double lock is then dropped instead of
        // trying another layer, so one layer does not get two special types.
        if (!doubleLock.contains("stackLayerType")) {
            // Braced lists are evaluated from left to right, so the two colour draws inside keep a
            // fixed order on every compiler.
            doubleLock.update({{"stackLayerType", "DoubleLocked"},
                               {"lockID_1", 7},
                               {"lockID_2", 8},
                               {"lockAmount", 2},
                               {"isMainLock", true},
                               {"lockColor1", ColorName(someColor())},
                               {"lockColor2", ColorName(someColor())},
                               {"lockTypeSecondary", "TreeLayers"}});
            giveKey(7);
            if (dice.OneIn(2)) {
                giveKey(8);
            }
        }
    }

    dice.Shuffle(layers);
    std::vector<json> plates(static_cast<std::size_t>(plateCount), json::array());
    for (const PlannedLayer& layer : layers) {
        // The plate is drawn anew for each layer, so plates differ in height and some may stay
        // empty. The end of the array is the top of the plate.
        plates[static_cast<std::size_t>(dice.Below(plateCount))].push_back(layer.fields);
    }
    // A lock group: the two top layers of the fullest plate, chained, opened by a key of the cakes.
    if (dice.OneIn(3)) {
        // Among equally full plates max_element returns the first, so the choice depends on the
        // seed alone.
        json& fullest = *std::max_element(plates.begin(), plates.end(),
                                          [](const json& a, const json& b) { return a.size() < b.size(); });
        // The size test has to come first: sizes are unsigned, and subtracting from an empty
        // plate's size would wrap round to a huge index.
        const bool free = fullest.size() >= 2 && !fullest[fullest.size() - 1].contains("stackLayerType") &&
                          !fullest[fullest.size() - 2].contains("stackLayerType");
        if (free) {
            // On a plate of five this covers indices 3 and 4, and only index 4, the top one,
            // becomes the main lock.
            for (std::size_t i = fullest.size() - 2; i < fullest.size(); ++i) {
                fullest[i].update({{"stackLayerType", "Locked"},
                                   {"lockID_1", 3},
                                   {"lockAmount", 1},
                                   {"isMainLock", i + 1 == fullest.size()},
                                   {"lockColor1", ColorName(someColor())}});
            }
            giveKey(3);
        }
    }
    // An over-full plate: its bottom layers are blocked until it is back to eight.
    if (dice.OneIn(4)) {
        json& crowded = plates[static_cast<std::size_t>(dice.Below(plateCount))];
        // Fills the plate up to nine, one above the limit. A plate that already holds nine or more
        // stays as it is.
        while (crowded.size() < 9) {
            crowded.push_back({{"stackLayerColorType", ColorName(someColor())}});
        }
    }

    json stackPositions = json::array();
    for (int p = 0; p < plateCount; ++p) {
        json plate = board_testing::level_json::PlateJson(p, plates[static_cast<std::size_t>(p)]);
        if (dice.OneIn(5)) {
            plate["mergeEnabled"] = false;
        }
        stackPositions.push_back(plate);
    }
    // "Default" is listed twice, so it comes up half the time and the other two a quarter each.
    static const char* const TYPES[] = {"Default", "Default", "Ordered", "Challenge"};
    // The number of cakes to finish equals the number of targets planned, and the step limit lies
    // between 4 and 8.
    return {{"name", "Generated"},
            {"levelSO",
             {{"levelTargets", targets},
              {"maximumAllowedSteps", 4 + dice.Below(5)},
              {"currentLevelType", TYPES[dice.Below(4)]}}},
            {"stackWinAmount", targetCount},
            {"stackPositions", stackPositions}};
}

}  // namespace tools_testing
