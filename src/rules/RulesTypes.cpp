/*
 * Builds a level's starting board from the plates given and compares boards. StartingBoard throws
 * on bad input before any state is assembled, then moves the level pointer and the plates into the
 * result. The checks matter later on, because BoardState::Info indexes the level's layers by id
 * without a range check.
 */
#include "rules/RulesTypes.h"

#include <stdexcept>
#include <string>

namespace rules {

namespace {

void CheckTargets(const LevelRules& level) {
    for (std::size_t t = 0; t < level.targets.size(); ++t) {
        const Target& target = level.targets[t];
        if (target.upgrades.size() != target.cakeIDs.size()) {
            throw std::invalid_argument("target " + std::to_string(t) + ": " +
                                        std::to_string(target.upgrades.size()) + " upgrades for " +
                                        std::to_string(target.cakeIDs.size()) + " layers");
        }
    }
}

}  // namespace

BoardState StartingBoard(std::shared_ptr<const LevelRules> level, std::vector<Plate> plates) {
    if (!level) {
        throw std::invalid_argument("no level");
    }
    if (plates.size() > static_cast<std::size_t>(MAX_STACK_POSITIONS)) {
        throw std::invalid_argument(std::to_string(plates.size()) + " plates, at most " +
                                    std::to_string(MAX_STACK_POSITIONS));
    }
    CheckTargets(*level);
    // One flag per layer id, shared by all plates, so a layer repeated on another plate is caught
    // as well.
    std::vector<bool> placed(level->layers.size(), false);
    for (std::size_t p = 0; p < plates.size(); ++p) {
        std::vector<Layer>& layers = plates[p].layers;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            Layer& layer = layers[i];
            const std::string where = "plate " + std::to_string(p) + " layer " + std::to_string(i) + ": ";
            // The range check has to come before the id is used to index placed and the level's
            // layers.
            if (layer.id < 0 || static_cast<std::size_t>(layer.id) >= level->layers.size()) {
                throw std::invalid_argument(where + "no layer " + std::to_string(layer.id) +
                                            " in a level of " + std::to_string(level->layers.size()));
            }
            if (placed[static_cast<std::size_t>(layer.id)]) {
                throw std::invalid_argument(where + "layer " + std::to_string(layer.id) + " placed twice");
            }
            placed[static_cast<std::size_t>(layer.id)] = true;
            // Whatever the caller put in layerID and stackOrder is overwritten; the third layer
            // from the bottom gets order 3.
            layer.layerID = level->layers[static_cast<std::size_t>(layer.id)].layerID;
            layer.stackOrder = static_cast<std::int32_t>(i) + 1;
        }
    }
    BoardState state;
    // Moved only now, as the loop above still reads the level and changes the plates in place.
    state.level = std::move(level);
    state.plates = std::move(plates);
    return state;
}

bool SameBoard(const BoardState& a, const BoardState& b) {
    // The level pointer is not compared, so boards of two different levels can count as the same.
    return a.plates == b.plates && a.currentSteps == b.currentSteps &&
           a.matchingListsCount == b.matchingListsCount && a.won == b.won && a.lost == b.lost;
}

}  // namespace rules
