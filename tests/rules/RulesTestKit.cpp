/*
 * Turns short layer descriptions into boards that the rules can play on, and turns boards and
 * events back into strings and ids that a test can compare. MakeBoard splits each described layer
 * in two: a LayerInfo kept by the level and a Layer kept by its plate, tied together by one id.
 * Colours goes the other way, taking order and upgrade from the plate and the colour from the
 * level through that id. Play sits between the two and reports a refused move as a test failure.
 */
#include "RulesTestKit.h"

#include <gtest/gtest.h>

namespace rules_testing {

// Like the other modifiers, this changes a copy and returns it. Calls can be chained, and a shared
// constant spec stays as it was.
LayerSpec LayerSpec::Candy() const {
    LayerSpec layout = *this;
    layout.upgrade = StackLayerUpgrade::Candies;
    return layout;
}

// Locked, DoubleLocked and Bees all write `kind`, so the last one called decides it, while the
// fields set by earlier calls remain. Candy and Key leave `kind` alone and combine with any of
// them.
LayerSpec LayerSpec::Locked(std::int32_t id) const {
    LayerSpec layout = *this;
    layout.kind = StackLayerType::Locked;
    layout.lockID_1 = id;
    return layout;
}

LayerSpec LayerSpec::DoubleLocked(std::int32_t id1, std::int32_t id2) const {
    LayerSpec layout = *this;
    layout.kind = StackLayerType::DoubleLocked;
    layout.lockID_1 = id1;
    layout.lockID_2 = id2;
    return layout;
}

LayerSpec LayerSpec::Key(std::int32_t id) const {
    LayerSpec layout = *this;
    layout.hasKey = true;
    layout.keyID = id;
    return layout;
}

LayerSpec LayerSpec::Bees(std::int32_t count) const {
    LayerSpec layout = *this;
    layout.kind = StackLayerType::Bees;
    layout.beeNumber = count;
    return layout;
}

LayerSpec Lay(ColorType color) {
    return LayerSpec{.color = color};
}

namespace {

// The count follows from the kind alone and not from the lock ids, so a layer of any other kind
// starts with 0 even if an id was set on it.
std::int32_t LockAmountOf(StackLayerType kind) {
    switch (kind) {
        case StackLayerType::Locked:
            return 1;
        case StackLayerType::DoubleLocked:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

rules::BoardState MakeBoard(const LevelSpec& layout) {
    auto level = std::make_shared<rules::LevelRules>();
    level->levelType = layout.levelType;
    level->maximumSteps = layout.maximumSteps;
    level->stackWinAmount = layout.stackWinAmount;
    std::vector<rules::Plate> plates;
    for (const PlateSpec& plateSpec : layout.plates) {
        rules::Plate plate;
        plate.mergeEnabled = plateSpec.mergeEnabled;
        // Taken before the plate's layers are added, so it is the id of the bottom one. For an
        // empty plate it is an id not yet given out, but then the lock loop below has nothing to
        // compare with it.
        const auto first = static_cast<std::int32_t>(level->layers.size());
        for (const LayerSpec& layerSpec : plateSpec.layers) {
            // The id is also the index into level->layers, counted across plates: plates of one
            // and two layers get 0, then 1 and 2. The lookup in the lock loop depends on this, so
            // each LayerInfo must be pushed in the same pass that hands out its id.
            const auto id = static_cast<std::int32_t>(level->layers.size());
            rules::LayerInfo info;
            info.id = id;
            info.color = layerSpec.color;
            info.layerID = LayerIDForColor(layerSpec.color);
            info.lockID_1 = layerSpec.lockID_1;
            info.lockID_2 = layerSpec.lockID_2;
            info.hasKey = layerSpec.hasKey;
            info.keyID = layerSpec.keyID;
            level->layers.push_back(std::move(info));
            rules::Layer layer;
            layer.id = id;
            layer.upgrade = layerSpec.upgrade;
            layer.kind = layerSpec.kind;
            layer.lockAmount = LockAmountOf(layerSpec.kind);
            layer.beeNumber = layerSpec.beeNumber;
            plate.layers.push_back(layer);
        }
        // A locked layer's group: every other layer of its plate locked the same way.
        for (const rules::Layer& layer : plate.layers) {
            if (layer.kind != StackLayerType::Locked && layer.kind != StackLayerType::DoubleLocked) {
                continue;
            }
            // This reference stays valid because nothing is added to level->layers while the lock
            // groups are built. Groups need a second pass, since a layer can be connected to ones
            // above it that the first pass has yet to create.
            rules::LayerInfo& info = level->layers[static_cast<std::size_t>(layer.id)];
            // Only the plate's bottom layer can be the main lock, and only if it is locked itself.
            info.isMainLock = layer.id == first;
            for (const rules::Layer& other : plate.layers) {
                // Layers are matched by kind and not by lock id, so a Locked and a DoubleLocked
                // layer on the same plate are not connected.
                if (other.id != layer.id && other.kind == layer.kind) {
                    info.lockConnectedLayers.push_back(other.id);
                }
            }
        }
        plates.push_back(std::move(plate));
    }
    for (const TargetSpec& targetSpec : layout.targets) {
        rules::Target target{.targetID = targetSpec.targetID, .cakeIDs = {}, .upgrades = {}};
        for (const LayerSpec& layer : targetSpec.layers) {
            // cakeIDs and upgrades are parallel lists: entry i of both describes the same layer.
            // The order of the spec is kept, top layer first, which is the reverse of how plates
            // are listed.
            target.cakeIDs.push_back(LayerIDForColor(layer.color));
            target.upgrades.push_back(layer.upgrade);
        }
        level->targets.push_back(std::move(target));
    }
    return rules::StartingBoard(std::move(level), std::move(plates));
}

std::vector<std::string> Colours(const rules::BoardState& state) {
    std::vector<std::string> plates;
    for (const rules::Plate& plate : state.plates) {
        std::string text;
        for (const rules::Layer& layer : plate.layers) {
            // The space goes in front of every layer but the first, so an empty plate gives "" and
            // no string ends in a space.
            text += text.empty() ? "" : " ";
            text += EnumName(state.Info(layer.id).color);
            text += layer.upgrade == StackLayerUpgrade::Candies ? "*" : "";
        }
        plates.push_back(text);
    }
    return plates;
}

rules::ApplyResult Play(const rules::BoardState& state, rules::Move move) {
    rules::ApplyResult result = rules::Apply(state, move);
    // EXPECT is used because GoogleTest's ASSERT macros only work in functions that return void.
    // After a refusal the test is marked as failed but runs on with the result that Apply gave.
    EXPECT_TRUE(result.Applied()) << "move " << move.plate << ":" << move.order << " -> " << move.target
                                  << " refused: " << static_cast<int>(result.refusal);
    return result;
}

std::vector<std::int32_t> IdsOn(const rules::BoardState& state, std::int32_t plate) {
    std::vector<std::int32_t> ids;
    // The plate index counts from 0 and is not checked, so it must name a plate that exists.
    for (const rules::Layer& layer : state.plates[static_cast<std::size_t>(plate)].layers) {
        ids.push_back(layer.id);
    }
    return ids;
}

namespace {

// A visitor with one overload for each kind of event and no catch-all, so a new event type has to
// be given a name here before std::visit compiles. CakeCompleted has two names, so that a sequence
// check can tell counted cakes from uncounted ones.
struct EventName {
    std::string operator()(const rules::LayersLifted&) const { return "lifted"; }
    std::string operator()(const rules::LayersDropped&) const { return "dropped"; }
    std::string operator()(const rules::PlateBlocked&) const { return "blocked"; }
    std::string operator()(const rules::PlateUnblocked&) const { return "unblocked"; }
    std::string operator()(const rules::StepUsed&) const { return "step"; }
    std::string operator()(const rules::CakeCompleted& cake) const {
        return cake.counted ? "cake" : "uncounted";
    }
    std::string operator()(const rules::KeySent&) const { return "key"; }
    std::string operator()(const rules::LockOpened&) const { return "opened"; }
    std::string operator()(const rules::BeesCounted&) const { return "bees"; }
    std::string operator()(const rules::BeesFreed&) const { return "freed"; }
    std::string operator()(const rules::Won&) const { return "won"; }
    std::string operator()(const rules::LayersMerged&) const { return "merged"; }
    std::string operator()(const rules::PlateCleared&) const { return "cleared"; }
    std::string operator()(const rules::Lost&) const { return "lost"; }
};

}  // namespace

std::string EventNames(const std::vector<rules::Event>& events) {
    std::string names;
    for (const rules::Event& event : events) {
        names += names.empty() ? "" : " ";
        names += std::visit(EventName{}, event);
    }
    return names;
}

}  // namespace rules_testing
