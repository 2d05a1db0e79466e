#pragma once

#include <vector>

namespace engine {

class Camera;

// The live cameras (enabled, on an active object), kept as they are enabled and disabled.
class CameraRegistry {
  public:
    CameraRegistry() = default;
    CameraRegistry(const CameraRegistry&) = delete;
    CameraRegistry& operator=(const CameraRegistry&) = delete;

    // See Camera::main().
    Camera* main() const;
    // In drawing order: increasing depth, equal depths in the order they went live.
    std::vector<Camera*> allCameras() const;

  private:
    friend class Camera;

    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera);

    std::vector<Camera*> cameras_;
};

}  // namespace engine
