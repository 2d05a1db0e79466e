/*
 * Solves the board on a worker thread that stores the result before it sets finished_. Both
 * Result() and the destructor join that thread, the destructor after asking it to stop.
 */
#include "flow/HintSearch.h"

#include <utility>

HintSearch::HintSearch(rules::BoardState board, std::uint64_t maxStates) : board_(std::move(board)) {
    thread_ = std::thread([this, maxStates] {
        result_ = rules::Solve(board_, {.maxStates = maxStates, .stop = &stop_});
        // Release pairs with the acquire in Finished(), so a caller that sees true also sees the
        // stored result.
        finished_.store(true, std::memory_order_release);
    });
}

HintSearch::~HintSearch() {
    GiveUp();
    if (thread_.joinable()) {
        thread_.join();
    }
}

const rules::SolveResult& HintSearch::Result() {
    if (thread_.joinable()) {
        thread_.join();
    }
    return result_;
}
