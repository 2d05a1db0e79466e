/*
 * Measures how far a point lies from a shape's edge and turns that distance into pixel coverage.
 */
#include "engine/graphics/ShapeDistance.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

float RoundedBoxDistance(const glm::vec2& point, const glm::vec2& halfSize, float radius) {
    const float corner = std::clamp(radius, 0.0f, std::min(halfSize.x, halfSize.y));
    // Symmetry folds the point into one quadrant, measured from the centre of that corner's arc.
    const glm::vec2 fromCorner = glm::abs(point) - halfSize + glm::vec2(corner);
    const float outside = glm::length(glm::max(fromCorner, glm::vec2(0.0f)));
    // Below zero only when both coordinates are, where `outside` is zero.
    const float inside = std::min(std::max(fromCorner.x, fromCorner.y), 0.0f);
    return outside + inside - corner;
}

float SegmentDistance(const glm::vec2& point, const glm::vec2& from, const glm::vec2& to) {
    const glm::vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // A segment without length counts as a point, which avoids dividing by zero.
    const float t =
        lengthSquared > 0.0f ? std::clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - (from + along * t));
}

float EdgeCoverage(float signedDistance) {
    // A distance of -0.25 gives 0.75.
    return std::clamp(0.5f - signedDistance, 0.0f, 1.0f);
}

}  // namespace engine
