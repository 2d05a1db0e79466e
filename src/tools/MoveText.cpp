/*
 * Writes a move as one line, with its three numbers unchanged.
 */
#include "tools/MoveText.h"

namespace torte {

std::string MoveText(const rules::Move& move) {
    return "lift plate " + std::to_string(move.plate) + " layer " + std::to_string(move.order) +
           " -> plate " + std::to_string(move.target);
}

}  // namespace torte
