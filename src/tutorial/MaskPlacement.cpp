/*
 * Converts a screen point from camera pixels to canvas units, each axis with its own scale, and
 * writes it to the element.
 */
#include "tutorial/MaskPlacement.h"

#include "engine/core/Camera.h"
#include "engine/core/RectTransform.h"

void MaskPlacement::Place(engine::RectTransform& element, const engine::RectTransform& canvas,
                          const engine::Camera& camera, const glm::vec2& screenPoint, const glm::vec2& size) {
    if (camera.pixelWidth() <= 0 || camera.pixelHeight() <= 0) {
        return;
    }
    const glm::vec2 canvasSize = canvas.size();
    const glm::vec2 anchored(screenPoint.x * (canvasSize.x / static_cast<float>(camera.pixelWidth())),
                             screenPoint.y * (canvasSize.y / static_cast<float>(camera.pixelHeight())));
    // On a 1080-wide canvas and a 540-wide view, x 405 scales to 810, then 810 - 540 puts it 270
    // right of the middle.
    element.SetAnchoredPosition(anchored - 0.5f * canvasSize);
    element.SetSizeDelta(size);
}
