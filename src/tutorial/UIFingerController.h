#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tween.h"
#include "engine/particles/LifetimeCurve.h"

namespace engine {
class RectTransform;
class UiImage;
}  // namespace engine

// A finger that shows a move: it glides from one canvas rectangle to another and fades out on the way,
// over and over, until it is told another way or its object goes.
class UIFingerController final : public engine::Component {
  public:
    // The two ends of the move, for whoever calls MoveFinger.
    engine::Ref<engine::RectTransform> moveFrom;
    engine::Ref<engine::RectTransform> moveTo;
    // The fade's easing: how much of the finger's opacity has gone, from 0 to 1, over one glide.
    engine::LifetimeCurve<float> AlphaCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    engine::Ref<engine::UiImage> Image;
    engine::Ref<engine::RectTransform> Rect;

    // Starts the glide from `from` to `to`, each lasting `time` seconds; a glide already under way stops
    // where it is and this one starts afresh.
    void MoveFinger(engine::RectTransform& from, engine::RectTransform& to, double time);

    // Whether a glide is under way.
    bool moving() const { return movement_.IsActive(); }

  private:
    engine::Tween movement_;
    engine::Tween opacity_;
    // The finger's opacity before its first fade: every glide starts from it, however far the last had
    // faded when it was stopped.
    std::optional<float> fullAlpha_;
};
