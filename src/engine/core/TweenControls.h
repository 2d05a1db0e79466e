#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/TweenTypes.h"
#include "engine/curves/EaseTypes.h"

namespace engine {

class Object;
class TweenManager;
struct TweenRecord;

// What every tween handle offers, chainable, e.g.
//     Tweens::Move(t, end, 0.5).SetEase(Ease::OutBack).SetDelay(0.2);
// A handle checks the generation of its slot, so once its tween has completed or been killed every call is a
// no-op and IsActive() is false. Delay and loops are taken only before the tween starts; a tween inside a
// sequence is played by the sequence and takes no delay, loops, clock, pause or Kill of its own.
template <class Self>
class TweenControls {
  public:
    TweenControls() = default;

    bool IsActive() const;
    // Active and not paused (for a tween in a sequence: its sequence is not paused).
    bool IsPlaying() const;
    // Seconds played since the delay, loops included.
    double Elapsed() const;
    // One loop, or with `includeLoops` every loop (infinity when looping forever).
    double Duration(bool includeLoops = true) const;

    Self& SetEase(Ease ease);
    Self& SetDelay(double seconds);
    // count < 0 (INFINITE_LOOPS) loops forever; 0 counts as 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: plays on the unscaled clock, so time scale 0 does not stop it.
    Self& SetUpdate(bool ignoreTimeScale);
    Self& OnComplete(std::function<void()> call);
    // Runs every time the tween writes its value.
    Self& OnUpdate(std::function<void()> call);
    // A name for TweenManager::Kill(id).
    Self& SetId(std::string id);
    // Ties the tween to an object: destroying it drops the tween, and TweenManager::KillTweensOf finds it.
    Self& SetTarget(const Object& owner);
    Self& Pause();
    Self& Play();

    // Stops the tween. With `complete` it first jumps to its end value (looping forever: the end of the
    // current loop) and runs OnComplete; otherwise no callback runs.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

  protected:
    TweenControls(TweenManager& manager, TweenKey key) : manager_(&manager), key_(key) {}

    Self& self() { return static_cast<Self&>(*this); }
    // The tween while it is active, else null.
    TweenRecord* Live() const;
    // The active tween if it plays on its own (and with `unstarted`, has not started); else null, with a
    // warning naming `action` when the tween is active but cannot take it.
    TweenRecord* Controllable(std::string_view action, bool unstarted = false) const;

    TweenManager* manager_ = nullptr;
    TweenKey key_;
};

}  // namespace engine
