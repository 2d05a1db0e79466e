#include "tutorial/UIFingerController.h"

#include "engine/core/RectTransform.h"
#include "engine/core/UiImage.h"
#include "engine/curves/EaseTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void UIFingerController::MoveFinger(engine::RectTransform& from, engine::RectTransform& to, double time) {
    movement_.Kill();
    opacity_.Kill();
    engine::RectTransform* rect = Rect.get();
    engine::UiImage* image = Image.get();
    if (rect == nullptr || image == nullptr) {
        return;
    }
    rect->SetAnchoredPosition(from.anchoredPosition());
    movement_ = engine::UiTweens::AnchorPosition(*rect, to.anchoredPosition(), time)
                    .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Restart);

    if (!fullAlpha_) {
        fullAlpha_ = image->alpha();
    }
    const float full = *fullAlpha_;
    image->SetAlpha(full);
    // The glide's progress, linear, turned into the opacity through the curve; the tween lives with the
    // image it writes, so it keeps its own copy of the curve.
    opacity_ = engine::Tweens::Value<float>(
                   *image, [] { return 0.0f; },
                   [image, full, curve = AlphaCurve](float progress) {
                       image->SetAlpha(full * (1.0f - curve.Evaluate(progress)));
                   },
                   1.0f, time)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(engine::INFINITE_LOOPS, engine::LoopType::Restart);
}
