#include "engine/core/TweenPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ObjectTable.h"
#include "engine/core/Time.h"
#include "engine/core/TweenValues.h"
#include "engine/curves/Easing.h"

namespace engine {
namespace {

bool IsReversed(const TweenRecord& tween, double loop) {
    return tween.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0;
}

TweenPoint PointAt(const TweenRecord& tween, double loop, double fraction) {
    const bool reversed = IsReversed(tween, loop);
    return {tween.loopType == LoopType::Incremental ? loop : 0.0,
            EvaluateEase(tween.ease, reversed ? 1.0 - fraction : fraction), reversed};
}

// Where a sequence's timeline stands at this fraction of this loop; its ease shapes the whole timeline.
double TimelinePosition(const TweenRecord& sequence, double loop, double fraction) {
    return sequence.duration * PointAt(sequence, loop, fraction).eased;
}

// How many loops a tween has played once it ends now: all of them, or when looping forever, up to the end of
// the current one. A tween without duration plays once.
double LoopsAtEnd(const TweenRecord& tween) {
    if (tween.duration <= 0.0) {
        return 1.0;
    }
    if (tween.loops >= 0) {
        return tween.loops;
    }
    return std::floor(tween.elapsed / tween.duration) + 1.0;
}

// Stable, and without allocating: a sweep touches only a handful of items.
template <class Before>
void InsertionSort(std::vector<std::uint32_t>& values, Before before) {
    for (std::size_t i = 1; i < values.size(); ++i) {
        const std::uint32_t value = values[i];
        std::size_t j = i;
        for (; j > 0 && before(value, values[j - 1]); --j) {
            values[j] = values[j - 1];
        }
        values[j] = value;
    }
}

}  // namespace

bool TweenPlayer::Play(TweenRecord& tween, double time, bool fire) {
    if (!tween.started) {
        Start(tween);
    }
    const bool reachesEnd =
        tween.duration <= 0.0 || (tween.loops >= 0 && IsDue(time, tween.duration * tween.loops));
    if (reachesEnd) {
        GoToEnd(tween, fire);
    } else {
        tween.elapsed = time;
        const double loop = std::floor(time / tween.duration);
        GoTo(tween, loop, time / tween.duration - loop, fire);
    }
    if (fire && tween.alive) {
        Notify(tween, &TweenRecord::onUpdate);
    }
    return reachesEnd;
}

void TweenPlayer::PlayToEnd(TweenRecord& tween) {
    if (!tween.started) {
        Start(tween);
    }
    GoToEnd(tween, true);
    if (tween.alive) {
        Notify(tween, &TweenRecord::onUpdate);
    }
}

void TweenPlayer::Start(TweenRecord& tween) {
    tween.started = true;
    if (tween.timeline) {
        tween.timeline->sweep.reserve(tween.timeline->items.size());
    } else {
        CaptureStart(tween);
    }
}

void TweenPlayer::GoTo(TweenRecord& tween, double loop, double fraction, bool fire) {
    if (tween.timeline) {
        PlayTimeline(tween, loop, fraction, fire);
    } else {
        ApplyPoint(tween, PointAt(tween, loop, fraction));
    }
}

void TweenPlayer::GoToEnd(TweenRecord& tween, bool fire) {
    const double loops = LoopsAtEnd(tween);
    tween.elapsed = loops * std::max(tween.duration, 0.0);
    GoTo(tween, loops - 1.0, 1.0, fire);
}

void TweenPlayer::PlayTimeline(TweenRecord& sequence, double loop, double fraction, bool fire) {
    SequenceTimeline& timeline = *sequence.timeline;
    if (loop < timeline.loop) {
        // Only a parent sequence going back moves a timeline to an earlier loop: start again, silently.
        MoveTo(sequence, 0.0, false);
        timeline.loop = 0.0;
    }
    while (timeline.loop < loop && sequence.alive) {
        MoveTo(sequence, TimelinePosition(sequence, timeline.loop, 1.0), fire);
        timeline.loop += 1.0;
        if (sequence.loopType != LoopType::Yoyo) {
            MoveTo(sequence, 0.0, false);
        }
    }
    if (sequence.alive) {
        MoveTo(sequence, TimelinePosition(sequence, loop, fraction), fire);
    }
}

void TweenPlayer::MoveTo(TweenRecord& sequence, double position, bool fire) {
    SequenceTimeline& timeline = *sequence.timeline;
    const double from = timeline.position;
    timeline.position = position;
    if (position > from) {
        SweepForward(sequence, from, position, fire);
    } else if (position < from) {
        SweepBackward(sequence, from, position);
        if (position <= 0.0) {
            // Back at the start: the next pass plays the items at 0 again.
            timeline.position = BEFORE_START;
        }
    }
}

// Plays, in time order, every item whose span meets (from, to]: items that end on the way first, at their end
// times, then the ones still running. Each item that ends in the pass ends exactly once.
void TweenPlayer::SweepForward(TweenRecord& sequence, double from, double to, bool fire) {
    SequenceTimeline& timeline = *sequence.timeline;
    const std::vector<SequenceItem>& items = timeline.items;
    timeline.sweep.clear();
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        if (IsDue(to, items[i].at) && !IsDue(from, items[i].at + items[i].span)) {
            timeline.sweep.push_back(i);
        }
    }
    const auto when = [&](std::uint32_t i) { return std::min(items[i].at + items[i].span, to); };
    InsertionSort(timeline.sweep, [&](std::uint32_t a, std::uint32_t b) { return when(a) < when(b); });
    for (std::uint32_t i : timeline.sweep) {
        if (!sequence.alive) {
            return;
        }
        PlayItem(items[i], std::clamp(to - items[i].at, 0.0, items[i].span), fire);
    }
}

// Going back only rewinds values, latest items first, so that the earliest one's value is the one left.
void TweenPlayer::SweepBackward(TweenRecord& sequence, double from, double to) {
    SequenceTimeline& timeline = *sequence.timeline;
    const std::vector<SequenceItem>& items = timeline.items;
    timeline.sweep.clear();
    for (std::uint32_t i = static_cast<std::uint32_t>(items.size()); i-- > 0;) {
        if (IsDue(from, items[i].at) && IsDue(items[i].at + items[i].span, to)) {
            timeline.sweep.push_back(i);
        }
    }
    const auto when = [&](std::uint32_t i) { return std::max(items[i].at, to); };
    InsertionSort(timeline.sweep, [&](std::uint32_t a, std::uint32_t b) { return when(a) > when(b); });
    for (std::uint32_t i : timeline.sweep) {
        if (!sequence.alive) {
            return;
        }
        PlayItem(items[i], std::clamp(to - items[i].at, 0.0, items[i].span), false);
    }
}

void TweenPlayer::PlayItem(const SequenceItem& item, double time, bool fire) {
    TweenRecord& child = slots_[item.slot];
    if (!child.alive) {
        return;
    }
    if (!TargetsAlive(child)) {
        Retire(child);
        return;
    }
    if (!IsDue(time, child.delay)) {
        if (child.started) {
            Play(child, 0.0, false);
        }
        return;
    }
    if (Play(child, std::max(time - child.delay, 0.0), fire) && fire && child.alive) {
        Notify(child, &TweenRecord::onComplete);
    }
}

void TweenPlayer::Notify(TweenRecord& tween, std::function<void()> TweenRecord::*callback) {
    if (!(tween.*callback)) {
        return;
    }
    // Moved out while it runs, so that it can replace itself; put back unless it did.
    std::function<void()> call = std::move(tween.*callback);
    call();
    if (!(tween.*callback)) {
        tween.*callback = std::move(call);
    }
}

void TweenPlayer::Retire(TweenRecord& tween) {
    tween.alive = false;
    if (tween.timeline) {
        for (const SequenceItem& item : tween.timeline->items) {
            Retire(slots_[item.slot]);
        }
    }
}

bool TweenPlayer::TargetsAlive(const TweenRecord& tween) const {
    return (tween.target.IsNull() || table_.IsAlive(tween.target)) &&
           (tween.link.IsNull() || table_.IsAlive(tween.link));
}

}  // namespace engine
