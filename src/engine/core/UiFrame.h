#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/GeometryTypes.h"

namespace engine {

class Canvas;
class Graphic;
class Transform;

// One graphic a canvas shows this frame, with what the elements above it pass down.
struct UiFrameElement {
    Graphic* graphic = nullptr;
    // The product of the canvas groups' alphas above it.
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    // The screen rectangle the masks above it clip it to.
    std::optional<Rect> clip;
};

struct UiFrameCanvas {
    Canvas* canvas = nullptr;
    // In drawing order: down the hierarchy, an object's graphics before its children's.
    std::vector<UiFrameElement> elements;
};

// What the canvases show at one moment, in drawing order, for drawing and for finding what a finger
// touches. Gathering it also puts the current looks on the buttons and sliders it passes. It holds plain
// pointers: use it right after gathering, before any game code runs.
class UiFrame {
  public:
    void Collect(const std::vector<Canvas*>& canvasesInDrawOrder);
    const std::vector<UiFrameCanvas>& canvases() const { return canvases_; }

    // The topmost raycast target under the screen point that fingers can reach, or null.
    Graphic* Raycast(const glm::vec2& screen) const;

  private:
    struct Inherited {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;
    };

    static void Visit(Transform& node, Inherited inherited, std::vector<UiFrameElement>& out);

    std::vector<UiFrameCanvas> canvases_;
};

}  // namespace engine
