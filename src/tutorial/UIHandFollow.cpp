/*
 * Puts the hand below the pointer each frame, by a padding chosen from the flags.
 */
#include "tutorial/UIHandFollow.h"

#include <glm/vec3.hpp>

#include "engine/core/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TouchInput.h"
#include "engine/core/Transform.h"

float UIHandFollow::Padding() const {
    // A custom padding wins over both other flags, even when it is 0.
    if (isCustomPadding) {
        return customPadding;
    }
    if (isRealistic) {
        return REALISTIC_PADDING;
    }
    return isVideo ? VIDEO_PADDING : DEFAULT_PADDING;
}

void UIHandFollow::Update() {
    // A screen-space element's world position is in screen pixels; the padding is in canvas units.
    const engine::Canvas* canvas = engine::RectTransform::Of(gameObject()).canvas();
    const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    const glm::vec2 pointer = engine().touch().pointerPosition();
    // With a scale factor of 2, the default padding of 100 puts the hand 200 pixels below the
    // pointer.
    transform().SetPosition(glm::vec3(pointer.x, pointer.y - Padding() * scale, 0.0f));
}
