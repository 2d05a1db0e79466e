#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Signed distances to simple shapes, in the units of the point: negative inside, zero on the edge.

// A box centred on the origin with the given half size and corners rounded to `radius` (clamped to fit).
float RoundedBoxDistance(const glm::vec2& point, const glm::vec2& halfSize, float radius);

// A segment from `from` to `to` (a stroke of width w is the set where this is below w / 2).
float SegmentDistance(const glm::vec2& point, const glm::vec2& from, const glm::vec2& to);

// How much of a one-pixel square centred at a point with this signed distance (in pixels) a shape covers:
// 1 well inside, 0 well outside, a linear ramp over the pixel that the edge crosses.
float EdgeCoverage(float signedDistance);

}  // namespace engine
