#pragma once

#include "engine/core/TweenRecord.h"

namespace engine {

// Reads the value a tween starts from (and, for relative tweens, makes its end value absolute).
void CaptureStart(TweenRecord& tween);

// Writes the tween's value at this point to its target. The very start and end points write the exact start
// and end values.
void ApplyPoint(TweenRecord& tween, const TweenPoint& point);

}  // namespace engine
