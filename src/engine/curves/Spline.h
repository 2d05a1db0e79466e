#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// A uniform Catmull-Rom curve through world-space control points. Open curves extend their end segments with
// mirrored phantom points so they start and end exactly on the first and last point; a closed curve wraps
// around and comes back to the first point. An arc-length table, rebuilt whenever the points or the closed
// flag change, lets path tweens move along it at constant speed.
//
// A spline of one point stays on that point. A spline needs at least one point: with none, every position
// is the origin, every tangent is zero and the length is 0.
class Spline final {
  public:
    Spline() = default;
    explicit Spline(std::vector<glm::vec3> points, bool closed = false);

    void SetPoints(std::vector<glm::vec3> points);
    const std::vector<glm::vec3>& points() const { return points_; }

    void SetClosed(bool closed);
    bool closed() const { return closed_; }

    // Pieces between consecutive control points: points - 1 when open, points when closed, 0 below two
    // points.
    std::size_t SegmentCount() const;

    // t in [0, 1] spread evenly over the segments (control point i sits at i / SegmentCount()), so the
    // speed varies with the spacing of the points. Outside [0, 1] it is clamped.
    glm::vec3 EvaluateSegment(float t) const;
    // Unit direction of travel at t as for EvaluateSegment; zero where the curve does not move.
    glm::vec3 Tangent(float t) const;

    // Length measured along the arc-length table.
    float Length() const;

    // Constant-speed positions. Open curves clamp to [0, Length()]; closed curves wrap around.
    glm::vec3 EvaluateAtDistance(float distance) const;
    glm::vec3 EvaluateAtPercent(float percent) const;
    glm::vec3 TangentAtPercent(float percent) const;

  private:
    struct Location {
        std::size_t segment;
        float local;
    };
    struct SegmentControls {
        glm::vec3 before;
        glm::vec3 start;
        glm::vec3 end;
        glm::vec3 after;
    };

    Location Locate(float t) const;
    SegmentControls ControlsOf(std::size_t segment) const;
    glm::vec3 ControlPoint(std::ptrdiff_t index) const;
    glm::vec3 Derivative(float t) const;
    float ParameterAtDistance(float distance) const;
    void RebuildLengthTable();

    std::vector<glm::vec3> points_;
    bool closed_ = false;
    // Distance travelled at each of SegmentCount() * SAMPLES_PER_SEGMENT + 1 evenly spaced parameters.
    std::vector<float> cumulativeLengths_;
};

}  // namespace engine
