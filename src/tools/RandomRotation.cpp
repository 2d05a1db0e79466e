#include "tools/RandomRotation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

float RandomRotation::NearestStep(float degrees) {
    // The default rounding mode sends halves to the even neighbour.
    return STEP_DEGREES * std::nearbyint(degrees / STEP_DEGREES);
}

void RandomRotation::Validate() {
    const float angle = engine().random().Range(0.0f, 360.0f);
    transform().SetEulerAngles({90.0f, NearestStep(angle), 0.0f});
}
