#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "rules/MoveRules.h"
#include "rules/RulesTypes.h"

// Small boards for the rules tests, laid out as a level file lays them out: plates of layers bottom first,
// lock groups made of the locked layers of one plate, targets top layer first.
namespace rules_testing {

struct LayerSpec {
    ColorType color = ColorType::Red;
    StackLayerUpgrade upgrade = StackLayerUpgrade::Default;
    StackLayerType kind = StackLayerType::Default;
    std::int32_t lockID_1 = 0;
    std::int32_t lockID_2 = 0;
    bool hasKey = false;
    std::int32_t keyID = 0;
    std::int32_t beeNumber = 0;

    LayerSpec Candy() const;
    LayerSpec Locked(std::int32_t id) const;
    LayerSpec DoubleLocked(std::int32_t id1, std::int32_t id2) const;
    LayerSpec Key(std::int32_t id) const;
    LayerSpec Bees(std::int32_t count) const;
};

LayerSpec Lay(ColorType color);

struct PlateSpec {
    std::vector<LayerSpec> layers;
    bool mergeEnabled = true;
};

struct TargetSpec {
    // Top layer first; a candy layer where the layout says so.
    std::vector<LayerSpec> layers;
    std::int32_t targetID = 0;
};

struct LevelSpec {
    std::vector<PlateSpec> plates;
    std::vector<TargetSpec> targets;
    std::int32_t maximumSteps = 10;
    std::int32_t stackWinAmount = 1;
    LevelType levelType = LevelType::Default;
};

// Layer ids are given plate by plate, bottom up, from 0.
rules::BoardState MakeBoard(const LevelSpec& layout);

// The colours of each plate bottom first, "R*" for a candy layer: {"R B", "", "G*"}.
std::vector<std::string> Colours(const rules::BoardState& state);

// Applies the move and fails the test when it is refused.
rules::ApplyResult Play(const rules::BoardState& state, rules::Move move);

// The ids of the layers on a plate, bottom first.
std::vector<std::int32_t> IdsOn(const rules::BoardState& state, std::int32_t plate);

template <class E>
std::vector<E> EventsOf(const std::vector<rules::Event>& events) {
    std::vector<E> found;
    for (const rules::Event& event : events) {
        if (const E* wanted = std::get_if<E>(&event)) {
            found.push_back(*wanted);
        }
    }
    return found;
}

// The events' kinds in order, for a check of their sequence: "lifted dropped check ...".
std::string EventNames(const std::vector<rules::Event>& events);

}  // namespace rules_testing
