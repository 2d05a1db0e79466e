/*
 * Passes each building call on to the tween manager, which holds the timeline under this handle's
 * key. A handle without a manager ignores the calls and still returns itself, so chaining works on
 * it too. Tweens go through Add, while intervals and callbacks go to the manager directly.
 */
#include "engine/core/Sequence.h"

#include "engine/base/Log.h"
#include "engine/core/TweenManager.h"

namespace engine {

Sequence& Sequence::Append(const Tween& tween) {
    return Add(SequencePlacement::Append, 0.0, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Add(SequencePlacement::Join, 0.0, tween);
}

Sequence& Sequence::Insert(double at, const Tween& tween) {
    return Add(SequencePlacement::Insert, at, tween);
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (manager_ != nullptr) {
        manager_->AppendInterval(key_, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    if (manager_ != nullptr) {
        manager_->AddCallbackToSequence(key_, SequencePlacement::Append, 0.0, std::move(call));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> call) {
    if (manager_ != nullptr) {
        manager_->AddCallbackToSequence(key_, SequencePlacement::Insert, at, std::move(call));
    }
    return *this;
}

Sequence::operator Tween() const {
    // The result carries the same manager and key, so it refers to this timeline and does not copy
    // it.
    return manager_ != nullptr ? Tween(*manager_, key_) : Tween();
}

Sequence& Sequence::Add(SequencePlacement placement, double at, const Tween& tween) {
    if (manager_ == nullptr) {
        return *this;
    }
    // Only the key is passed on below, so a tween of another manager has to be caught here. A
    // tween handle with no manager passes this test.
    if (tween.manager_ != nullptr && tween.manager_ != manager_) {
        manager_->log_.Warning("A sequence can hold only tweens of its own engine; ignored");
        return *this;
    }
    manager_->AddToSequence(key_, placement, at, tween.key_);
    return *this;
}

}  // namespace engine
