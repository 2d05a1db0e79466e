#pragma once

#include <functional>

#include "engine/core/Tween.h"
#include "engine/core/TweenControls.h"

namespace engine {

// A handle to a timeline of tweens and callbacks played as one: the tweens in it do not run on their own, and
// each reads its start value when the timeline first reaches it. Build it before it starts playing (its first
// frame, or after its delay); a sequence's ease, Linear unless set, shapes the whole timeline. A sequence can
// go inside another one. Going backwards (a yoyo's way back, or a restart) rewinds values and runs no
// callbacks.
class Sequence : public TweenControls<Sequence> {
  public:
    Sequence() = default;

    // Adds the tween at the end of the timeline.
    Sequence& Append(const Tween& tween);
    // Adds the tween where the last item went, to play alongside it.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double at, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(double at, std::function<void()> call);

    // For putting this sequence inside another one.
    operator Tween() const;

  private:
    friend class TweenManager;

    Sequence(TweenManager& manager, TweenKey key) : TweenControls(manager, key) {}

    Sequence& Add(SequencePlacement placement, double at, const Tween& tween);
};

}  // namespace engine
