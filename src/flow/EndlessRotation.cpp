/*
 * Each frame multiplies the local rotation by a small z turn scaled by frame time: 60 degrees a
 * second over 0.02 seconds gives 1.2 degrees.
 */
#include "flow/EndlessRotation.h"

#include "engine/base/Rotations.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

void EndlessRotation::Update() {
    const auto degrees = rotationSpeed * static_cast<float>(engine().time().deltaTime());
    engine::Transform& self = transform();
    self.SetLocalRotation(self.localRotation() * engine::AngleAxisDegrees({0.0f, 0.0f, 1.0f}, degrees));
}
