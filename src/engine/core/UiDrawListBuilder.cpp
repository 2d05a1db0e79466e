/*
 * Builds the draw list of one frame from the collected canvases. For each canvas it finds a view,
 * lets the visible graphics write quads and runs into two reused buffers, and passes these to
 * UiBatcher, which appends them to the list. Batching one canvas at a time means no run can move
 * below an earlier canvas.
 */
#include "engine/core/UiDrawListBuilder.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Graphic.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UiBatcher.h"
#include "engine/core/UiFrame.h"
#include "engine/core/UiQuadWriter.h"
#include "engine/device/Screen.h"

namespace engine {
namespace {

// Overlay quads may be lifted or sunk along z (a turned element); this much either way stays in view.
constexpr float OVERLAY_DEPTH = 100000.0f;

}  // namespace

void UiDrawListBuilder::Build(const UiFrame& frame, const Screen& screen, UiDrawList& out) {
    out.Clear();
    const auto width = static_cast<float>(screen.width());
    const auto height = static_cast<float>(screen.height());
    // Must be the first view added: ViewFor returns 0 for canvases without a camera.
    out.views.push_back({glm::ortho(0.0f, width, 0.0f, height, -OVERLAY_DEPTH, OVERLAY_DEPTH),
                         Rect{0.0f, 0.0f, width, height}});
    for (const UiFrameCanvas& canvas : frame.canvases()) {
        const int view = ViewFor(*canvas.canvas, out);
        const float pixelsPerUnit = canvas.canvas->scaleFactor();
        // Runs refer to quads by their index in this buffer, so the two are emptied together.
        vertices_.clear();
        runs_.clear();
        UiQuadWriter writer(vertices_, runs_);
        for (const UiFrameElement& element : canvas.elements) {
            // Only the alpha inherited from the groups counts here; the graphic's own tint is not
            // looked at.
            if (element.alpha <= 0.0f) {
                continue;
            }
            Graphic& graphic = *element.graphic;
            // The view is looked up by index. No view is added while the canvas's elements are
            // written, so the reference stays valid for that time.
            writer.BeginGraphic(graphic.transform().localToWorldMatrix(), pixelsPerUnit,
                                out.views[static_cast<std::size_t>(view)], view, element.clip);
            graphic.Populate(writer, graphic.tint() * glm::vec4(1.0f, 1.0f, 1.0f, element.alpha));
        }
        UiBatcher::Append(runs_, vertices_, out);
    }
}

int UiDrawListBuilder::ViewFor(const Canvas& canvas, UiDrawList& out) const {
    const Camera* camera = canvas.viewCamera();
    if (camera == nullptr) {
        return 0;
    }
    const glm::mat4 viewProjection = camera->projectionMatrix() * camera->viewMatrix();
    const Rect viewport = camera->pixelRect();
    // Starts at 1 because view 0 belongs to the overlays. Canvases whose matrix and viewport are
    // exactly equal share a view, which lets their quads share batches.
    for (std::size_t i = 1; i < out.views.size(); ++i) {
        if (out.views[i].viewProjection == viewProjection && out.views[i].viewport == viewport) {
            return static_cast<int>(i);
        }
    }
    out.views.push_back({viewProjection, viewport});
    return static_cast<int>(out.views.size()) - 1;
}

}  // namespace engine
