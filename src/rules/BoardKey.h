#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/RulesTypes.h"

// A board at rest written as a short string of bytes, equal for two boards exactly when play can tell them
// apart from here on, whatever steps they have used: the solver's key for the boards it has seen. Layers that
// the level made alike (same colour, locks, key and bees, and in no lock group) are written alike, so two
// boards that only swap such layers are one board.
namespace rules {

// A board's plates, each written on its own, and the order its key puts them in.
struct PlateKeys {
    // In plate order.
    std::vector<std::string> keys;
    // The plates in key order.
    std::vector<std::size_t> order;
};

class BoardKey {
  public:
    // Keys for boards of the level `start` belongs to, from the board play starts from. Plates that differ
    // only in their place are one board, except in Ordered levels, where the place of a plate decides which
    // of two cakes finished together counts.
    explicit BoardKey(const BoardState& start);

    // Writes the board's key into `key` (cleared first).
    void Encode(const BoardState& state, std::string& key) const;
    // The key of each plate and their order in the board's key: what Encode joins.
    void EncodePlates(const BoardState& state, PlateKeys& plates) const;
    // The key of a board one move on from a board whose plates are `before`, when the move changed nothing
    // but plates `from` and `to` and the count of cakes: only those two are written again.
    void EncodeAfterMove(const BoardState& state, const PlateKeys& before, std::int32_t from, std::int32_t to,
                         std::string& key) const;
    // The board a key was written from, with its plates in key order, `currentSteps` steps used and nothing
    // in the middle of finishing; alike layers get their ids in key order. Reuses the state's storage.
    void Decode(std::string_view key, std::int32_t currentSteps, BoardState& state) const;

    bool PlatesInterchangeable() const { return platesInterchangeable_; }

  private:
    void EncodePlate(const Plate& plate, std::string& out) const;
    // The count of cakes and the plate keys, in key order.
    static void Join(const BoardState& state, const PlateKeys& plates, std::string& key);
    // Groups the layers on the starting board that can stand in for each other under the lowest id among
    // them.
    void FindAlikeLayers(const std::vector<bool>& onBoard);

    std::shared_ptr<const LevelRules> level_;
    // Each layer as the level starts it, by id: what a key leaves out is read from here.
    std::vector<Layer> startingLayers_;
    // mergeEnabled of each plate, in plate order.
    std::vector<bool> mergeEnabled_;
    bool platesInterchangeable_ = false;
    // By id: the id a key writes for the layer, the lowest of the layers alike with it.
    std::vector<std::int32_t> keyId_;
    // By key id: the ids of the layers it stands for, lowest first.
    std::vector<std::vector<std::int32_t>> alikeLayers_;
    // Scratch of Encode, and of EncodeAfterMove for the two plates a move changed.
    mutable PlateKeys plates_;
    mutable std::array<std::string, 2> movedKeys_;
    // Scratch of Decode: how many of each key id's layers have been placed.
    mutable std::vector<std::size_t> placed_;
};

}  // namespace rules
