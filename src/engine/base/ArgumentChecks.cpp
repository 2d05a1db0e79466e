/*
 * Refuses sizes that are not finite and above zero. The finite test is needed because NaN and
 * positive infinity both pass the comparison with zero.
 */
#include "engine/base/ArgumentChecks.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

void RequirePositive(float value, std::string_view owner, std::string_view what) {
    if (!std::isfinite(value) || value <= 0.0f) {
        throw std::invalid_argument(std::string(owner) + ": " + std::string(what) +
                                    " must be above zero, not " + std::to_string(value));
    }
}

}  // namespace engine
