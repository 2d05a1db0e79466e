#pragma once

#include <string_view>

namespace engine {

// Throws std::invalid_argument "OWNER: WHAT must be above zero, not VALUE" for a value that is not a finite
// number above zero: the shape and layout builders refuse such sizes before they make anything.
void RequirePositive(float value, std::string_view owner, std::string_view what);

}  // namespace engine
