#pragma once

#include "engine/core/TweenControls.h"

namespace engine {

// A handle to one tween (or a delayed callback) run by the engine's tween manager. Copy it freely; it never
// keeps the tween alive. Create tweens with the Tweens functions.
class Tween : public TweenControls<Tween> {
  public:
    Tween() = default;

    // The end value counts from the start value (added to it; for rotations, applied on top of it). Taken
    // before the tween starts.
    Tween& SetRelative(bool relative = true);

  private:
    friend class TweenManager;
    friend class Sequence;
    friend class Tweens;

    Tween(TweenManager& manager, TweenKey key) : TweenControls(manager, key) {}
};

}  // namespace engine
