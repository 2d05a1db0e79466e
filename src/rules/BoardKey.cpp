/*
 * Turns a resting board into a key of 32-bit words and such a key back into a board. The
 * constructor fixes which layers share an id and which places hold merging plates, and both
 * directions lean on those tables. Encode and EncodeAfterMove fill sortKeys_ and leave sorting and
 * writing to Join. Decode looks each plate number up in plates_ and hands the bytes to
 * DecodePlate, which must read them in the order EncodePlate wrote them. Calls share the scratch
 * members, so calls on one BoardKey must not overlap.
 */
#include "rules/BoardKey.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace rules {

namespace {

enum LayerFlag : std::uint8_t {
    KIND_MASK = 0x3,
    CANDIES = 0x4,
    // Set for a layer that cannot be picked, so that a plain, pickable layer has flags 0 and takes
    // EncodePlate's one-byte form.
    BLOCKED = 0x8,
    // The layer's stack order is not its place + 1 and follows.
    OWN_ORDER = 0x10,
    // A bee number other than 0 follows.
    BEE_NUMBER = 0x20,
};

// Numbers from 0 to 63 take a short way to the same byte the general path would give. The sign
// ends up in the lowest bit: -1 becomes 1, 1 becomes 2, and 64 becomes 128, written as the two
// bytes 0x80 0x01. DecodePlate depends on a non-negative number having an even first byte.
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

    std::uint32_t Word() {
        if (key_.size() - at_ < sizeof(std::uint32_t)) {
            throw std::out_of_range("a board key ends inside a number");
        }
        std::uint32_t word = 0;
        std::memcpy(&word, key_.data() + at_, sizeof word);
        at_ += sizeof word;
        return word;
    }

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
        // Undoes the zigzag: 128 gives 64, and 1 gives 0 ^ -1, which is -1.
        return static_cast<std::int32_t>(bits >> 1) ^ -static_cast<std::int32_t>(bits & 1);
    }

  private:
    std::string_view key_;
    std::size_t at_ = 0;
};

// How many locks a kind holds closed.
std::int32_t LockRank(StackLayerType kind) {
    // Bees and Default hold none. DecodePlate turns the drop in rank into spent locks: a layer
    // that started DoubleLocked with lockAmount 2 and is now Locked gets 2 - (2 - 1) = 1.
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
    // Bee number, upgrade and stack order are left out because EncodePlate records them for each
    // layer. Lock groups need no test, as FindAlikeLayers does not bring their layers here.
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
    sortKeys_.resize(mergeEnabled_.size());
    platesInterchangeable_ = level_->levelType != LevelType::Ordered;
    if (platesInterchangeable_) {
        // Key order: the merging plates, then the others.
        const auto merging = std::count(mergeEnabled_.begin(), mergeEnabled_.end(), true);
        // mergeEnabled_ is in board order until here; plates false, true, false become true,
        // false, false, the order SortKey gives the places. Decode reads the flag by place, so the
        // number of merging plates must stay as it was at the start.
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
            // Only a group's lowest member passes the keyId_ test, so a layer is compared with at
            // most one layer a group. If 2, 5 and 7 are alike, all three get key id 2 and
            // alikeLayers_[2] holds 2, 5, 7.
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
    out.clear();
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
        // Id 5 without flags is the single byte 0x0B; id 5 blocked is 0x0A 0x08. The limit of 0x40
        // keeps the high bit clear, which DecodePlate checks along with the low bit.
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

std::uint32_t BoardKey::PlateNumber(const Plate& plate) {
    EncodePlate(plate, plateKey_);
    return plates_.Intern(plateKey_);
}

namespace {

// Key order: the merging plates first, then the others, each kind by number.
std::uint64_t SortKey(bool merges, std::uint32_t number) {
    // Bit 32 sits above any plate number: merging plate 7 sorts as 7, and a plate 3 that does not
    // merge as 4294967299, after it. Join drops the bit when it narrows to 32 bits.
    return (merges ? 0 : std::uint64_t{1} << 32) | number;
}

void PutWord(std::uint32_t word, char*& out) {
    std::memcpy(out, &word, sizeof word);
    out += sizeof word;
}

}  // namespace

void BoardKey::Join(std::int32_t matchingListsCount, std::string& key) {
    // Sorting makes boards that differ only in the places of their plates give one key. An Ordered
    // level skips it and keeps plate p at place p.
    if (platesInterchangeable_) {
        // Short, and after a move all but two plates are in order already.
        for (std::size_t i = 1; i < sortKeys_.size(); ++i) {
            const std::uint64_t moving = sortKeys_[i];
            std::size_t at = i;
            for (; at > 0 && sortKeys_[at - 1] > moving; --at) {
                sortKeys_[at] = sortKeys_[at - 1];
            }
            sortKeys_[at] = moving;
        }
    }
    key.resize(KeyLength());
    char* out = key.data();
    PutWord(static_cast<std::uint32_t>(matchingListsCount), out);
    for (const std::uint64_t plate : sortKeys_) {
        PutWord(static_cast<std::uint32_t>(plate), out);
    }
}

void BoardKey::Encode(const BoardState& state, std::string& key) {
    // sortKeys_ was sized for the starting board, and a larger board would write past its end.
    if (state.plates.size() != sortKeys_.size()) {
        throw std::invalid_argument("a board of " + std::to_string(state.plates.size()) +
                                    " plates for a level of " + std::to_string(sortKeys_.size()));
    }
    for (std::size_t p = 0; p < state.plates.size(); ++p) {
        sortKeys_[p] = SortKey(state.plates[p].mergeEnabled, PlateNumber(state.plates[p]));
    }
    Join(state.matchingListsCount, key);
}

void BoardKey::EncodeAfterMove(std::string_view before, std::int32_t matchingListsCount, std::int32_t from,
                               std::uint32_t fromNumber, std::int32_t to, std::uint32_t toNumber,
                               std::string& key) {
    KeyReader reader(before);
    reader.Word();
    // Here from and to are places in the key. The merge flag can be looked up by place because the
    // old key is already in key order; Join then moves the changed plates to their new places.
    for (std::size_t p = 0; p < sortKeys_.size(); ++p) {
        std::uint32_t number = reader.Word();
        if (p == static_cast<std::size_t>(from)) {
            number = fromNumber;
        } else if (p == static_cast<std::size_t>(to)) {
            number = toNumber;
        }
        sortKeys_[p] = SortKey(mergeEnabled_[p], number);
    }
    Join(matchingListsCount, key);
}

std::int32_t BoardKey::CountOf(std::string_view key) {
    return static_cast<std::int32_t>(KeyReader(key).Word());
}

std::uint32_t BoardKey::PlateNumberAt(std::string_view key, std::size_t place) {
    // The extra 1 steps over the count: place 2 starts at byte 12. A place past the end throws
    // std::out_of_range, from substr or from Word.
    return KeyReader(key.substr((place + 1) * sizeof(std::uint32_t))).Word();
}

void BoardKey::Decode(std::string_view key, std::int32_t currentSteps, BoardState& state) const {
    KeyReader reader(key);
    state.level = level_;
    state.currentSteps = currentSteps;
    state.matchingListsCount = static_cast<std::int32_t>(reader.Word());
    state.won = false;
    state.lost = false;
    state.plates.resize(mergeEnabled_.size());
    // The counts restart for each board but run on across its plates, so that no layer id is
    // handed out twice.
    std::fill(placed_.begin(), placed_.end(), 0);
    for (std::size_t p = 0; p < mergeEnabled_.size(); ++p) {
        DecodePlate(plates_.KeyOf(reader.Word()), p, state.plates[p]);
    }
}

void BoardKey::DecodePlate(std::string_view plateKey, std::size_t place, Plate& plate) const {
    KeyReader reader(plateKey);
    plate.mergeEnabled = mergeEnabled_[place];
    plate.mayComplete = true;
    plate.layers.resize(static_cast<std::size_t>(reader.Number()));
    for (std::size_t i = 0; i < plate.layers.size(); ++i) {
        Layer& layer = plate.layers[i];
        std::int32_t keyId = 0;
        std::uint8_t flags = 0;
        // An id written by WriteNumber starts with an even byte, so an odd byte below 0x80 can
        // only be the short form: 0x0B gives id 5 and leaves flags 0.
        if (const std::uint8_t first = reader.Peek(); (first & 0x81) == 0x01) {
            keyId = reader.Byte() >> 1;
        } else {
            keyId = reader.Number();
            flags = reader.Byte();
        }
        const auto alike = static_cast<std::size_t>(keyId);
        // With alikeLayers_[2] holding 2, 5 and 7, the first key id 2 met becomes layer 2 and the
        // next becomes layer 5. A board must hold each layer at most once, or the count would run
        // past the group.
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

}  // namespace rules
