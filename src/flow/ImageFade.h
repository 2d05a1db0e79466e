#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/UiImage.h"

// An image that fades in and out once, to hide a change of scenery behind it.
class ImageFade final : public engine::Component {
  public:
    engine::Ref<engine::UiImage> image;
    // Seconds of each half of the fade.
    float fadeDuration = 1.0f;
    // Not read by the game.
    bool fadingIn = true;

    // Fades the image to opaque, then back to transparent.
    void FadeImage();
};
