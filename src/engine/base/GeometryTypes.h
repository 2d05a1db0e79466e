#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned rectangle: (x, y) is its bottom-left corner. Screen rectangles are in pixels with the
// origin at the bottom left of the screen; viewport rectangles are fractions of the screen.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    // Edges included.
    bool Contains(const glm::vec2& point) const {
        return point.x >= x && point.x <= xMax() && point.y >= y && point.y <= yMax();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// A half-line in world space. The direction is kept at unit length, so distances along the ray are world
// units; a zero direction stays zero and such a ray hits nothing.
class Ray {
  public:
    Ray(const glm::vec3& origin, const glm::vec3& direction)
        : origin_(origin),
          direction_(glm::length(direction) > 0.0f ? glm::normalize(direction) : direction) {}

    const glm::vec3& origin() const { return origin_; }
    const glm::vec3& direction() const { return direction_; }
    glm::vec3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

  private:
    glm::vec3 origin_;
    glm::vec3 direction_;
};

}  // namespace engine
