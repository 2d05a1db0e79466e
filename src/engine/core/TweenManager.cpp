/*
 * Takes each tween record through one life: Create fills a slot and notes the clock in anchor,
 * Update plays what is due through the player, Retire marks a record dead, and Compact frees it at
 * the end of Update. Dead records keep their slot until then, so callbacks can end tweens in the
 * middle of a loop over order_. Playing time is clock - (anchor + delay), so pausing and changing
 * clocks work by moving anchor. A tween put into a sequence gets a parent and is then played and
 * freed through it.
 */
#include "engine/core/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager::TweenManager(const ObjectTable& table, const Time& time, Log& log)
    : table_(table), time_(time), log_(log), player_(slots_, table) {}

void TweenManager::Update() {
    const std::size_t createdBefore = order_.size();
    // Goes by index because a callback may append to order_. The record reference below is held
    // across callbacks too, so slots_ must not move records when it grows.
    for (std::size_t i = 0; i < createdBefore; ++i) {
        TweenRecord& tween = slots_[order_[i]];
        if (!tween.alive || tween.parent != NO_SLOT || tween.paused) {
            continue;
        }
        if (!player_.TargetsAlive(tween)) {
            player_.Retire(tween);
            continue;
        }
        const double clock = ClockOf(tween);
        // With anchor 10, delay 0.5 and clock 10.75, the tween is played at time 0.25.
        const double startTime = tween.anchor + tween.delay;
        if (!IsDue(clock, startTime)) {
            continue;
        }
        tween.playing = true;
        const bool ended = player_.Play(tween, std::max(clock - startTime, 0.0), true);
        tween.playing = false;
        if (!tween.alive) {
            continue;
        }
        // A tween that reached its end ignores a completion asked for during the same step, so
        // onComplete runs once.
        if (ended) {
            Finish(tween);
        } else if (tween.completeRequested) {
            CompleteNow(tween);
        }
    }
    Compact();
}

void TweenManager::DropTargets(const ObjectIdSet& ids) {
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
        TweenRecord& tween = slots_[slot];
        // Walks the slots rather than order_, so items inside sequences are dropped too; their
        // sequence plays on and skips them.
        if (tween.alive && (ids.contains(tween.target) || ids.contains(tween.link))) {
            player_.Retire(tween);
        }
    }
}

Sequence TweenManager::CreateSequence() {
    TweenRecord& sequence = Create(TweenKind::Sequence, 0.0, {});
    sequence.timeline = std::make_unique<SequenceTimeline>();
    sequence.ease = Ease::Linear;
    return Sequence(*this, KeyOf(sequence));
}

Tween TweenManager::CreateDelayedCall(double delay, std::function<void()> call, bool ignoreTimeScale) {
    TweenRecord& tween = Create(TweenKind::Callback, 0.0, {});
    tween.delay = CheckedSeconds(delay, "delay");
    // Set through the function and not the field, so that the anchor taken in Create moves to the
    // chosen clock.
    SetIgnoreTimeScale(tween, ignoreTimeScale);
    tween.onComplete = std::move(call);
    return Tween(*this, KeyOf(tween));
}

TweenRecord& TweenManager::Create(TweenKind kind, double duration, ObjectId target) {
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        slot = slots_.Grow();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    TweenRecord& tween = slots_[slot];
    tween.slot = slot;
    tween.inUse = true;
    tween.alive = true;
    tween.kind = kind;
    tween.duration = CheckedSeconds(duration, "duration");
    tween.target = target;
    tween.anchor = ClockOf(tween);
    order_.push_back(slot);
    return tween;
}

TweenRecord* TweenManager::FindLive(TweenKey key) {
    return const_cast<TweenRecord*>(std::as_const(*this).FindLive(key));
}

const TweenRecord* TweenManager::FindLive(TweenKey key) const {
    if (key.slot >= slots_.size()) {
        return nullptr;
    }
    const TweenRecord& tween = slots_[key.slot];
    // Freeing a slot changes its generation, so a key to the slot's former tween no longer
    // matches.
    return tween.inUse && tween.alive && tween.generation == key.generation ? &tween : nullptr;
}

TweenRecord* TweenManager::FindOwnTimeline(TweenKey key, std::string_view action) {
    TweenRecord* tween = FindLive(key);
    if (tween != nullptr && tween->parent != NO_SLOT) {
        log_.Warning(std::string(action) + " ignored: a tween inside a sequence is played by its sequence");
        return nullptr;
    }
    return tween;
}

TweenRecord* TweenManager::FindUnstarted(TweenKey key, std::string_view action) {
    TweenRecord* tween = FindOwnTimeline(key, action);
    if (tween != nullptr && tween->started) {
        log_.Warning(std::string(action) + " ignored: the tween has already started");
        return nullptr;
    }
    return tween;
}

const TweenRecord& TweenManager::RootOf(const TweenRecord& tween) const {
    const TweenRecord* root = &tween;
    while (root->parent != NO_SLOT) {
        root = &slots_[root->parent];
    }
    return *root;
}

double TweenManager::ClockOf(const TweenRecord& tween) const {
    return tween.ignoreTimeScale ? time_.unscaledTime() : time_.time();
}

double TweenManager::CheckedSeconds(double seconds, std::string_view what) {
    // NaN fails the first test and infinity the second; both become 0, as does -1.
    if (seconds >= 0.0 && std::isfinite(seconds)) {
        return seconds;
    }
    log_.Warning("Tween " + std::string(what) + " must be a finite number of seconds >= 0, got " +
                 std::to_string(seconds) + "; using 0");
    return 0.0;
}

void TweenManager::Kill(TweenRecord& tween, bool complete) {
    // A tween whose target is gone cannot be given its end value, so it is dropped without
    // callbacks even when completion was asked for.
    if (!complete || !player_.TargetsAlive(tween)) {
        player_.Retire(tween);
    } else if (tween.playing) {
        // Completed from one of its own callbacks: finish the step under way first.
        tween.completeRequested = true;
    } else {
        CompleteNow(tween);
    }
}

void TweenManager::Finish(TweenRecord& tween) {
    // Retired first, so that inside onComplete the handle is already inactive and a Kill from
    // there cannot complete it twice. The record itself stays until Compact.
    player_.Retire(tween);
    player_.Notify(tween, &TweenRecord::onComplete);
}

void TweenManager::CompleteNow(TweenRecord& tween) {
    // Marked as playing so that a completing Kill from onUpdate only sets completeRequested and
    // does not re-enter this function.
    tween.playing = true;
    player_.PlayToEnd(tween);
    tween.playing = false;
    if (tween.alive) {
        Finish(tween);
    }
}

void TweenManager::SetIgnoreTimeScale(TweenRecord& tween, bool ignoreTimeScale) {
    // Keeps the time already played (or waited) when moving to the other clock.
    const double before = ClockOf(tween);
    tween.ignoreTimeScale = ignoreTimeScale;
    // With time 10, unscaled time 14 and anchor 8, the shift is 4 and the anchor becomes 12: 2
    // seconds have passed on either clock.
    const double shift = ClockOf(tween) - before;
    tween.anchor += shift;
    tween.pausedAt += shift;
}

void TweenManager::SetPaused(TweenRecord& tween, bool paused) {
    if (paused == tween.paused) {
        return;
    }
    if (paused) {
        tween.pausedAt = ClockOf(tween);
    } else {
        // Paused at 5 and resumed at 9, the anchor moves 4 later, so the pause does not count as
        // played time.
        tween.anchor += ClockOf(tween) - tween.pausedAt;
    }
    tween.paused = paused;
}

TweenRecord* TweenManager::FindEditableSequence(TweenKey key) {
    TweenRecord* sequence = FindLive(key);
    if (sequence == nullptr) {
        return nullptr;
    }
    // A parent holds a copy of this sequence's span taken when it was added, so later growth would
    // not reach it.
    if (sequence->parent != NO_SLOT || sequence->started) {
        log_.Warning(
            "A sequence that is playing or inside another sequence cannot change; the change is ignored");
        return nullptr;
    }
    return sequence;
}

void TweenManager::AddToSequence(TweenKey sequenceKey, SequencePlacement placement, double at,
                                 TweenKey childKey) {
    TweenRecord* sequence = FindEditableSequence(sequenceKey);
    if (sequence == nullptr) {
        return;
    }
    TweenRecord* child = FindLive(childKey);
    // The sequence being edited has no parent, so refusing the sequence itself and any tween with
    // a parent rules out cycles, and the walk in RootOf comes to an end.
    if (child == nullptr || child == sequence || child->parent != NO_SLOT || child->started) {
        log_.Warning(
            "Only a tween that has not started and is in no sequence can go into a sequence; ignored");
        return;
    }
    // Must come before the span is worked out: a negative loop count could give a negative span.
    if (child->loops < 0) {
        log_.Warning("A tween inside a sequence cannot loop forever; it plays once");
        child->loops = 1;
    }
    SequenceTimeline& timeline = *sequence->timeline;
    double start = timeline.lastItemAt;
    if (placement == SequencePlacement::Append) {
        start = sequence->duration;
    } else if (placement == SequencePlacement::Insert) {
        start = CheckedSeconds(at, "insert time");
    }
    // A delay of 0.5 and 3 loops of 2 seconds span 6.5; inserted at 1 into a sequence of 3
    // seconds, the child extends it to 7.5.
    const double span = child->delay + child->duration * child->loops;
    child->parent = sequence->slot;
    timeline.items.push_back({child->slot, start, span});
    timeline.lastItemAt = start;
    sequence->duration = std::max(sequence->duration, start + span);
}

void TweenManager::AddCallbackToSequence(TweenKey sequenceKey, SequencePlacement placement, double at,
                                         std::function<void()> call) {
    // Checked before Create, since a callback left without a sequence would stay in order_ and run
    // by itself in a later Update.
    if (FindEditableSequence(sequenceKey) == nullptr) {
        return;
    }
    TweenRecord& callback = Create(TweenKind::Callback, 0.0, {});
    callback.onComplete = std::move(call);
    AddToSequence(sequenceKey, placement, at, KeyOf(callback));
}

void TweenManager::AppendInterval(TweenKey sequenceKey, double seconds) {
    if (TweenRecord* sequence = FindEditableSequence(sequenceKey)) {
        // The gap counts as the last item: in a sequence of 2 seconds, an interval of 1 puts
        // lastItemAt at 2 and the end at 3, where the next appended item starts.
        sequence->timeline->lastItemAt = sequence->duration;
        sequence->duration += CheckedSeconds(seconds, "interval");
    }
}

template <class Match>
std::size_t TweenManager::KillWhere(Match match, bool complete) {
    std::size_t killed = 0;
    // Completing runs callbacks, which may create tweens: those are not part of this kill.
    const std::size_t createdBefore = order_.size();
    for (std::size_t i = 0; i < createdBefore; ++i) {
        TweenRecord& tween = slots_[order_[i]];
        if (tween.alive && tween.parent == NO_SLOT && match(tween)) {
            Kill(tween, complete);
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenManager::Kill(std::string_view id, bool complete) {
    return KillWhere([&](const TweenRecord& tween) { return tween.id == id; }, complete);
}

std::size_t TweenManager::KillTweensOf(const Object& object, bool complete) {
    // Copied up front, so matching does not need the object after completion callbacks have run.
    const ObjectId id = object.id();
    return KillWhere([&](const TweenRecord& tween) { return tween.target == id || tween.link == id; },
                     complete);
}

std::size_t TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenRecord&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object& object) const {
    const ObjectId id = object.id();
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
        const TweenRecord& tween = slots_[slot];
        if (tween.alive && (tween.target == id || tween.link == id) && RootOf(tween).alive) {
            return true;
        }
    }
    return false;
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(std::count_if(order_.begin(), order_.end(), [&](std::uint32_t slot) {
        return slots_[slot].alive && slots_[slot].parent == NO_SLOT;
    }));
}

void TweenManager::Compact() {
    std::erase_if(order_, [&](std::uint32_t slot) {
        TweenRecord& tween = slots_[slot];
        if (!tween.inUse || tween.parent != NO_SLOT) {
            // Freed with its sequence already, or played by its sequence from now on.
            return true;
        }
        if (!tween.alive) {
            // Freeing the slot just as it leaves order_ keeps a reused slot from being listed
            // twice.
            Free(slot);
            return true;
        }
        return false;
    });
}

void TweenManager::Free(std::uint32_t slot) {
    TweenRecord& tween = slots_[slot];
    if (tween.timeline) {
        for (const SequenceItem& item : tween.timeline->items) {
            // Items go first, while the timeline that lists them still exists; resetting the
            // record below destroys it.
            Free(item.slot);
        }
    }
    // When the counter wraps, 0 is skipped and it goes on at 1.
    const std::uint32_t nextGeneration = tween.generation + 1 == 0 ? 1 : tween.generation + 1;
    tween = TweenRecord{};
    tween.generation = nextGeneration;
    freeSlots_.push_back(slot);
}

}  // namespace engine
