#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/ColorTypes.h"
#include "engine/base/GeometryTypes.h"
#include "engine/graphics/Image.h"

namespace engine {

// One corner of a UI quad. The position is in its view's space (screen pixels for overlays, world space
// for canvases seen through a camera); the texture coordinate is a fraction of the image with y up, like a
// sprite's; the colour has straight alpha.
struct UiVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    Color32 color;
};

// How a view's vertices reach the screen: through its matrix into the viewport (pixels).
struct UiDrawView {
    glm::mat4 viewProjection{1.0f};
    Rect viewport;
};

// Quads drawn with one texture, view and clip rectangle: one draw call.
struct UiDrawBatch {
    // Null draws plain white (a colour-only quad).
    std::shared_ptr<const Image> texture;
    int view = 0;
    // Screen pixels outside it are left alone; none clips nothing.
    std::optional<Rect> clip;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

// Everything the UI draws in one frame, in drawing order: four vertices a quad (bottom left, top left, top
// right, bottom right), split into batches.
struct UiDrawList {
    std::vector<UiDrawView> views;
    std::vector<UiVertex> vertices;
    std::vector<UiDrawBatch> batches;

    std::size_t quadCount() const { return vertices.size() / 4; }
    void Clear() {
        views.clear();
        vertices.clear();
        batches.clear();
    }
};

// A stretch of quads one graphic wrote with one texture, before batching. `bounds` is the screen box
// they cover.
struct UiDrawRun {
    std::shared_ptr<const Image> texture;
    int view = 0;
    std::optional<Rect> clip;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
    Rect bounds;
};

}  // namespace engine
