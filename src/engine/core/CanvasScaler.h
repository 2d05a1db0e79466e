#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/UiTypes.h"

namespace engine {

// Sets how many screen pixels a canvas unit of the canvas on the same object takes, so that one layout fits
// every screen. With ScaleWithScreenSize the factor blends, on a logarithmic scale, between the one that
// fits the reference width to the screen's width (match 0) and the one that fits the reference height to
// its height (match 1): scale = 2 ^ lerp(log2(width / refWidth), log2(height / refHeight), match). The
// screen is the canvas's screen area (the camera's pixel rectangle for a camera canvas). World-space
// canvases ignore it.
class CanvasScaler final : public Component {
  public:
    static constexpr glm::vec2 DEFAULT_REFERENCE_RESOLUTION{1080.0f, 1920.0f};

    CanvasScaler() = default;

    CanvasScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode mode);

    // The factor of ConstantPixelSize. Must be positive; anything else is refused with a warning.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    // Both sides must be positive; anything else is refused with a warning.
    const glm::vec2& referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const glm::vec2& resolution);

    // Kept as given (screen fitters may compute values outside 0 to 1); the scale uses it clamped to
    // [0, 1]. A value that is not a number is refused with a warning.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // The factor for a screen area of this many pixels; 1 for an area without width or height.
    float ScaleFor(const glm::vec2& pixels) const;

  private:
    void OnEnable() override { RefitCanvas(); }
    void OnDisable() override { RefitCanvas(); }
    void RefitCanvas() const;
    void Refuse(const char* setting, float value, const char* reason) const;

    CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
    float scaleFactor_ = 1.0f;
    glm::vec2 referenceResolution_ = DEFAULT_REFERENCE_RESOLUTION;
    float match_ = 0.0f;
};

}  // namespace engine
