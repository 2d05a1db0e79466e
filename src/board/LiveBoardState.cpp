#include "board/LiveBoardState.h"

#include <algorithm>

#include "board/Level.h"
#include "board/StackLayer.h"
#include "board/StackPosition.h"
#include "rules/StackRules.h"

namespace {

bool PlateAtRest(const StackPosition& plate, const rules::Plate& read) {
    if (!plate._isStackCompleteAvailable || plate.mergedAmount != 0) {
        return false;
    }
    if (rules::CanMerge(read) && rules::FindFirstThreeConsecutiveNumbers(read.layers).found) {
        return false;
    }
    return std::none_of(plate.GetStackLayers().begin(), plate.GetStackLayers().end(),
                        [](const engine::Ref<StackLayer>& layer) { return layer->IsSettling(); });
}

}  // namespace

std::optional<rules::BoardState> LiveBoardState(const Level& level) {
    BoardReading reading = level.ReadBoardState();
    for (std::size_t p = 0; p < level.stackPositions.size(); ++p) {
        const StackPosition* plate = level.stackPositions[p].get();
        if (plate == nullptr || !PlateAtRest(*plate, reading.state.plates[p])) {
            return std::nullopt;
        }
    }
    return std::move(reading.state);
}
