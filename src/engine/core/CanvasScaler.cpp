/*
 * Turns a screen area in pixels into a canvas scale factor, using settings that are checked as
 * they come in. A setter stores its value and then has the canvas on the same object fitted again,
 * so the change shows at once. A refused value leaves both the old setting and the canvas
 * untouched.
 */
#include "engine/core/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/UiWarning.h"

namespace engine {

void CanvasScaler::SetScaleMode(CanvasScaleMode mode) {
    scaleMode_ = mode;
    RefitCanvas();
}

void CanvasScaler::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Refuse("scale factor", factor, "it must be positive");
        return;
    }
    scaleFactor_ = factor;
    RefitCanvas();
}

void CanvasScaler::SetReferenceResolution(const glm::vec2& resolution) {
    for (float side : {resolution.x, resolution.y}) {
        if (!(side > 0.0f) || !std::isfinite(side)) {
            Refuse("reference resolution side", side, "it must be positive");
            return;
        }
    }
    referenceResolution_ = resolution;
    RefitCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    if (std::isnan(match)) {
        Refuse("width-or-height match", match, "it must be a number");
        return;
    }
    match_ = match;
    RefitCanvas();
}

float CanvasScaler::ScaleFor(const glm::vec2& pixels) const {
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) {
        return scaleFactor_;
    }
    if (!(pixels.x > 0.0f) || !(pixels.y > 0.0f)) {
        return 1.0f;
    }
    // At 2160 by 960 pixels against a 1080 by 1920 reference the logs are 1 and -1; match 0.5
    // gives 2 ^ 0 = 1, so double width and half height cancel out.
    const float widthLog = std::log2(pixels.x / referenceResolution_.x);
    const float heightLog = std::log2(pixels.y / referenceResolution_.y);
    return std::exp2(glm::mix(widthLog, heightLog, std::clamp(match_, 0.0f, 1.0f)));
}

void CanvasScaler::RefitCanvas() const {
    if (auto* canvas = gameObject().GetComponent<Canvas>()) {
        canvas->Fit();
    }
}

void CanvasScaler::Refuse(const char* setting, float value, const char* reason) const {
    WarnRefused(*this, "Canvas scaler", setting, UiNumber(value), reason);
}

}  // namespace engine
