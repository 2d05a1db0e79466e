/*
 * Turns the chained calls on a tween handle into edits of the record its manager holds. Each call
 * looks the record up again by key, through Live or Controllable, and does nothing when that gives
 * null, so a handle may outlive its tween. Plain settings are written straight into the record;
 * changes of clock, pausing and ending go through the manager, which has to shift the anchor or
 * run callbacks. Setters return the handle even when ignored, so a chain carries on.
 */
#include "engine/core/TweenControls.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenManager.h"

namespace engine {

template <class Self>
TweenRecord* TweenControls<Self>::Live() const {
    return manager_ != nullptr ? manager_->FindLive(key_) : nullptr;
}

template <class Self>
TweenRecord* TweenControls<Self>::Controllable(std::string_view action, bool unstarted) const {
    if (manager_ == nullptr) {
        return nullptr;
    }
    return unstarted ? manager_->FindUnstarted(key_, action) : manager_->FindOwnTimeline(key_, action);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Live() != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    const TweenRecord* tween = Live();
    // The pause flag is read from the outermost sequence, since an item follows its parent's time.
    // A tween still waiting out its delay counts as playing.
    return tween != nullptr && !manager_->RootOf(*tween).paused;
}

template <class Self>
double TweenControls<Self>::Elapsed() const {
    const TweenRecord* tween = Live();
    return tween != nullptr ? tween->elapsed : 0.0;
}

template <class Self>
double TweenControls<Self>::Duration(bool includeLoops) const {
    const TweenRecord* tween = Live();
    if (tween == nullptr) {
        return 0.0;
    }
    if (!includeLoops) {
        return tween->duration;
    }
    // Three loops of 2 seconds give 6; the delay is not counted.
    return tween->loops < 0 ? std::numeric_limits<double>::infinity() : tween->duration * tween->loops;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (TweenRecord* tween = Live()) {
        tween->ease = ease;
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(double seconds) {
    if (TweenRecord* tween = Controllable("SetDelay", true)) {
        tween->delay = manager_->CheckedSeconds(seconds, "delay");
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    TweenRecord* tween = Controllable("SetLoops", true);
    if (tween == nullptr) {
        return self();
    }
    // A sequence's timeline position uses only the eased fraction, so the loop offset of
    // Incremental would have no effect on it.
    if (type == LoopType::Incremental && tween->kind == TweenKind::Sequence) {
        manager_->log_.Warning("A sequence cannot loop incrementally; it restarts each loop instead");
        type = LoopType::Restart;
    }
    // A count of -5 is stored as INFINITE_LOOPS, 0 as 1 and 3 as 3, so a count that is not
    // negative can be multiplied by the duration.
    tween->loops = count < 0 ? INFINITE_LOOPS : std::max(count, 1);
    tween->loopType = type;
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool ignoreTimeScale) {
    if (TweenRecord* tween = Controllable("SetUpdate")) {
        manager_->SetIgnoreTimeScale(*tween, ignoreTimeScale);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> call) {
    if (TweenRecord* tween = Live()) {
        tween->onComplete = std::move(call);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> call) {
    if (TweenRecord* tween = Live()) {
        tween->onUpdate = std::move(call);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetId(std::string id) {
    if (TweenRecord* tween = Live()) {
        tween->id = std::move(id);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Object& owner) {
    if (TweenRecord* tween = Live()) {
        // Keeps only the id, not the object; a second call replaces the first.
        tween->link = owner.id();
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::Pause() {
    if (TweenRecord* tween = Controllable("Pause")) {
        manager_->SetPaused(*tween, true);
    }
    return self();
}

template <class Self>
Self& TweenControls<Self>::Play() {
    if (TweenRecord* tween = Controllable("Play")) {
        manager_->SetPaused(*tween, false);
    }
    return self();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (TweenRecord* tween = Controllable("Kill")) {
        manager_->Kill(*tween, complete);
    }
}

// The member bodies are in this source file, so each handle type needs its instantiation here; a
// new one without it would fail to link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace engine
