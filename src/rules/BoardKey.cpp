#include "rules/BoardKey.h"

#include <algorithm>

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

// Whether two layers can change places on any board without play telling them apart: all the level says
// about them but their ids, and what the key leaves to the starting board, are equal.
bool Alike(const LayerInfo& a, const Layer& startA, const LayerInfo& b, const Layer& startB) {
    return a.layerID == b.layerID && a.lockType == b.lockType && a.lockTypeSecondary == b.lockTypeSecondary &&
           a.lockColor1 == b.lockColor1 && a.lockColor2 == b.lockColor2 && a.lockID_1 == b.lockID_1 &&
           a.lockID_2 == b.lockID_2 && a.isMainLock == b.isMainLock && a.hasKey == b.hasKey &&
           a.keyID == b.keyID && a.keyColor == b.keyColor && a.showBeeNumber == b.showBeeNumber &&
           startA.kind == startB.kind && startA.lockAmount == startB.lockAmount;
}

}  // namespace

BoardKey::BoardKey(const BoardState& start) : level_(start.level) {
    startingLayers_.resize(level_->layers.size());
    std::vector<bool> onBoard(level_->layers.size(), false);
    for (const Plate& plate : start.plates) {
        mergeEnabled_.push_back(plate.mergeEnabled);
        for (const Layer& layer : plate.layers) {
            startingLayers_[static_cast<std::size_t>(layer.id)] = layer;
            onBoard[static_cast<std::size_t>(layer.id)] = true;
        }
    }
    FindAlikeLayers(onBoard);
    platesInterchangeable_ = level_->levelType != LevelType::Ordered;
    if (platesInterchangeable_) {
        // Key order: the merging plates, then the others.
        const auto merging = std::count(mergeEnabled_.begin(), mergeEnabled_.end(), true);
        std::fill(mergeEnabled_.begin(), mergeEnabled_.end(), false);
        std::fill(mergeEnabled_.begin(), mergeEnabled_.begin() + merging, true);
    }
}

void BoardKey::FindAlikeLayers(const std::vector<bool>& onBoard) {
    const std::size_t count = level_->layers.size();
    // A lift names the members of a lock group by id, so they and their groups keep their own; a layer that
    // has left the board (merged away, or in a finished cake) never comes back and stands for nobody.
    std::vector<bool> keepsOwnId(count, false);
    for (std::size_t id = 0; id < count; ++id) {
        keepsOwnId[id] = !onBoard[id];
    }
    for (const LayerInfo& info : level_->layers) {
        for (const std::int32_t member : info.lockConnectedLayers) {
            keepsOwnId[static_cast<std::size_t>(info.id)] = true;
            if (member >= 0 && static_cast<std::size_t>(member) < count) {
                keepsOwnId[static_cast<std::size_t>(member)] = true;
            }
        }
    }
    keyId_.resize(count);
    alikeLayers_.assign(count, {});
    for (std::size_t id = 0; id < count; ++id) {
        keyId_[id] = static_cast<std::int32_t>(id);
        if (!keepsOwnId[id]) {
            for (std::size_t lower = 0; lower < id; ++lower) {
                if (!keepsOwnId[lower] && keyId_[lower] == static_cast<std::int32_t>(lower) &&
                    Alike(level_->layers[id], startingLayers_[id], level_->layers[lower],
                          startingLayers_[lower])) {
                    keyId_[id] = static_cast<std::int32_t>(lower);
                    break;
                }
            }
        }
        alikeLayers_[static_cast<std::size_t>(keyId_[id])].push_back(static_cast<std::int32_t>(id));
    }
    placed_.assign(count, 0);
}

void BoardKey::EncodePlate(const Plate& plate, std::string& out) const {
    WriteNumber(static_cast<std::int32_t>(plate.layers.size()), out);
    for (std::size_t i = 0; i < plate.layers.size(); ++i) {
        const Layer& layer = plate.layers[i];
        const std::int32_t id = keyId_[static_cast<std::size_t>(layer.id)];
        const bool ownOrder = layer.stackOrder != static_cast<std::int32_t>(i) + 1;
        auto flags = static_cast<std::uint8_t>(static_cast<std::uint8_t>(layer.kind) & KIND_MASK);
        flags |= layer.upgrade == StackLayerUpgrade::Candies ? CANDIES : 0;
        flags |= layer.canBePicked ? 0 : BLOCKED;
        flags |= ownOrder ? OWN_ORDER : 0;
        flags |= layer.beeNumber != 0 ? BEE_NUMBER : 0;
        if (id < 0x40 && flags == 0) {
            // The common layer in one byte: its id, with the low bit saying that no flags follow.
            out.push_back(static_cast<char>((id << 1) | 1));
            continue;
        }
        WriteNumber(id, out);
        out.push_back(static_cast<char>(flags));
        if (ownOrder) {
            WriteNumber(layer.stackOrder, out);
        }
        if (layer.beeNumber != 0) {
            WriteNumber(layer.beeNumber, out);
        }
    }
}

namespace {

// Key order: the merging plates first, then the others, each kind in the order of their own keys.
bool BeforeInKey(bool mergesA, const std::string& keyA, bool mergesB, const std::string& keyB) {
    return mergesA != mergesB ? mergesA : keyA < keyB;
}

}  // namespace

void BoardKey::EncodePlates(const BoardState& state, PlateKeys& plates) const {
    plates.keys.resize(state.plates.size());
    plates.order.resize(state.plates.size());
    for (std::size_t p = 0; p < state.plates.size(); ++p) {
        plates.keys[p].clear();
        EncodePlate(state.plates[p], plates.keys[p]);
        plates.order[p] = p;
    }
    if (platesInterchangeable_) {
        std::sort(plates.order.begin(), plates.order.end(), [&](std::size_t a, std::size_t b) {
            return BeforeInKey(state.plates[a].mergeEnabled, plates.keys[a], state.plates[b].mergeEnabled,
                               plates.keys[b]);
        });
    }
}

void BoardKey::Encode(const BoardState& state, std::string& key) const {
    EncodePlates(state, plates_);
    Join(state, plates_, key);
}

void BoardKey::Join(const BoardState& state, const PlateKeys& plates, std::string& key) {
    key.clear();
    WriteNumber(state.matchingListsCount, key);
    for (const std::size_t plate : plates.order) {
        key.append(plates.keys[plate]);
    }
}

void BoardKey::EncodeAfterMove(const BoardState& state, const PlateKeys& before, std::int32_t from,
                               std::int32_t to, std::string& key) const {
    const std::array<std::size_t, 2> changed{static_cast<std::size_t>(from), static_cast<std::size_t>(to)};
    for (std::size_t i = 0; i < changed.size(); ++i) {
        movedKeys_[i].clear();
        EncodePlate(state.plates[changed[i]], movedKeys_[i]);
    }
    key.clear();
    WriteNumber(state.matchingListsCount, key);
    const auto keyOf = [&](std::size_t plate) -> const std::string& {
        return plate == changed[0] ? movedKeys_[0] : plate == changed[1] ? movedKeys_[1] : before.keys[plate];
    };
    if (!platesInterchangeable_) {
        for (std::size_t p = 0; p < before.keys.size(); ++p) {
            key.append(keyOf(p));
        }
        return;
    }
    // The other plates keep their order; the two new keys go in where they belong.
    const auto earlier = [&](std::size_t a, std::size_t b) {
        return BeforeInKey(state.plates[a].mergeEnabled, keyOf(a), state.plates[b].mergeEnabled, keyOf(b));
    };
    std::array<std::size_t, 2> moved = changed;
    if (earlier(moved[1], moved[0])) {
        std::swap(moved[0], moved[1]);
    }
    std::size_t next = 0;
    for (const std::size_t plate : before.order) {
        if (plate == moved[0] || plate == moved[1]) {
            continue;
        }
        for (; next < moved.size() && earlier(moved[next], plate); ++next) {
            key.append(keyOf(moved[next]));
        }
        key.append(before.keys[plate]);
    }
    for (; next < moved.size(); ++next) {
        key.append(keyOf(moved[next]));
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
    std::fill(placed_.begin(), placed_.end(), 0);
    for (std::size_t p = 0; p < mergeEnabled_.size(); ++p) {
        Plate& plate = state.plates[p];
        plate.mergeEnabled = mergeEnabled_[p];
        plate.mayComplete = true;
        plate.layers.resize(static_cast<std::size_t>(reader.Number()));
        for (std::size_t i = 0; i < plate.layers.size(); ++i) {
            Layer& layer = plate.layers[i];
            std::int32_t keyId = 0;
            std::uint8_t flags = 0;
            if (const std::uint8_t first = reader.Peek(); (first & 0x81) == 0x01) {
                keyId = reader.Byte() >> 1;
            } else {
                keyId = reader.Number();
                flags = reader.Byte();
            }
            const auto alike = static_cast<std::size_t>(keyId);
            const std::int32_t id = alikeLayers_[alike][placed_[alike]++];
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
