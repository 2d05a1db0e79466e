#pragma once

#include <optional>
#include <string_view>

#include "engine/curves/EaseTypes.h"

namespace engine {

// Eased progress for linear progress t. t is clamped to [0, 1] (NaN counts as 0), so every ease starts at
// exactly 0 and ends at exactly 1; Back and Elastic leave [0, 1] in between.
double EvaluateEase(Ease ease, double t);

// The ease's name as data files write it, e.g. "OutQuad".
std::string_view EaseName(Ease ease);

// The ease with exactly this name (case-sensitive), or nothing for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
