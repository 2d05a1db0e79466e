/*
 * Picks the main camera and gives the drawing order from non-owning pointers kept in the order the
 * cameras went live. Each ordering sorts a copy, since depths can change while cameras are listed.
 */
#include "engine/core/CameraRegistry.h"

#include <algorithm>

#include "engine/core/Camera.h"

namespace engine {

Camera* CameraRegistry::main() const {
    // If several cameras are tagged main, the one that went live first wins.
    for (Camera* camera : cameras_) {
        if (camera->taggedMain()) {
            return camera;
        }
    }
    const std::vector<Camera*> drawingOrder = allCameras();
    return drawingOrder.empty() ? nullptr : drawingOrder.front();
}

std::vector<Camera*> CameraRegistry::allCameras() const {
    std::vector<Camera*> sorted = cameras_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return sorted;
}

void CameraRegistry::Remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

}  // namespace engine
