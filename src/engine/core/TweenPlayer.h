#pragma once

#include <functional>

#include "engine/base/StableSlots.h"
#include "engine/core/TweenRecord.h"

namespace engine {

class ObjectTable;

// Moves tweens and sequences along their timelines: reads start values, writes values, runs callbacks. A
// sequence drives the tweens in it from its own single timeline.
class TweenPlayer {
  public:
    TweenPlayer(StableSlots<TweenRecord>& slots, const ObjectTable& table) : slots_(slots), table_(table) {}

    // Plays the tween to `time` seconds past its delay (loops included), starting it first if need be. With
    // `fire`, OnUpdate and the callbacks passed on the way run. True when this reached the tween's end.
    bool Play(TweenRecord& tween, double time, bool fire);
    // Takes the tween to the end of its last loop (looping forever: of its current loop), with callbacks.
    void PlayToEnd(TweenRecord& tween);

    // Runs one of the tween's callbacks; the callback may replace itself, kill the tween or create tweens.
    void Notify(TweenRecord& tween, std::function<void()> TweenRecord::*callback);
    // Marks the tween, and everything in it, as over. The slots are freed later by the manager.
    void Retire(TweenRecord& tween);
    bool TargetsAlive(const TweenRecord& tween) const;

  private:
    void Start(TweenRecord& tween);
    void GoTo(TweenRecord& tween, double loop, double fraction, bool fire);
    void GoToEnd(TweenRecord& tween, bool fire);
    void PlayTimeline(TweenRecord& sequence, double loop, double fraction, bool fire);
    void MoveTo(TweenRecord& sequence, double position, bool fire);
    void SweepForward(TweenRecord& sequence, double from, double to, bool fire);
    void SweepBackward(TweenRecord& sequence, double from, double to);
    void PlayItem(const SequenceItem& item, double time, bool fire);

    StableSlots<TweenRecord>& slots_;
    const ObjectTable& table_;
};

}  // namespace engine
