#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "rules/RulesTypes.h"

// A board at rest written as a short string of bytes, equal for two boards exactly when play can tell them
// apart from here on, whatever steps they have used: the solver's key for the boards it has seen.
namespace rules {

class BoardKey {
  public:
    // Keys for boards of the level `start` belongs to, from the board play starts from. Plates that differ
    // only in their place are one board, except in Ordered levels, where the place of a plate decides which
    // of two cakes finished together counts.
    explicit BoardKey(const BoardState& start);

    // Writes the board's key into `key` (cleared first).
    void Encode(const BoardState& state, std::string& key) const;
    // The board a key was written from, with its plates in key order, `currentSteps` steps used and nothing
    // in the middle of finishing; reuses the state's storage.
    void Decode(std::string_view key, std::int32_t currentSteps, BoardState& state) const;

    bool PlatesInterchangeable() const { return platesInterchangeable_; }

  private:
    void EncodePlate(const Plate& plate, std::string& out) const;

    std::shared_ptr<const LevelRules> level_;
    // Each layer as the level starts it, by id: what a key leaves out is read from here.
    std::vector<Layer> startingLayers_;
    // mergeEnabled of each plate, in plate order.
    std::vector<bool> mergeEnabled_;
    bool platesInterchangeable_ = false;
    // Scratch of Encode: (merge class, bottom layer id, plate) of each plate.
    mutable std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> plateOrder_;
};

}  // namespace rules
