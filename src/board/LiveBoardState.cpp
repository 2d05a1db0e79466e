#include "board/LiveBoardState.h"

#include <algorithm>

#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"

namespace {

// Three equal layers that a level starts with wait for a landing like any others: only a merge that a
// landing has begun (its test runs before the landing layer settles) keeps the plate from rest.
bool PlateAtRest(const StackPosition& plate) {
    if (!plate._isStackCompleteAvailable || plate.mergedAmount != 0) {
        return false;
    }
    return std::none_of(
        plate.GetStackLayers().begin(), plate.GetStackLayers().end(),
        [&](const engine::Ref<StackLayer>& layer) { return layer->IsSettling() || plate.IsMerging(*layer); });
}

}  // namespace

std::optional<rules::BoardState> LiveBoardState(const Level& level) {
    BoardReading reading = level.ReadBoardState();
    for (std::size_t p = 0; p < level.stackPositions.size(); ++p) {
        const StackPosition* plate = level.stackPositions[p].get();
        if (plate == nullptr || !PlateAtRest(*plate)) {
            return std::nullopt;
        }
    }
    return std::move(reading.state);
}
