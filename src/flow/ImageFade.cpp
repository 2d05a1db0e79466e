/*
 * Chains two tweens, to opaque and then to transparent. The callback holds the image by Ref and
 * the duration by value, so it needs nothing from this component and skips an image that has gone.
 */
#include "flow/ImageFade.h"

#include "engine/ui/UiTweens.h"

void ImageFade::FadeImage() {
    engine::UiImage* target = image.get();
    if (target == nullptr) {
        return;
    }
    engine::Ref<engine::UiImage> fading(target);
    const double duration = fadeDuration;
    engine::UiTweens::Fade(*target, 1.0f, duration).OnComplete([fading, duration] {
        if (engine::UiImage* live = fading.get()) {
            engine::UiTweens::Fade(*live, 0.0f, duration);
        }
    });
}
