/*
 * Turns a size on screen into a level of detail. The setters check and store a falling list of
 * pixel limits, and Choose walks that list for each view, using the level remembered from earlier
 * frames to damp changes. New limits or a fresh enable clear that memory. The group is in the
 * render world only between OnEnable and OnDisable.
 */
#include "engine/mesh/LodGroup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"

namespace engine {

float LodGroup::LargestRoundRadius(int segments, float outlinePixels) {
    // A polygon inscribed in a circle of radius r falls short of it by r (1 - cos(pi / segments)) at the
    // middle of each side.
    const float shortfall = 1.0f - std::cos(glm::pi<float>() / static_cast<float>(segments));
    // With 32 segments the shortfall is about 0.0048, so half a pixel allows a radius of about 104
    // pixels; 16 segments allow about 26.
    return outlinePixels / shortfall;
}

namespace {

void RequireRadius(float radius) {
    if (!std::isfinite(radius) || radius <= 0.0f) {
        throw std::invalid_argument("LodGroup: the sphere's radius must be positive, not " +
                                    std::to_string(radius));
    }
}

}  // namespace

void LodGroup::SetSphere(const glm::vec3& center, float radius) {
    RequireRadius(radius);
    sphereCenter_ = center;
    sphereRadius_ = radius;
}

void LodGroup::SetLevelLimits(std::vector<float> largestPixelRadii) {
    for (std::size_t i = 0; i < largestPixelRadii.size(); ++i) {
        const float limit = largestPixelRadii[i];
        if (!std::isfinite(limit) || limit <= 0.0f || (i > 0 && limit >= largestPixelRadii[i - 1])) {
            throw std::invalid_argument("LodGroup: level " + std::to_string(i + 1) + "'s limit " +
                                        std::to_string(limit) +
                                        " must be positive and below the level before it");
        }
    }
    limits_ = std::move(largestPixelRadii);
    // The remembered level may not exist in the new list, so the next frame chooses afresh.
    remembered_ = -1;
}

void LodGroup::SetRoundLevels(const glm::vec3& center, float radius, std::span<const int> segmentLevels,
                              float outlinePixels) {
    // The finest level has no limit, so three segment counts give two limits.
    std::vector<float> limits;
    for (std::size_t i = 1; i < segmentLevels.size(); ++i) {
        if (segmentLevels[i] < 3 || segmentLevels[i] >= segmentLevels[i - 1]) {
            throw std::invalid_argument("LodGroup: level " + std::to_string(i) + "'s " +
                                        std::to_string(segmentLevels[i]) +
                                        " segments must be at least 3 and fewer than the level before it");
        }
        limits.push_back(LargestRoundRadius(segmentLevels[i], outlinePixels));
    }
    // Checked before the limits are stored, so that a bad radius throws with the group unchanged.
    RequireRadius(radius);
    SetLevelLimits(std::move(limits));
    SetSphere(center, radius);
}

// The limits fall, so the first one that is too small ends the search. An infinite radius gives
// level 0.
int LodGroup::CoarsestWithin(float pixelRadius, float share) const {
    int level = 0;
    while (level < static_cast<int>(limits_.size()) &&
           pixelRadius <= limits_[static_cast<std::size_t>(level)] * share) {
        ++level;
    }
    return level;
}

int LodGroup::Choose(float pixelRadius, bool remember) {
    const int fits = CoarsestWithin(pixelRadius, 1.0f);
    // A capture changes what level() reports but not what the next frame starts from.
    if (!remember) {
        drawn_ = fits;
        return drawn_;
    }
    if (remembered_ < 0 || fits < remembered_) {
        remembered_ = fits;
    } else {
        // With a limit of 100, a radius of 95 fits level 1 but not the stricter 90, so level 0
        // holds until about 90. The maximum keeps a level 1 already reached from falling back at
        // 95.
        remembered_ = std::max(remembered_, CoarsestWithin(pixelRadius, 1.0f - HYSTERESIS));
    }
    drawn_ = remembered_;
    return drawn_;
}

void LodGroup::OnEnable() {
    remembered_ = -1;
    engine().renderWorld().Add(*this);
}

void LodGroup::OnDisable() {
    engine().renderWorld().Remove(*this);
}

}  // namespace engine
