#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/base/GeometryTypes.h"
#include "engine/core/UiDrawTypes.h"
#include "engine/graphics/Image.h"

namespace engine {

// Where a UI graphic writes the quads that draw it. Quads are given in the graphic's own rectangle space
// (canvas units, relative to its pivot); the writer carries them into their view's space and groups them
// into runs of one texture.
class UiQuadWriter {
  public:
    UiQuadWriter(std::vector<UiVertex>& vertices, std::vector<UiDrawRun>& runs)
        : vertices_(vertices), runs_(runs) {}
    UiQuadWriter(const UiQuadWriter&) = delete;
    UiQuadWriter& operator=(const UiQuadWriter&) = delete;

    // The quads written next sample this image (null: plain white).
    void SetTexture(std::shared_ptr<const Image> texture);
    // A quad over `area` showing the part `uv` of the texture (fractions of the image, y up). Quads with
    // no area or no opacity are dropped.
    void AddQuad(const Rect& area, const Rect& uv, const glm::vec4& color);

    // Starts the quads of the next graphic: its local-to-world matrix, its canvas's screen pixels per unit,
    // the view it is seen through and the screen rectangle it is clipped to.
    void BeginGraphic(const glm::mat4& localToWorld, float pixelsPerUnit, const UiDrawView& view,
                      int viewIndex, const std::optional<Rect>& clip);
    // Screen pixels per unit of the graphic being written, so that it can draw sharp at its size.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

  private:
    glm::vec2 ToScreen(const glm::vec4& clipped) const;
    void StartRun();

    std::vector<UiVertex>& vertices_;
    std::vector<UiDrawRun>& runs_;
    glm::mat4 localToWorld_{1.0f};
    float pixelsPerUnit_ = 1.0f;
    const UiDrawView* view_ = nullptr;
    int viewIndex_ = 0;
    std::optional<Rect> clip_;
    std::shared_ptr<const Image> texture_;
    bool runOpen_ = false;
};

}  // namespace engine
