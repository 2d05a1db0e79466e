#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

// Picks how much detail an object's round parts are drawn with, from the size the object shows on screen:
// the coarsest level still drawn at that size. Every MeshRenderer that draws a MeshLod for this group draws
// the level it picks, so parts made to meet edge for edge (a glaze and the middle of its top) always do.
//
// A level, once drawn, holds until the object has shrunk clearly below the next level's limit: an object
// that hovers at a limit (a plate that sways, a camera that drifts) does not flicker between two levels.
// Growing past a level's limit brings the finer level at once, so no size ever draws coarser than its
// limits allow. The choice follows the frames' views; a capture takes the level its own picture's size
// calls for and leaves the frames' choice alone.
class LodGroup final : public Component {
  public:
    // How far under a coarser level's limit, as a share of it, the object must show before that level takes
    // over from a finer one.
    static constexpr float HYSTERESIS = 0.1f;
    // How far, in pixels, a round outline drawn at a coarser level may fall inside the true circle: as
    // little as antialiasing blurs an edge by anyway.
    static constexpr float OUTLINE_PIXELS = 0.5f;

    // The largest on-screen radius, in pixels, at which a circle drawn as a polygon of `segments` sides stays
    // within `outlinePixels` of the true circle all along its outline.
    static float LargestRoundRadius(int segments, float outlinePixels);

    // The sphere, in the object's own units, whose size on screen decides: centred on `center`, of
    // `radius` (positive).
    void SetSphere(const glm::vec3& center, float radius);
    const glm::vec3& sphereCenter() const { return sphereCenter_; }
    float sphereRadius() const { return sphereRadius_; }

    // For each level past the finest, the largest on-screen radius of the sphere, in pixels, at which it is
    // drawn: positive and falling from level to level. Throws std::invalid_argument otherwise.
    void SetLevelLimits(std::vector<float> largestPixelRadii);
    const std::vector<float>& levelLimits() const { return limits_; }

    // Both at once for an object whose round parts, on a circle of `radius` about `center`, are made with
    // `segmentLevels` segments round them, finest first: each coarser level takes over once its outline
    // stays within `outlinePixels` of the true circle. Throws std::invalid_argument unless the counts fall
    // (and stay at 3 or more).
    void SetRoundLevels(const glm::vec3& center, float radius, std::span<const int> segmentLevels,
                        float outlinePixels = OUTLINE_PIXELS);

    // The level the last view drew, 0 being the finest.
    int level() const { return drawn_; }

    // Picks the level for a view in which the sphere shows `pixelRadius` pixels across its radius (infinite
    // when the camera is inside it). The frames' views pass `remember`, and their level is the one the next
    // frame starts from.
    int Choose(float pixelRadius, bool remember);

  private:
    void OnEnable() override;
    void OnDisable() override;

    // The coarsest level whose limit, scaled by `share`, is at least `pixelRadius`.
    int CoarsestWithin(float pixelRadius, float share) const;

    glm::vec3 sphereCenter_{0.0f};
    float sphereRadius_ = 0.5f;
    std::vector<float> limits_;
    // The frames' level, or -1 until a frame has drawn the object since it went live.
    int remembered_ = -1;
    int drawn_ = 0;
};

}  // namespace engine
