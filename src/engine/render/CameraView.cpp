#include "engine/render/CameraView.h"

#include <cmath>

#include <glm/matrix.hpp>

#include "engine/Camera.h"

namespace engine {

CameraView CameraView::FromMatrices(const glm::mat4& view, const glm::mat4& projection, int x, int y,
                                    int width, int height) {
    CameraView result;
    result.view = view;
    result.projection = projection;
    result.viewProjection = projection * view;
    const glm::mat4 cameraToWorld = glm::inverse(view);
    result.position = glm::vec3(cameraToWorld[3]);
    result.right = glm::normalize(glm::vec3(cameraToWorld[0]));
    result.up = glm::normalize(glm::vec3(cameraToWorld[1]));
    result.x = x;
    result.y = y;
    result.width = width;
    result.height = height;
    return result;
}

CameraView CameraView::From(const Camera& camera) {
    const Rect pixels = camera.pixelRect();
    const auto x = static_cast<int>(std::lround(pixels.x));
    const auto y = static_cast<int>(std::lround(pixels.y));
    CameraView view = FromMatrices(camera.viewMatrix(), camera.projectionMatrix(), x, y, camera.pixelWidth(),
                                   camera.pixelHeight());
    view.cullingMask = camera.cullingMask();
    return view;
}

}  // namespace engine
