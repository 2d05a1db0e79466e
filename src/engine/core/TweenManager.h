#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/StableSlots.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenPlayer.h"
#include "engine/core/TweenRecord.h"

namespace engine {

class Log;
class Object;
class ObjectTable;
class Time;

// Runs the engine's tweens, sequences and tween delayed callbacks in the tween phase of each frame, in the
// order they were created; one created during that phase first plays in the next frame. Times are absolute on
// each tween's clock (scaled game time, or unscaled with SetUpdate(true)), so long loops never drift.
// Destroying an object drops the tweens that target it or are tied to it, without callbacks.
class TweenManager {
  public:
    TweenManager(const ObjectTable& table, const Time& time, Log& log);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The tween phase of the frame.
    void Update();
    // Drops, without callbacks, every tween that targets or is tied to one of these objects.
    void DropTargets(const ObjectIdSet& ids);

    Sequence CreateSequence();
    // Calls `call` once after `delay` seconds, on the tween clock of choice.
    Tween CreateDelayedCall(double delay, std::function<void()> call, bool ignoreTimeScale = false);

    // Each returns how many running tweens and sequences it killed.
    std::size_t Kill(std::string_view id, bool complete = false);
    std::size_t KillTweensOf(const Object& object, bool complete = false);
    std::size_t KillAll(bool complete = false);
    // Whether a running tween (on its own or in a running sequence) targets or is tied to the object.
    bool IsTweening(const Object& object) const;
    // Tweens, sequences and delayed callbacks running on their own (not counting those inside sequences).
    std::size_t activeCount() const;

  private:
    template <class Self>
    friend class TweenControls;
    friend class Tween;
    friend class Sequence;
    friend class Tweens;

    TweenRecord& Create(TweenKind kind, double duration, ObjectId target);
    TweenKey KeyOf(const TweenRecord& tween) const { return {tween.slot, tween.generation}; }
    TweenRecord* FindLive(TweenKey key);
    const TweenRecord* FindLive(TweenKey key) const;
    // The live tween if it plays on its own; else null, with a warning when it is in a sequence.
    TweenRecord* FindOwnTimeline(TweenKey key, std::string_view action);
    // As FindOwnTimeline, and only before it starts.
    TweenRecord* FindUnstarted(TweenKey key, std::string_view action);
    const TweenRecord& RootOf(const TweenRecord& tween) const;
    double ClockOf(const TweenRecord& tween) const;
    double CheckedSeconds(double seconds, std::string_view what);

    void Kill(TweenRecord& tween, bool complete);
    void Finish(TweenRecord& tween);
    void CompleteNow(TweenRecord& tween);
    void SetIgnoreTimeScale(TweenRecord& tween, bool ignoreTimeScale);
    void SetPaused(TweenRecord& tween, bool paused);

    // Sequence building, for the Sequence handle.
    TweenRecord* FindEditableSequence(TweenKey key);
    void AddToSequence(TweenKey sequence, SequencePlacement placement, double at, TweenKey child);
    void AddCallbackToSequence(TweenKey sequence, SequencePlacement placement, double at,
                               std::function<void()> call);
    void AppendInterval(TweenKey sequence, double seconds);

    template <class Match>
    std::size_t KillWhere(Match match, bool complete);
    void Compact();
    void Free(std::uint32_t slot);

    const ObjectTable& table_;
    const Time& time_;
    Log& log_;
    StableSlots<TweenRecord> slots_;
    TweenPlayer player_;
    // Slots of the tweens that play on their own, in creation order.
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> freeSlots_;
};

}  // namespace engine
