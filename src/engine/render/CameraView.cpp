/*
 * Reduces a camera to the plain values a frame is drawn with, and estimates sizes on screen from
 * them. From rounds the camera's pixel corner, lets FromMatrices derive the rest, and then adds
 * the culling mask, which FromMatrices leaves at its default.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/matrix.hpp>

#include "engine/core/Camera.h"

namespace engine {

CameraView CameraView::FromMatrices(const glm::mat4& view, const glm::mat4& projection, int x, int y,
                                    int width, int height) {
    CameraView result;
    result.view = view;
    result.projection = projection;
    result.viewProjection = projection * view;
    // The inverse's columns are the camera's axes and position in the world; normalizing the axes
    // takes out any scale in the view matrix.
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

float CameraView::PixelRadius(const glm::vec3& center, float radius) const {
    // The clip-space w is the view depth for a perspective camera and 1 for an orthographic one.
    const float w = (viewProjection * glm::vec4(center, 1.0f)).w;
    // The camera looks down its negative z axis, hence the sign.
    const float depth = -(view * glm::vec4(center, 1.0f)).z;
    if (w <= 0.0f || depth <= radius) {
        return std::numeric_limits<float>::infinity();
    }
    // Clip space spans two units across the viewport, hence the half. With a vertical scale of 2
    // and a height of 1000, a radius of 1 at w 10 gives 100 pixels. The larger axis is taken.
    const float pixelsPerUnit = std::max(projection[0][0] * static_cast<float>(width),
                                         projection[1][1] * static_cast<float>(height)) *
                                0.5f;
    return radius * pixelsPerUnit / w;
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
