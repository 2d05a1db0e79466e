/*
 * Triangulate rejects outlines with too few points or with edges that meet, then hands the rest to
 * EarClipper, which keeps a ring of indices into the outline and shrinks it by one point per step
 * until three remain. A step drops a point on a straight stretch or cuts off a convex corner as a
 * triangle. Convexity is read from the sign of a cross product, so the outline must run
 * counter-clockwise, which SignedArea lets a caller test beforehand.
 */
#include "engine/mesh/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace engine {
namespace {

float Cross(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Twice the signed area of the triangle.
float Turn(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    // Positive for a left turn at b: (0,0), (1,0), (1,1) gives 1, and the reverse order gives -1.
    return Cross(b - a, c - b);
}

// Inside or on the edge of the counter-clockwise triangle abc.
bool Touches(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec2& p) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Whether segments ab and cd share a point (touching counts).
bool SegmentsMeet(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec2& d) {
    const auto side = [](const glm::vec2& p, const glm::vec2& q, const glm::vec2& r) {
        const float turn = Cross(q - p, r - p);
        return (turn > 0.0f) - (turn < 0.0f);
    };
    const auto within = [](const glm::vec2& p, const glm::vec2& q, const glm::vec2& r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    const int abc = side(a, b, c);
    const int abd = side(a, b, d);
    const int cda = side(c, d, a);
    const int cdb = side(c, d, b);
    // Each segment's ends lie on different sides of the other's line. For (0,0)-(2,2) and
    // (0,2)-(2,0) the sides are 1, -1 and -1, 1, so they meet.
    if (abc != abd && cda != cdb) {
        return true;
    }
    // Settles segments on one line, where the four sides are 0: (0,0)-(2,0) meets (1,0)-(3,0)
    // because x = 1 falls within the first, but not (3,0)-(4,0).
    return (abc == 0 && within(a, b, c)) || (abd == 0 && within(a, b, d)) || (cda == 0 && within(c, d, a)) ||
           (cdb == 0 && within(c, d, b));
}

bool CrossesItself(const std::vector<glm::vec2>& outline) {
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Edges next to each other share a corner; every other pair must stay apart.
        for (std::size_t j = i + 2; j < count; ++j) {
            // The last edge ends at point 0, where the first begins, so this pair is adjacent too.
            if (i == 0 && j == count - 1) {
                continue;
            }
            if (SegmentsMeet(outline[i], outline[(i + 1) % count], outline[j], outline[(j + 1) % count])) {
                return true;
            }
        }
    }
    return false;
}

class EarClipper {
  public:
    explicit EarClipper(const std::vector<glm::vec2>& outline) : points_(outline) {
        for (std::uint32_t i = 0; i < outline.size(); ++i) {
            remaining_.push_back(i);
        }
        // Areas below this are rounding noise for an outline of this size.
        float extent = 0.0f;
        for (const glm::vec2& point : outline) {
            extent = std::max({extent, std::abs(point.x), std::abs(point.y)});
        }
        // Scales with the square of the extent because areas do: coordinates up to 10 give 1e-5.
        // It is compared with Turn, which is twice an area.
        flat_ = 1e-7f * extent * extent;
    }

    std::vector<std::uint32_t> Run() {
        // Each successful ClipOne removes one point, so the loop ends.
        while (remaining_.size() > 3) {
            if (!ClipOne()) {
                throw std::invalid_argument("PolygonTriangulator: the outline crosses itself");
            }
        }
        if (remaining_.size() == 3) {
            EmitIfNotFlat(0);
        }
        return triangles_;
    }

  private:
    // Slots wrap round the ring. Callers write slot + count - 1 for the previous point, since slot
    // - 1 would underflow at slot 0.
    const glm::vec2& At(std::size_t slot) const { return points_[remaining_[slot % remaining_.size()]]; }

    // Returns false when no corner can be removed, as with a clockwise square, whose turns are
    // negative throughout.
    bool ClipOne() {
        const std::size_t count = remaining_.size();
        for (std::size_t slot = 0; slot < count; ++slot) {
            const glm::vec2& previous = At(slot + count - 1);
            const glm::vec2& current = At(slot);
            const glm::vec2& next = At(slot + 1);
            const float turn = Turn(previous, current, next);
            // The dot product limits this to points where the path runs on forwards; a spike that
            // doubles back also has no area but gives a negative dot.
            if (std::abs(turn) <= flat_ && glm::dot(current - previous, next - current) >= 0.0f) {
                // A point on a straight stretch: dropping it leaves the same shape.
                remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(slot));
                return true;
            }
            if (turn > flat_ && IsEar(slot)) {
                EmitIfNotFlat(slot + count - 1);
                remaining_.erase(remaining_.begin() + static_cast<std::ptrdiff_t>(slot));
                return true;
            }
        }
        return false;
    }

    bool IsEar(std::size_t slot) const {
        const std::size_t count = remaining_.size();
        const glm::vec2& a = At(slot + count - 1);
        const glm::vec2& b = At(slot);
        const glm::vec2& c = At(slot + 1);
        // Offsets 2 to count - 2 skip the corner and its two neighbours: with five points left, 2
        // and 3 are tested.
        for (std::size_t other = 2; other + 1 < count; ++other) {
            const glm::vec2& p = At(slot + other);
            // Points at the same position as a corner do not block the ear, but one lying on its
            // edge does.
            if (p != a && p != b && p != c && Touches(a, b, c, p)) {
                return false;
            }
        }
        return true;
    }

    // The triangle of three consecutive remaining points starting at `slot`.
    void EmitIfNotFlat(std::size_t slot) {
        const std::size_t count = remaining_.size();
        const std::uint32_t a = remaining_[slot % count];
        const std::uint32_t b = remaining_[(slot + 1) % count];
        const std::uint32_t c = remaining_[(slot + 2) % count];
        if (Turn(points_[a], points_[b], points_[c]) > flat_) {
            triangles_.insert(triangles_.end(), {a, b, c});
        }
    }

    // Held by reference, so the outline must outlive the clipper; Triangulate uses it within a
    // single expression.
    const std::vector<glm::vec2>& points_;
    std::vector<std::uint32_t> remaining_;
    std::vector<std::uint32_t> triangles_;
    float flat_ = 0.0f;
};

}  // namespace

float PolygonTriangulator::SignedArea(const std::vector<glm::vec2>& outline) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Shoelace sum: the unit square from (0,0) counter-clockwise adds 0, 1, 1, 0, giving an
        // area of 1. An empty outline skips the loop and yields 0.
        twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return twice * 0.5f;
}

std::vector<std::uint32_t> PolygonTriangulator::Triangulate(const std::vector<glm::vec2>& outline) {
    if (outline.size() < 3) {
        throw std::invalid_argument("PolygonTriangulator: an outline needs three points");
    }
    if (CrossesItself(outline)) {
        throw std::invalid_argument("PolygonTriangulator: the outline crosses itself");
    }
    return EarClipper(outline).Run();
}

}  // namespace engine
