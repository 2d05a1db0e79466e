/*
 * Lists the mechanics of a level by combining what its definition and starting board show with
 * what a replay of the winning line sets off. EventsOf does the replay on a copy of the board, and
 * LevelMechanics puts both kinds of answer into one table and returns the names whose test holds.
 */
#include "tools/LevelMechanics.h"

#include <algorithm>

#include "rules/MoveRules.h"

namespace torte {
namespace {

// What the winning line sets off.
struct LineEvents {
    // Both flags only go from false to true during a replay, so one event anywhere in the line is
    // enough.
    bool merges = false;
    bool overfull = false;
};

// An empty line leaves both flags false: "merges" is then not listed, and "overfullPlates" depends
// on the starting plates alone.
LineEvents EventsOf(const rules::BoardState& start, std::span<const rules::Move> line) {
    LineEvents seen;
    rules::BoardState state = start;
    std::vector<rules::Event> events;
    for (const rules::Move& move : line) {
        events.clear();
        // A refused move ends the replay, since the moves after it were meant for another board;
        // what the earlier moves set off still counts.
        if (rules::ApplyInPlace(state, move, &events) != rules::Refusal::None) {
            break;
        }
        for (const rules::Event& event : events) {
            seen.merges = seen.merges || std::holds_alternative<rules::LayersMerged>(event);
            seen.overfull = seen.overfull || std::holds_alternative<rules::PlateBlocked>(event);
        }
    }
    return seen;
}

template <class Predicate>
bool AnyLayer(const rules::BoardState& state, Predicate predicate) {
    // Looks at layers lying on plates, and is false for a board without any.
    return std::any_of(state.plates.begin(), state.plates.end(), [&](const rules::Plate& plate) {
        return std::any_of(plate.layers.begin(), plate.layers.end(), predicate);
    });
}

// One candy among the target's upgrades is enough, whatever the others are.
bool NeedsCandy(const rules::Target& target) {
    return std::find(target.upgrades.begin(), target.upgrades.end(), StackLayerUpgrade::Candies) !=
           target.upgrades.end();
}

}  // namespace

std::vector<std::string> LevelMechanics(const rules::BoardState& start,
                                        std::span<const rules::Move> winningLine) {
    const rules::LevelRules& level = *start.level;
    const LineEvents line = EventsOf(start, winningLine);
    const auto ofKind = [](StackLayerType kind) {
        return [kind](const rules::Layer& layer) { return layer.kind == kind; };
    };
    const bool startsOverfull =
        std::any_of(start.plates.begin(), start.plates.end(), [](const rules::Plate& plate) {
            // Strictly more: a plate with exactly MAX_COMFORTABLE_LAYERS is not overfull.
            return plate.layers.size() > static_cast<std::size_t>(rules::MAX_COMFORTABLE_LAYERS);
        });
    const std::pair<const char*, bool> mechanics[] = {
        {"merges", line.merges},
        {"candyTargets", std::any_of(level.targets.begin(), level.targets.end(), NeedsCandy)},
        {"ordered", level.levelType == LevelType::Ordered},
        {"challenge", level.levelType == LevelType::Challenge},
        {"mergeDisabled", std::any_of(start.plates.begin(), start.plates.end(),
                                      [](const rules::Plate& plate) { return !plate.mergeEnabled; })},
        {"overfullPlates", startsOverfull || line.overfull},
        {"locks", AnyLayer(start, ofKind(StackLayerType::Locked))},
        {"doubleLocks", AnyLayer(start, ofKind(StackLayerType::DoubleLocked))},
        {"keys", std::any_of(level.layers.begin(), level.layers.end(),
                             [](const rules::LayerInfo& layer) { return layer.hasKey; })},
        {"bees", AnyLayer(start, ofKind(StackLayerType::Bees))},
    };
    std::vector<std::string> names;
    // Names come out in the order of the table, so moving a row changes the printed order.
    for (const auto& [name, used] : mechanics) {
        if (used) {
            names.emplace_back(name);
        }
    }
    return names;
}

}  // namespace torte
