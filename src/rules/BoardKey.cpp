#include "rules/BoardKey.h"

#include <algorithm>
#include <climits>

namespace rules {

namespace {

enum LayerFlag : std::uint8_t {
    KIND_MASK = 0x3,
    CANDIES = 0x4,
    BLOCKED = 0x8,
    // The layer's stack order is not its place + 1 and follows.
    OWN_ORDER = 0x10,
    // A bee number other than 0 follows.
    BEE_NUMBER = 0x20,
};

void WriteNumber(std::int32_t value, std::string& out) {
    if (value >= 0 && value < 0x40) {
        out.push_back(static_cast<char>(value << 1));
        return;
    }
    // Zigzag, then seven bits a byte.
    auto bits = (static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31);
    while (bits >= 0x80) {
        out.push_back(static_cast<char>((bits & 0x7f) | 0x80));
        bits >>= 7;
    }
    out.push_back(static_cast<char>(bits));
}

class KeyReader {
  public:
    explicit KeyReader(std::string_view key) : key_(key) {}

    std::uint8_t Byte() { return static_cast<std::uint8_t>(key_.at(at_++)); }
    std::uint8_t Peek() const { return static_cast<std::uint8_t>(key_.at(at_)); }

    std::int32_t Number() {
        std::uint32_t bits = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t byte = Byte();
            bits |= static_cast<std::uint32_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) {
                break;
            }
        }
        return static_cast<std::int32_t>(bits >> 1) ^ -static_cast<std::int32_t>(bits & 1);
    }

  private:
    std::string_view key_;
    std::size_t at_ = 0;
};

// How many locks a kind holds closed.
std::int32_t LockRank(StackLayerType kind) {
    switch (kind) {
        case StackLayerType::DoubleLocked:
            return 2;
        case StackLayerType::Locked:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

BoardKey::BoardKey(const BoardState& start) : level_(start.level) {
    startingLayers_.resize(level_->layers.size());
    for (const Plate& plate : start.plates) {
        mergeEnabled_.push_back(plate.mergeEnabled);
        for (const Layer& layer : plate.layers) {
            startingLayers_[static_cast<std::size_t>(layer.id)] = layer;
        }
    }
    platesInterchangeable_ = level_->levelType != LevelType::Ordered;
    if (platesInterchangeable_) {
        // Key order: the merging plates, then the others.
        const auto merging = std::count(mergeEnabled_.begin(), mergeEnabled_.end(), true);
        std::fill(mergeEnabled_.begin(), mergeEnabled_.end(), false);
        std::fill(mergeEnabled_.begin(), mergeEnabled_.begin() + merging, true);
    }
}

void BoardKey::EncodePlate(const Plate& plate, std::string& out) const {
    WriteNumber(static_cast<std::int32_t>(plate.layers.size()), out);
    for (std::size_t i = 0; i < plate.layers.size(); ++i) {
        const Layer& layer = plate.layers[i];
        const bool ownOrder = layer.stackOrder != static_cast<std::int32_t>(i) + 1;
        auto flags = static_cast<std::uint8_t>(static_cast<std::uint8_t>(layer.kind) & KIND_MASK);
        flags |= layer.upgrade == StackLayerUpgrade::Candies ? CANDIES : 0;
        flags |= layer.canBePicked ? 0 : BLOCKED;
        flags |= ownOrder ? OWN_ORDER : 0;
        flags |= layer.beeNumber != 0 ? BEE_NUMBER : 0;
        if (layer.id >= 0 && layer.id < 0x40 && flags == 0) {
            // The common layer in one byte: its id, with the low bit saying that no flags follow.
            out.push_back(static_cast<char>((layer.id << 1) | 1));
            continue;
        }
        WriteNumber(layer.id, out);
        out.push_back(static_cast<char>(flags));
        if (ownOrder) {
            WriteNumber(layer.stackOrder, out);
        }
        if (layer.beeNumber != 0) {
            WriteNumber(layer.beeNumber, out);
        }
    }
}

void BoardKey::Encode(const BoardState& state, std::string& key) const {
    key.clear();
    WriteNumber(state.matchingListsCount, key);
    if (!platesInterchangeable_) {
        for (const Plate& plate : state.plates) {
            EncodePlate(plate, key);
        }
        return;
    }
    // A layer stands on one plate only, so the bottom layer's id tells plates apart: the merging plates by
    // it, then the others, the empty ones last in each.
    plateOrder_.resize(state.plates.size());
    for (std::size_t p = 0; p < state.plates.size(); ++p) {
        const Plate& plate = state.plates[p];
        const std::int32_t bottom = plate.layers.empty() ? INT32_MAX : plate.layers.front().id;
        plateOrder_[p] = {plate.mergeEnabled ? 0 : 1, bottom, static_cast<std::int32_t>(p)};
    }
    std::sort(plateOrder_.begin(), plateOrder_.end());
    for (const auto& [mergeClass, bottom, plate] : plateOrder_) {
        EncodePlate(state.plates[static_cast<std::size_t>(plate)], key);
    }
}

void BoardKey::Decode(std::string_view key, std::int32_t currentSteps, BoardState& state) const {
    KeyReader reader(key);
    state.level = level_;
    state.currentSteps = currentSteps;
    state.matchingListsCount = reader.Number();
    state.won = false;
    state.lost = false;
    state.plates.resize(mergeEnabled_.size());
    for (std::size_t p = 0; p < mergeEnabled_.size(); ++p) {
        Plate& plate = state.plates[p];
        plate.mergeEnabled = mergeEnabled_[p];
        plate.mayComplete = true;
        plate.layers.resize(static_cast<std::size_t>(reader.Number()));
        for (std::size_t i = 0; i < plate.layers.size(); ++i) {
            Layer& layer = plate.layers[i];
            std::int32_t id = 0;
            std::uint8_t flags = 0;
            if (const std::uint8_t first = reader.Peek(); (first & 0x81) == 0x01) {
                id = reader.Byte() >> 1;
            } else {
                id = reader.Number();
                flags = reader.Byte();
            }
            const Layer& starting = startingLayers_[static_cast<std::size_t>(id)];
            layer.id = id;
            layer.layerID = starting.layerID;
            layer.kind = static_cast<StackLayerType>(flags & KIND_MASK);
            layer.upgrade = (flags & CANDIES) != 0 ? StackLayerUpgrade::Candies : StackLayerUpgrade::Default;
            layer.canBePicked = (flags & BLOCKED) == 0;
            layer.finished = false;
            layer.stackOrder = (flags & OWN_ORDER) != 0 ? reader.Number() : static_cast<std::int32_t>(i) + 1;
            layer.beeNumber = (flags & BEE_NUMBER) != 0 ? reader.Number() : 0;
            // Every opening took one lock off the amount the layer started with.
            layer.lockAmount = starting.lockAmount - (LockRank(starting.kind) - LockRank(layer.kind));
        }
    }
}

}  // namespace rules
