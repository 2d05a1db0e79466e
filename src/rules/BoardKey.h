#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/PlateDictionary.h"
#include "rules/RulesTypes.h"

// A board at rest written as a short string of bytes, equal for two boards exactly when play can tell them
// apart from here on, whatever steps they have used: the solver's key for the boards it has seen. Layers that
// the level made alike (same colour, locks, key and bees, and in no lock group) are written alike, so two
// boards that only swap such layers are one board.
//
// Each plate is written on its own and numbered by a dictionary of the plates met so far; a board's key is
// the count of cakes and its plates' numbers, all of one level's keys the same length. Keys are only
// comparable between boards written by the same BoardKey.
namespace rules {

class BoardKey {
  public:
    // Keys for boards of the level `start` belongs to, from the board play starts from. Plates that differ
    // only in their place are one board, except in Ordered levels, where the place of a plate decides which
    // of two cakes finished together counts.
    explicit BoardKey(const BoardState& start);

    // The length of every key.
    std::size_t KeyLength() const { return sizeof(std::uint32_t) * (mergeEnabled_.size() + 1); }

    // Writes the board's key into `key` (cleared first).
    void Encode(const BoardState& state, std::string& key);
    // The number plates like this one are written by: the same for plates play cannot tell apart.
    std::uint32_t PlateNumber(const Plate& plate);
    // The key of a board one move on from the board Decode read from `before`, when the move changed nothing
    // but the count of cakes and plates `from` and `to`, which now have the numbers given.
    void EncodeAfterMove(std::string_view before, std::int32_t matchingListsCount, std::int32_t from,
                         std::uint32_t fromNumber, std::int32_t to, std::uint32_t toNumber, std::string& key);
    // The count of cakes a key was written with, and the number of the plate Decode puts at `place`.
    static std::int32_t CountOf(std::string_view key);
    static std::uint32_t PlateNumberAt(std::string_view key, std::size_t place);
    // The board a key was written from, with its plates in key order, `currentSteps` steps used and nothing
    // in the middle of finishing; alike layers get their ids in key order. Reuses the state's storage.
    void Decode(std::string_view key, std::int32_t currentSteps, BoardState& state) const;

    bool PlatesInterchangeable() const { return platesInterchangeable_; }

  private:
    void EncodePlate(const Plate& plate, std::string& out) const;
    // Writes the count and the plates of sortKeys_ into the key, in key order.
    void Join(std::int32_t matchingListsCount, std::string& key);
    void DecodePlate(std::string_view plateKey, std::size_t place, Plate& plate) const;
    // Groups the layers on the starting board that can stand in for each other under the lowest id among
    // them.
    void FindAlikeLayers(const std::vector<bool>& onBoard);

    std::shared_ptr<const LevelRules> level_;
    // Each layer as the level starts it, by id: what a key leaves out is read from here.
    std::vector<Layer> startingLayers_;
    // mergeEnabled of each plate, in key order.
    std::vector<bool> mergeEnabled_;
    bool platesInterchangeable_ = false;
    // By id: the id a key writes for the layer, the lowest of the layers alike with it.
    std::vector<std::int32_t> keyId_;
    // By key id: the ids of the layers it stands for, lowest first.
    std::vector<std::vector<std::int32_t>> alikeLayers_;
    PlateDictionary plates_;
    // Scratch of the encoders: one plate's key, and the plates of a board in the order they are put in a key.
    std::string plateKey_;
    std::vector<std::uint64_t> sortKeys_;
    // Scratch of Decode: how many of each key id's layers have been placed.
    mutable std::vector<std::size_t> placed_;
};

}  // namespace rules
