/*
 * Evaluates the curve by parameter and by distance travelled. A parameter goes through Locate and
 * ControlsOf to four control points and a cubic; a distance is first turned into a parameter by
 * ParameterAtDistance, which searches the length table. RebuildLengthTable fills that table by
 * sampling EvaluateSegment, so the points and the closed flag must be in place before it runs. Any
 * new code that changes either must rebuild too, or distances would still describe the old curve.
 */
#include "engine/curves/Spline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// The length is a sum of straight chords between samples, so more samples bring it closer to the
// true curve at the cost of a larger table.
constexpr std::size_t SAMPLES_PER_SEGMENT = 32;
// Below this speed a tangent has no usable direction.
constexpr float MIN_TANGENT_LENGTH = 1e-6f;

// Clamps to [0, 1], with NaN treated as 0 so it can never reach an index computation.
float ClampUnit(float t) {
    return t > 0.0f ? std::min(t, 1.0f) : 0.0f;
}

glm::vec3 UnitOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > MIN_TANGENT_LENGTH ? v / length : glm::vec3(0.0f);
}

}  // namespace

Spline::Spline(std::vector<glm::vec3> points, bool closed) : points_(std::move(points)), closed_(closed) {
    RebuildLengthTable();
}

void Spline::SetPoints(std::vector<glm::vec3> points) {
    points_ = std::move(points);
    RebuildLengthTable();
}

void Spline::SetClosed(bool closed) {
    closed_ = closed;
    RebuildLengthTable();
}

std::size_t Spline::SegmentCount() const {
    if (points_.size() < 2) {
        return 0;
    }
    return closed_ ? points_.size() : points_.size() - 1;
}

glm::vec3 Spline::EvaluateSegment(float t) const {
    // Locate subtracts one from the segment count, so a spline without segments must return before
    // it.
    if (SegmentCount() == 0) {
        return points_.empty() ? glm::vec3(0.0f) : points_.front();
    }
    const Location at = Locate(t);
    const SegmentControls c = ControlsOf(at.segment);
    const float u = at.local;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // At u = 0 the sum leaves only 2 * start and at u = 1 only 2 * end, so after halving,
    // neighbouring segments meet on their shared control point.
    return 0.5f * (2.0f * c.start + (c.end - c.before) * u +
                   (2.0f * c.before - 5.0f * c.start + 4.0f * c.end - c.after) * u2 +
                   (3.0f * c.start - c.before - 3.0f * c.end + c.after) * u3);
}

glm::vec3 Spline::Tangent(float t) const {
    return UnitOrZero(Derivative(t));
}

float Spline::Length() const {
    return cumulativeLengths_.empty() ? 0.0f : cumulativeLengths_.back();
}

glm::vec3 Spline::EvaluateAtDistance(float distance) const {
    return EvaluateSegment(ParameterAtDistance(distance));
}

glm::vec3 Spline::EvaluateAtPercent(float percent) const {
    // The percent is a fraction: 0.5 is halfway. On a closed curve 1.25 lands where 0.25 does; on
    // an open one it stops at the end.
    return EvaluateAtDistance(percent * Length());
}

glm::vec3 Spline::TangentAtPercent(float percent) const {
    return Tangent(ParameterAtDistance(percent * Length()));
}

Spline::Location Spline::Locate(float t) const {
    const std::size_t segments = SegmentCount();
    const float scaled = ClampUnit(t) * static_cast<float>(segments);
    // With 4 segments, t = 0.625 scales to 2.5: segment 2, local 0.5. At t = 1 the scaled value is
    // 4, and the minimum turns it into the end of segment 3 instead of a segment that does not
    // exist.
    const std::size_t segment = std::min(static_cast<std::size_t>(scaled), segments - 1);
    return {segment, scaled - static_cast<float>(segment)};
}

Spline::SegmentControls Spline::ControlsOf(std::size_t segment) const {
    // Signed, because the point before segment 0 has index -1.
    const auto start = static_cast<std::ptrdiff_t>(segment);
    return {ControlPoint(start - 1), ControlPoint(start), ControlPoint(start + 1), ControlPoint(start + 2)};
}

glm::vec3 Spline::ControlPoint(std::ptrdiff_t index) const {
    const auto count = static_cast<std::ptrdiff_t>(points_.size());
    if (closed_) {
        // The remainder of a negative number is not positive in C++, hence the added count: with 4
        // points, -1 becomes 3 and 4 becomes 0.
        return points_[static_cast<std::size_t>((index % count + count) % count)];
    }
    if (index < 0) {
        // Reflects the second point through the first: 0 and 3 on an axis give -3. This reads two
        // points, which the segment checks in the callers guarantee.
        return 2.0f * points_[0] - points_[1];
    }
    if (index >= count) {
        return 2.0f * points_[static_cast<std::size_t>(count - 1)] -
               points_[static_cast<std::size_t>(count - 2)];
    }
    return points_[static_cast<std::size_t>(index)];
}

// The derivative is per unit of the local parameter, not of t. Tangent uses only its direction, so
// the missing factor does not matter there; a caller that wants speed would have to multiply by
// the segment count.
glm::vec3 Spline::Derivative(float t) const {
    if (SegmentCount() == 0) {
        return glm::vec3(0.0f);
    }
    const Location at = Locate(t);
    const SegmentControls c = ControlsOf(at.segment);
    const float u = at.local;
    return 0.5f *
           ((c.end - c.before) + (2.0f * c.before - 5.0f * c.start + 4.0f * c.end - c.after) * (2.0f * u) +
            (3.0f * c.start - c.before - 3.0f * c.end + c.after) * (3.0f * u * u));
}

float Spline::ParameterAtDistance(float distance) const {
    const float length = Length();
    // A NaN or infinite distance reads as the start rather than poisoning the position.
    if (!(length > 0.0f) || !std::isfinite(distance)) {
        return 0.0f;
    }
    if (closed_) {
        // fmod keeps the sign of the distance: on a length of 10, -3 stays -3 and then becomes 7.
        distance = std::fmod(distance, length);
        if (distance < 0.0f) {
            distance += length;
        }
    } else {
        distance = std::clamp(distance, 0.0f, length);
    }
    // The last sample at or before the distance, then linear interpolation up to the next one.
    const auto next =
        std::upper_bound(cumulativeLengths_.begin() + 1, cumulativeLengths_.end() - 1, distance);
    // The search leaves out the first and last entries, so sample + 1 is a valid index even at the
    // full length, which falls in the last interval with fraction 1.
    const auto sample = static_cast<std::size_t>(next - cumulativeLengths_.begin()) - 1;
    const float from = cumulativeLengths_[sample];
    const float span = cumulativeLengths_[sample + 1] - from;
    // The span is 0 at the full length when the curve stands still over its last samples; the
    // check avoids dividing zero by zero.
    const float fraction = span > 0.0f ? (distance - from) / span : 0.0f;
    const auto intervals = static_cast<float>(cumulativeLengths_.size() - 1);
    // Two segments make 64 intervals, so sample 16 with fraction 0.5 gives 16.5 / 64, about 0.258.
    return (static_cast<float>(sample) + fraction) / intervals;
}

void Spline::RebuildLengthTable() {
    cumulativeLengths_.clear();
    const std::size_t samples = SegmentCount() * SAMPLES_PER_SEGMENT;
    if (samples == 0) {
        return;
    }
    cumulativeLengths_.reserve(samples + 1);
    cumulativeLengths_.push_back(0.0f);
    // Summed in double so that many short steps do not pile up float rounding. The entries never
    // decrease for finite points, which the binary search relies on.
    double travelled = 0.0;
    glm::vec3 previous = EvaluateSegment(0.0f);
    for (std::size_t i = 1; i <= samples; ++i) {
        const glm::vec3 current = EvaluateSegment(static_cast<float>(i) / static_cast<float>(samples));
        travelled += glm::length(current - previous);
        cumulativeLengths_.push_back(static_cast<float>(travelled));
        previous = current;
    }
}

}  // namespace engine
