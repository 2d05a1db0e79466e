#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

#include "rules/RulesTypes.h"
#include "rules/Solver.h"

// One search for a hint, on a thread of its own so that no frame waits for it: the fewest moves that win
// from a board, within a budget of boards. It can be told to give up, and gives up when it goes away.
class HintSearch final {
  public:
    // Starts searching from `board` at once.
    HintSearch(rules::BoardState board, std::uint64_t maxStates);
    ~HintSearch();
    HintSearch(const HintSearch&) = delete;
    HintSearch& operator=(const HintSearch&) = delete;

    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // Asks the search to stop undecided; it does soon after.
    void GiveUp() { stop_.store(true, std::memory_order_relaxed); }
    // Waits for the search to end and returns what it found. Called once.
    const rules::SolveResult& Result();

  private:
    rules::BoardState board_;
    rules::SolveResult result_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_;
};
