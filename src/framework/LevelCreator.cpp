/*
 * Turns a level's path into world points and sets a car on it. GetPoints takes a snapshot that
 * InstantiateCarTemplate then uses, so after the spline or this object has moved, GetPoints must
 * run again before a car is placed.
 */
#include "framework/LevelCreator.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/animation/SplineComponent.h"
#include "engine/core/Engine.h"

namespace Kestrel {
namespace {

// Half of the last printed decimal: -0.004 prints as 0.00, while -0.006 prints as -0.01.
constexpr float ROUNDS_TO_ZERO = 0.005f;

// Values that print as zero print without a sign, so that rounding noise never shows as "-0.00".
double Printable(float value) {
    return std::abs(value) < ROUNDS_TO_ZERO ? 0.0 : static_cast<double>(value);
}

std::string FormatPoint(const glm::vec3& point) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", Printable(point.x), Printable(point.y),
                  Printable(point.z));
    return text;
}

}  // namespace

void LevelCreator::GetPoints() {
    // Cleared first, so a second run replaces the points instead of adding to them.
    mainSplinePoints.clear();
    for (const glm::vec3& local : mainSpline.points()) {
        mainSplinePoints.push_back(transform().TransformPoint(local));
    }
    for (const glm::vec3& point : mainSplinePoints) {
        engine().log().Info(FormatPoint(point));
    }
}

void LevelCreator::InstantiateCarTemplate() {
    if (mainSplinePoints.empty()) {
        engine().log().Error("LevelCreator on " + gameObject().name() +
                             " has no spline points to place the car on; run GetPoints first");
        return;
    }
    if (carTemplate.empty()) {
        engine().log().Error("LevelCreator on " + gameObject().name() + " has no car template");
        return;
    }
    engine::GameObject& car =
        carTemplate.Instantiate(engine(), mainSplinePoints.front(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Only the reference is replaced; a car placed earlier is not destroyed here.
    carObject = car;
    if (auto* path = car.GetComponentInChildren<engine::SplineComponent>()) {
        path->spline().SetPoints(mainSplinePoints);
    } else {
        // The car stays in the scene even so.
        engine().log().Warning("The car " + car.name() + " has no spline component to follow the path");
    }
}

}  // namespace Kestrel
