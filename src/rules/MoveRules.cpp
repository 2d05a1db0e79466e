#include "rules/MoveRules.h"

#include <algorithm>

#include "rules/CompletionRules.h"
#include "rules/SpecialLayerRules.h"
#include "rules/StackRules.h"

namespace rules {

namespace {

const Layer* FindOnPlate(const Plate& plate, std::int32_t layerId) {
    const auto found = std::find_if(plate.layers.begin(), plate.layers.end(),
                                    [layerId](const Layer& layer) { return layer.id == layerId; });
    return found != plate.layers.end() ? &*found : nullptr;
}

// The first layer, bottom up, that carries the stack order: the one a tap on that order finds.
const Layer* LayerWithOrder(const Plate& plate, std::int32_t order) {
    const auto found = std::find_if(plate.layers.begin(), plate.layers.end(),
                                    [order](const Layer& layer) { return layer.stackOrder == order; });
    return found != plate.layers.end() ? &*found : nullptr;
}

Refusal RefusalToLift(const Layer& layer) {
    if (layer.finished) {
        return Refusal::FinishedLayer;
    }
    if (!layer.canBePicked) {
        return Refusal::BlockedByOverfullPlate;
    }
    return layer.kind == StackLayerType::Bees ? Refusal::CoveredByBees : Refusal::None;
}

// The group's layers, sorted by stack order with ties kept as gathered.
void SortByStackOrder(const Plate& plate, std::vector<std::int32_t>& ids) {
    std::stable_sort(ids.begin(), ids.end(), [&plate](std::int32_t a, std::int32_t b) {
        return FindOnPlate(plate, a)->stackOrder < FindOnPlate(plate, b)->stackOrder;
    });
}

// Takes the group off its plate and puts it on the target one layer after the other, bottom first, each
// with the over-full rule of the plate it lands on.
void MoveLayers(BoardState& state, const LiftGroup& group, std::int32_t target, std::vector<Event>* events) {
    Plate& from = state.plates[static_cast<std::size_t>(group.plate)];
    Plate& to = state.plates[static_cast<std::size_t>(target)];
    bool blocked = false;
    std::vector<std::int32_t> orders;
    for (const std::int32_t id : group.layers) {
        const auto found = std::find_if(from.layers.begin(), from.layers.end(),
                                        [id](const Layer& layer) { return layer.id == id; });
        Layer moving = *found;
        from.layers.erase(found);
        moving.stackOrder = static_cast<std::int32_t>(to.layers.size()) + 1;
        to.layers.push_back(moving);
        blocked = ApplyOverflowRule(to).blocked;
        if (events != nullptr) {
            orders.push_back(moving.stackOrder);
        }
    }
    // A lock group taken from under layers it does not carry leaves them lower in the stack, in order.
    for (std::size_t i = 0; i < from.layers.size(); ++i) {
        from.layers[i].stackOrder = static_cast<std::int32_t>(i) + 1;
    }
    const bool unblocked = CheckStackPosition(from);
    if (events == nullptr) {
        return;
    }
    events->push_back(
        LayersDropped{.fromPlate = group.plate, .toPlate = target, .layers = group.layers, .orders = orders});
    if (blocked) {
        PlateBlocked block{.plate = target, .layers = {}};
        for (std::int32_t i = 0; i < MAX_COMFORTABLE_LAYERS; ++i) {
            block.layers.push_back(to.layers[static_cast<std::size_t>(i)].id);
        }
        events->push_back(std::move(block));
    }
    if (unblocked) {
        events->push_back(PlateUnblocked{.plate = group.plate});
    }
}

void UseStep(BoardState& state, std::vector<Event>* events) {
    ++state.currentSteps;
    Emit(events, StepUsed{.currentSteps = state.currentSteps, .stepsLeft = std::max(state.StepsLeft(), 0)});
}

}  // namespace

LiftGroup Lift(const BoardState& state, std::int32_t plate, std::int32_t order) {
    LiftGroup group{.refusal = Refusal::None, .plate = plate, .tapped = -1, .layers = {}};
    if (state.IsOver()) {
        group.refusal = Refusal::LevelOver;
        return group;
    }
    if (plate < 0 || static_cast<std::size_t>(plate) >= state.plates.size()) {
        group.refusal = Refusal::NoSuchPlate;
        return group;
    }
    const Plate& stack = state.plates[static_cast<std::size_t>(plate)];
    const Layer* tapped = LayerWithOrder(stack, order);
    if (tapped == nullptr) {
        group.refusal = Refusal::NoSuchLayer;
        return group;
    }
    group.tapped = tapped->id;
    group.refusal = RefusalToLift(*tapped);
    if (!group.Lifted()) {
        return group;
    }
    const auto count = static_cast<std::int32_t>(stack.layers.size());
    const bool locked = IsLockedKind(tapped->kind);
    // The plate's layers from the tapped layer's order up: read by order, as the plate numbers them.
    const bool carriesLayers = tapped->stackOrder < count;
    if (carriesLayers) {
        for (std::int32_t i = std::max(tapped->stackOrder - 1, 0); i < count; ++i) {
            group.layers.push_back(stack.layers[static_cast<std::size_t>(i)].id);
        }
    }
    if (locked) {
        // The lock chains the layer to the members of its group below it, whatever their kind is now.
        for (const std::int32_t member : state.Info(tapped->id).lockConnectedLayers) {
            const Layer* below = FindOnPlate(stack, member);
            if (below != nullptr && below->stackOrder < tapped->stackOrder) {
                group.layers.push_back(member);
            }
        }
    }
    if (!carriesLayers) {
        group.layers.push_back(tapped->id);
    }
    group.single = !carriesLayers && !locked;
    SortByStackOrder(stack, group.layers);
    return group;
}

void LegalMoves(const BoardState& state, std::vector<Move>& moves) {
    moves.clear();
    if (state.IsOver()) {
        return;
    }
    const auto plates = static_cast<std::int32_t>(state.plates.size());
    for (std::int32_t p = 0; p < plates; ++p) {
        const Plate& plate = state.plates[static_cast<std::size_t>(p)];
        for (std::size_t i = 0; i < plate.layers.size(); ++i) {
            const std::int32_t order = plate.layers[i].stackOrder;
            // Only the first layer of an order can be tapped by it.
            if (LayerWithOrder(plate, order) != &plate.layers[i] || !Lift(state, p, order).Lifted()) {
                continue;
            }
            for (std::int32_t target = 0; target < plates; ++target) {
                if (target != p) {
                    moves.push_back({.plate = p, .order = order, .target = target});
                }
            }
        }
    }
}

std::vector<Move> LegalMoves(const BoardState& state) {
    std::vector<Move> moves;
    LegalMoves(state, moves);
    return moves;
}

Refusal ApplyLift(BoardState& state, const LiftGroup& group, std::int32_t target,
                  std::vector<Event>* events) {
    if (!group.Lifted()) {
        return group.refusal;
    }
    if (target < 0 || static_cast<std::size_t>(target) >= state.plates.size()) {
        return Refusal::NoSuchPlate;
    }
    if (target == group.plate) {
        return Refusal::SamePlate;
    }
    Emit(events, LayersLifted{.plate = group.plate, .tapped = group.tapped, .layers = group.layers});
    MoveLayers(state, group, target, events);
    const bool single = group.single;
    if (!single) {
        UseStep(state, events);
    }
    // Each layer put down asks for a check; a group's come together, a moment after its step is counted. A
    // check that finds nothing leaves the board as it was, so the ones after it would find nothing either.
    for (std::size_t check = 0; check < group.layers.size() && CheckCompleteCakes(state, events); ++check) {
    }
    if (single) {
        UseStep(state, events);
    }
    // The merge the landing starts, on the board the check left.
    const MergeOutcome merge = MergeFirstRun(state.plates[static_cast<std::size_t>(target)]);
    if (merge.merged) {
        Emit(events, LayersMerged{.plate = target,
                                  .start = merge.start,
                                  .upgradedLayer = merge.upgradedLayer,
                                  .removedLayers = merge.removedLayers});
        if (merge.unblocked) {
            Emit(events, PlateUnblocked{.plate = target});
        }
    }
    ClearFinishedPlates(state, events);
    if (!state.won && state.currentSteps >= state.level->maximumSteps) {
        state.lost = true;
        Emit(events, Lost{});
    }
    return Refusal::None;
}

Refusal ApplyInPlace(BoardState& state, const Move& move, std::vector<Event>* events) {
    return ApplyLift(state, Lift(state, move.plate, move.order), move.target, events);
}

ApplyResult Apply(const BoardState& state, const Move& move) {
    ApplyResult result{.refusal = Refusal::None, .state = state, .events = {}};
    result.refusal = ApplyInPlace(result.state, move, &result.events);
    if (!result.Applied()) {
        result.state = state;
        result.events.clear();
    }
    return result;
}

}  // namespace rules
