#include "engine/particles/EmitterShape.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

constexpr float FULL_TURN_DEGREES = 360.0f;
constexpr float MAX_CONE_ANGLE = 180.0f;
constexpr glm::vec3 UP{0.0f, 1.0f, 0.0f};

glm::vec2 OnUnitCircle(Random& random) {
    const float radians = glm::radians(random.Range(0.0f, FULL_TURN_DEGREES));
    return {std::cos(radians), std::sin(radians)};
}

// A point on the unit disc, or on its rim.
glm::vec2 DiscPoint(Random& random, bool rimOnly) {
    return rimOnly ? OnUnitCircle(random) : random.InsideUnitCircle();
}

glm::vec3 InPlane(const glm::vec2& point) {
    return {point.x, 0.0f, point.y};
}

}  // namespace

EmitterSample EmitterShape::Sample(Random& random) const {
    const float safeRadius = std::max(radius, 0.0f);
    switch (type) {
        case EmitterShapeType::Point:
            return {glm::vec3(0.0f), random.OnUnitSphere()};
        case EmitterShapeType::Sphere: {
            const glm::vec3 direction = random.OnUnitSphere();
            // The cube root spreads points evenly through the volume rather than bunching them at the centre.
            const float depth = emitFromShell ? 1.0f : std::cbrt(random.Value());
            return {direction * safeRadius * depth, direction};
        }
        case EmitterShapeType::Cone: {
            // Particles lean out in proportion to how far from the centre they start, so the spray widens
            // the way the cone does; the base point also picks the lean for a cone of radius 0.
            const glm::vec2 point = DiscPoint(random, emitFromShell);
            const float distance = glm::length(point);
            const float lean = glm::radians(std::clamp(angle, 0.0f, MAX_CONE_ANGLE)) * distance;
            const glm::vec2 outwards = distance > 0.0f ? point / distance : glm::vec2(0.0f);
            const glm::vec3 direction = InPlane(outwards) * std::sin(lean) + UP * std::cos(lean);
            return {InPlane(point) * safeRadius, glm::normalize(direction)};
        }
        case EmitterShapeType::Circle: {
            const glm::vec2 point = DiscPoint(random, emitFromShell);
            const float distance = glm::length(point);
            const glm::vec2 outwards = distance > 0.0f ? point / distance : OnUnitCircle(random);
            return {InPlane(point) * safeRadius, InPlane(outwards)};
        }
        case EmitterShapeType::Edge:
            return {glm::vec3(random.Range(-safeRadius, safeRadius), 0.0f, 0.0f), UP};
    }
    return {glm::vec3(0.0f), UP};
}

}  // namespace engine
