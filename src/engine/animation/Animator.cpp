/*
 * Runs a state machine over clips and writes the resulting pose to the object tree. Names are
 * turned into indices into vectors that only grow, so states, transitions and triggers refer to
 * one another by index. An update enters the default state if none is current, advances time,
 * takes at most one ready transition and then poses. Play and CrossFade share Enter with the
 * transitions, and pose at once when the component is active.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void Animator::AddState(std::string name, AnimationClip clip, double speed) {
    if (StateIndex(name)) {
        WarnOnce("a second state named", name);
        return;
    }
    State state{std::move(name), std::move(clip), speed > 0.0 ? speed : 0.0, {}};
    // Entry i of trackBindings belongs to track i of the clip; ApplyPose walks both by the same
    // index.
    for (const KeyframeTrack& track : state.clip.tracks()) {
        state.trackBindings.push_back(bindings_.Bind(track.target, track.property));
    }
    states_.push_back(std::move(state));
    if (!defaultState_) {
        defaultState_ = states_.size() - 1;
    }
}

void Animator::SetDefaultState(std::string_view name) {
    if (const auto state = KnownState(name)) {
        defaultState_ = state;
    }
}

void Animator::AddTransition(std::string_view from, std::string_view to, AnimatorTransition transition) {
    // An unknown source has to stop here: passed on as an empty index it would mean a transition
    // from any state.
    if (const auto source = KnownState(from)) {
        AddTransitionFrom(source, to, std::move(transition));
    }
}

void Animator::AddTransitionFromAnyState(std::string_view to, AnimatorTransition transition) {
    AddTransitionFrom(std::nullopt, to, std::move(transition));
}

void Animator::AddTransitionFrom(std::optional<std::size_t> from, std::string_view to,
                                 AnimatorTransition transition) {
    const auto target = KnownState(to);
    if (!target) {
        return;
    }
    std::optional<std::size_t> trigger;
    if (!transition.trigger.empty()) {
        trigger = TriggerIndex(transition.trigger);
    }
    const double duration = transition.duration > 0.0 ? transition.duration : 0.0;
    transitions_.push_back(Transition{from, *target, trigger, transition.exitTime, duration});
}

void Animator::SetTrigger(std::string_view name) {
    // Trigger names exist only once a transition uses them, so setting one earlier is dropped with
    // a warning.
    if (const auto trigger = KnownTrigger(name)) {
        triggers_[*trigger].set = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto trigger = KnownTrigger(name)) {
        triggers_[*trigger].set = false;
    }
}

void Animator::Play(std::string_view state, int layer, double normalizedTime) {
    const auto target = KnownState(state);
    if (!target || !KnownLayer(layer)) {
        return;
    }
    Enter(*target, normalizedTime > 0.0 ? normalizedTime : 0.0, 0.0);
    if (isActiveAndEnabled()) {
        ApplyPose();
    }
}

void Animator::CrossFade(std::string_view state, double duration, int layer) {
    const auto target = KnownState(state);
    if (!target || !KnownLayer(layer)) {
        return;
    }
    Enter(*target, 0.0, duration);
    if (isActiveAndEnabled()) {
        ApplyPose();
    }
}

void Animator::SetSpeed(double speed) {
    speed_ = speed > 0.0 ? speed : 0.0;
}

std::string_view Animator::GetCurrentStateName() const {
    return currentState_ ? std::string_view(states_[*currentState_].name) : std::string_view();
}

bool Animator::IsInState(std::string_view name) const {
    return currentState_ && states_[*currentState_].name == name;
}

void Animator::Update() {
    if (!defaultState_) {
        return;
    }
    if (!currentState_) {
        Enter(*defaultState_, 0.0, 0.0);
    }
    const Time& clock = engine().time();
    // A state entered by Play, CrossFade or the default entry above is first shown at its starting
    // time, so the first advance is skipped.
    if (holdTime_) {
        holdTime_ = false;
    } else {
        Advance(updateUnscaled_ ? clock.unscaledDeltaTime() : clock.deltaTime());
    }
    if (const Transition* transition = ReadyTransition()) {
        TakeTransition(*transition);
        // This update is the one that enters the new state; it advances from the next.
        holdTime_ = false;
    }
    ApplyPose();
}

void Animator::OnDisable() {
    // With no current state, the next Update enters the default state again, and that entry has
    // nothing to fade from.
    currentState_.reset();
    holdTime_ = false;
    fadeDuration_ = 0.0;
    fadeFrom_.Clear();
    for (Trigger& trigger : triggers_) {
        trigger.set = false;
    }
}

void Animator::Enter(std::size_t state, double normalizedTime, double fadeDuration) {
    // The capture reads the transforms as they stand, before the new state has posed anything, so
    // a fade interrupted halfway blends on from the mixed pose.
    if (fadeDuration > 0.0 && currentState_) {
        fadeFrom_.Capture(transform());
        fadeElapsed_ = 0.0;
        fadeDuration_ = fadeDuration;
    } else {
        fadeFrom_.Clear();
        fadeDuration_ = 0.0;
    }
    currentState_ = state;
    normalizedTime_ = normalizedTime;
    holdTime_ = true;
}

void Animator::Advance(double deltaTime) {
    const double scaled = deltaTime * speed_;
    const State& state = states_[*currentState_];
    // Time is counted in clip lengths: a 2 second clip at speed 1 gains 0.25 from a step of 0.5
    // seconds. MIN_LENGTH keeps the divisor above zero.
    normalizedTime_ += scaled * state.speed / state.clip.length();
    if (fadeDuration_ > 0.0) {
        fadeElapsed_ += scaled;
        if (IsDue(fadeElapsed_, fadeDuration_)) {
            fadeDuration_ = 0.0;
            fadeFrom_.Clear();
        }
    }
}

const Animator::Transition* Animator::ReadyTransition() const {
    for (const Transition& transition : transitions_) {
        // Without the check on `to`, an any-state transition that has no conditions would restart
        // its own target on every update.
        if (!transition.from && transition.to != *currentState_ && IsReady(transition)) {
            return &transition;
        }
    }
    for (const Transition& transition : transitions_) {
        if (transition.from == currentState_ && IsReady(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

bool Animator::IsReady(const Transition& transition) const {
    if (transition.trigger && !triggers_[*transition.trigger].set) {
        return false;
    }
    // The exit time is compared with the unwrapped time, so 2.0 on a looping clip waits for the
    // end of the second pass. A trigger set earlier stays set meanwhile.
    return !transition.exitTime || IsDue(normalizedTime_, *transition.exitTime);
}

void Animator::TakeTransition(const Transition& transition) {
    if (transition.trigger) {
        triggers_[*transition.trigger].set = false;
    }
    Enter(transition.to, 0.0, transition.duration);
}

void Animator::ApplyPose() {
    const State& state = states_[*currentState_];
    // Resolving comes first because it notes the rest values, which must be read before this pose
    // overwrites the targets.
    bindings_.Resolve(transform(),
                      [this](std::string_view path) { WarnOnce("no object at track path", path); });
    bindings_.ResetToRest();
    const double progress = ClipProgress(state);
    const double seconds = progress * state.clip.length();
    for (std::size_t i = 0; i < state.trackBindings.size(); ++i) {
        bindings_.SetValue(state.trackBindings[i], AnimationClip::Sample(state.clip.tracks()[i], seconds));
    }
    bindings_.Apply();
    if (state.clip.sampler()) {
        state.clip.sampler()(transform(), progress);
    }
    // The blend comes last so that it covers the sampler's changes too. At 0.125 seconds into a
    // 0.5 second fade the new pose has a weight of 0.25.
    if (fadeDuration_ > 0.0) {
        fadeFrom_.BlendOnto(static_cast<float>(fadeElapsed_ / fadeDuration_));
    }
}

double Animator::ClipProgress(const State& state) const {
    // 2.25 gives 0.25 for a looping clip, and exactly 1.0 gives 0, so it wraps to its start rather
    // than showing its end; a one-shot clip at 2.25 gives 1.
    if (state.clip.loop()) {
        return normalizedTime_ - std::floor(normalizedTime_);
    }
    return normalizedTime_ < 1.0 ? normalizedTime_ : 1.0;
}

std::optional<std::size_t> Animator::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> Animator::KnownState(std::string_view name) {
    const auto state = StateIndex(name);
    if (!state) {
        WarnOnce("no state named", name);
    }
    return state;
}

std::optional<std::size_t> Animator::KnownTrigger(std::string_view name) {
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i].name == name) {
            return i;
        }
    }
    WarnOnce("no transition uses the trigger", name);
    return std::nullopt;
}

std::size_t Animator::TriggerIndex(const std::string& name) {
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i].name == name) {
            return i;
        }
    }
    triggers_.push_back(Trigger{name});
    return triggers_.size() - 1;
}

bool Animator::KnownLayer(int layer) {
    if (layer != BASE_LAYER) {
        WarnOnce("no layer", std::to_string(layer));
        return false;
    }
    return true;
}

void Animator::WarnOnce(std::string_view problem, std::string_view name) {
    // The set is never cleared, so each pairing of problem and name is logged once in the
    // animator's lifetime, even across disabling.
    std::string key = std::string(problem) + '\n' + std::string(name);
    if (warned_.insert(std::move(key)).second) {
        engine().log().Warning("Animator on '" + gameObject().name() + "': " + std::string(problem) + " '" +
                               std::string(name) + "', ignored");
    }
}

}  // namespace engine
