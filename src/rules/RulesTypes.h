#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/BoardTypes.h"

// The board of one level as plain values, at rest between two moves: what the rules read and change.
namespace rules {

// A plate holding more layers than this blocks its lower layers from being lifted.
inline constexpr std::int32_t MAX_COMFORTABLE_LAYERS = 8;

// What never changes about a layer while the level is played.
struct LayerInfo {
    // The layer's index in the level's list of all layers: how the game and the tools name it.
    std::int32_t id = 0;
    ColorType color = ColorType::Black;
    // Colour value + 1; alone decides whether two layers are alike.
    std::int32_t layerID = 1;
    // Lock 1 and lock 2: their sizes, colours and the keyID that opens each.
    LockType lockType = LockType::TwoLayers;
    LockType lockTypeSecondary = LockType::TwoLayers;
    ColorType lockColor1 = ColorType::Black;
    ColorType lockColor2 = ColorType::Black;
    std::int32_t lockID_1 = 0;
    std::int32_t lockID_2 = 0;
    // The layer of its lock group that shows the lock.
    bool isMainLock = false;
    // The ids of the other layers of its lock group, as the level lays them out (bottom first).
    std::vector<std::int32_t> lockConnectedLayers;
    bool hasKey = false;
    std::int32_t keyID = 0;
    ColorType keyColor = ColorType::Black;
    bool showBeeNumber = false;
};

// One layer on a plate, with what play changes about it.
struct Layer {
    std::int32_t id = 0;
    // Copied from its LayerInfo: the merge and the completion test compare it on every move.
    std::int32_t layerID = 1;
    StackLayerUpgrade upgrade = StackLayerUpgrade::Default;
    StackLayerType kind = StackLayerType::Default;
    // 1-based, as the plate numbers its layers. A lift that leaves layers below a carried lock-group member
    // does not renumber the plate, so an order can differ from the layer's place + 1 until a merge renumbers.
    std::int32_t stackOrder = 1;
    // Locks still closed, as authored; each opening takes one off.
    std::int32_t lockAmount = 0;
    // Cakes still to be finished before the bees leave (Bees layers).
    std::int32_t beeNumber = 0;
    // False for the lower layers of an over-full plate.
    bool canBePicked = true;
    // Part of a cake being finished; never lifted again.
    bool finished = false;

    bool operator==(const Layer&) const = default;
};

struct Plate {
    // Bottom layer first.
    std::vector<Layer> layers;
    bool mergeEnabled = true;
    // False from the check that finished a cake on the plate until the finished cake has left it.
    bool mayComplete = true;

    bool operator==(const Plate&) const = default;
};

// One target cake. Its layers are listed top layer first.
struct Target {
    std::int32_t targetID = 0;
    std::vector<std::int32_t> cakeIDs;
    // One entry per entry of cakeIDs.
    std::vector<StackLayerUpgrade> upgrades;
};

// What a level fixes for the whole attempt.
struct LevelRules {
    // Indexed by layer id.
    std::vector<LayerInfo> layers;
    std::vector<Target> targets;
    LevelType levelType = LevelType::Default;
    std::int32_t maximumSteps = 0;
    std::int32_t stackWinAmount = 0;
};

struct BoardState {
    std::shared_ptr<const LevelRules> level;
    // In plate order (the plate's stackPositionID is its index).
    std::vector<Plate> plates;
    std::int32_t currentSteps = 0;
    // Cakes finished and counted so far.
    std::int32_t matchingListsCount = 0;
    bool won = false;
    bool lost = false;

    const LayerInfo& Info(std::int32_t layerId) const {
        return level->layers[static_cast<std::size_t>(layerId)];
    }
    std::int32_t StepsLeft() const { return level->maximumSteps - currentSteps; }
    bool IsOver() const { return won || lost; }
};

// A level's starting board: every layer's layerID taken from its LayerInfo and its stackOrder from its place.
// Throws std::invalid_argument naming the fault when a layer id is outside the level's layers or used twice,
// a level holds more than MAX_STACK_POSITIONS plates, or a target's upgrades do not match its cakeIDs.
BoardState StartingBoard(std::shared_ptr<const LevelRules> level, std::vector<Plate> plates);

// Two states are the same board when everything play can change is equal.
bool SameBoard(const BoardState& a, const BoardState& b);

// One move: tap the layer of stack order `order` on plate `plate` (the first such layer, bottom up, as a tap
// on that layer finds it), then tap plate `target`.
struct Move {
    std::int32_t plate = 0;
    std::int32_t order = 1;
    std::int32_t target = 0;

    bool operator==(const Move&) const = default;
};

// Why a tap lifts nothing or a move cannot be made.
enum class Refusal : std::int32_t {
    None = 0,
    NoSuchPlate,
    NoSuchLayer,
    // Part of a cake being finished.
    FinishedLayer,
    // One of the lower layers of an over-full plate.
    BlockedByOverfullPlate,
    CoveredByBees,
    // The drop target is the plate the layers came from.
    SamePlate,
    // The level is already won or lost.
    LevelOver,
};

// The layers one tap lifts.
struct LiftGroup {
    Refusal refusal = Refusal::None;
    std::int32_t plate = 0;
    // The tapped layer's id.
    std::int32_t tapped = 0;
    // The ids of the layers that move, in the order they are put down (by stack order, bottom first).
    std::vector<std::int32_t> layers;
    // The tapped layer lifted on its own rather than as a group: it is checked as it is put down, before its
    // step is counted; a group is checked a moment after, once the step is counted.
    bool single = false;

    bool Lifted() const { return refusal == Refusal::None; }
};

}  // namespace rules
