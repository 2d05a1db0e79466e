#include "flow/LookAtCamera.h"

#include <glm/geometric.hpp>

#include "engine/base/Rotations.h"
#include "engine/core/Transform.h"

namespace {

// Closer than this on the ground plane, the camera is straight above or below and gives no direction.
constexpr float MIN_GROUND_DISTANCE = 1e-4f;

}  // namespace

void LookAtCamera::Update() {
    if (!targetCamera) {
        targetCamera = engine::Camera::main();
    }
    const engine::Camera* view = targetCamera.get();
    if (view == nullptr) {
        return;
    }
    engine::Transform& self = transform();
    const glm::vec3 position = self.position();
    const glm::vec3 camera = view->transform().position();
    const glm::vec3 level{camera.x, position.y, camera.z};
    if (glm::distance(level, position) < MIN_GROUND_DISTANCE) {
        return;
    }
    self.LookAt(level);
    // Forward (-Z) now points at the camera; the front the camera should see is the other side.
    self.SetRotation(self.rotation() * engine::AngleAxisDegrees({0.0f, 1.0f, 0.0f}, 180.0f));
}
