/*
 * Transforms quads to world-space vertices and groups them into draw runs that share texture, view
 * and clip. BeginGraphic must come first, since AddQuad writes nothing without a view. A run opens
 * only when a quad needs it, and a texture change or a new graphic closes it. Each run also
 * gathers the screen box of its quads.
 */
#include "engine/core/UiQuadWriter.h"

#include <array>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace engine {

void UiQuadWriter::BeginGraphic(const glm::mat4& localToWorld, float pixelsPerUnit, const UiDrawView& view,
                                int viewIndex, const std::optional<Rect>& clip) {
    localToWorld_ = localToWorld;
    pixelsPerUnit_ = pixelsPerUnit;
    // Only the address is kept, so the view must outlive the quads written through it.
    view_ = &view;
    viewIndex_ = viewIndex;
    clip_ = clip;
    texture_.reset();
    runOpen_ = false;
}

void UiQuadWriter::SetTexture(std::shared_ptr<const Image> texture) {
    if (texture != texture_) {
        texture_ = std::move(texture);
        runOpen_ = false;
    }
}

glm::vec2 UiQuadWriter::ToScreen(const glm::vec4& clipped) const {
    // Dividing by w gives -1 to 1 across the view: in an 800-pixel-wide viewport starting at 0, an
    // x of 0.5 lands on pixel 600.
    const glm::vec2 ndc = glm::vec2(clipped) / clipped.w;
    return view_->viewport.position() + (ndc * 0.5f + 0.5f) * view_->viewport.size();
}

void UiQuadWriter::StartRun() {
    // The first quad's index relies on four vertices per quad: 12 vertices already written means
    // the run starts at quad 3.
    runs_.push_back({texture_, viewIndex_, clip_, static_cast<std::uint32_t>(vertices_.size() / 4), 0, {}});
    runOpen_ = true;
}

void UiQuadWriter::AddQuad(const Rect& area, const Rect& uv, const glm::vec4& color) {
    if (view_ == nullptr || area.width == 0.0f || area.height == 0.0f || color.a <= 0.0f) {
        return;
    }
    const Color32 packed = Color32::FromColor(color);
    // A faint opacity above zero can still round to nothing once packed.
    if (packed.a == 0) {
        return;
    }
    // Read before StartRun sets the flag, because a new run's empty bounds must not be merged into
    // the box.
    const bool extendsRun = runOpen_;
    if (!runOpen_) {
        StartRun();
    }
    const std::array<glm::vec2, 4> corners = {glm::vec2(area.x, area.y), glm::vec2(area.x, area.yMax()),
                                              glm::vec2(area.xMax(), area.yMax()),
                                              glm::vec2(area.xMax(), area.y)};
    // Same corner order as above: lower left, upper left, upper right, lower right.
    const std::array<glm::vec2, 4> uvs = {glm::vec2(uv.x, uv.y), glm::vec2(uv.x, uv.yMax()),
                                          glm::vec2(uv.xMax(), uv.yMax()), glm::vec2(uv.xMax(), uv.y)};
    UiDrawRun& run = runs_.back();
    glm::vec2 min = extendsRun ? run.bounds.position() : glm::vec2(0.0f);
    glm::vec2 max = extendsRun ? run.bounds.position() + run.bounds.size() : glm::vec2(0.0f);
    bool behindCamera = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3 world = glm::vec3(localToWorld_ * glm::vec4(corners[i], 0.0f, 1.0f));
        vertices_.push_back({world, uvs[i], packed});
        const glm::vec4 clipped = view_->viewProjection * glm::vec4(world, 1.0f);
        behindCamera = behindCamera || clipped.w <= 0.0f;
        const glm::vec2 screen = ToScreen(clipped);
        const bool first = !extendsRun && i == 0;
        min = first ? screen : glm::min(min, screen);
        max = first ? screen : glm::max(max, screen);
    }
    // A corner behind the camera leaves the screen box unknown: the whole view is taken, so that nothing is
    // moved across the quad.
    run.bounds = behindCamera ? view_->viewport : Rect{min.x, min.y, max.x - min.x, max.y - min.y};
    ++run.quadCount;
}

}  // namespace engine
