#pragma once

#include <vector>

#include "engine/core/UiDrawTypes.h"

namespace engine {

// Turns the runs of one canvas into as few batches as keep its picture: a run may be drawn earlier, next
// to others with the same texture, view and clip, as long as it keeps its place among the runs it
// overlaps on the screen. Runs that overlap keep their order.
class UiBatcher {
  public:
    UiBatcher() = delete;

    // Appends the runs' quads (taken from `vertices`) to the list, joining the list's last batch where it
    // can.
    static void Append(const std::vector<UiDrawRun>& runs, const std::vector<UiVertex>& vertices,
                       UiDrawList& out);

    static bool SameBatch(const UiDrawRun& a, const UiDrawRun& b);
};

}  // namespace engine
