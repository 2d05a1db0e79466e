#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/PoseSnapshot.h"
#include "engine/core/Component.h"

namespace engine {

// Plays procedural clips on its object and the object's children through a small state machine: named states,
// each playing one clip, and transitions between them on triggers, at exit times or straight away.
//
// The animator enters its default state (the first one added unless set) at its first update, and again after
// it has been disabled or its object deactivated; disabling also clears the triggers. Each update it advances
// the state on game time (or real time, see SetUpdateUnscaled) times its speed, takes at most one transition
// (transitions from any state first, then those of the current state, each in the order added; a transition
// from any state never re-enters the state it would leave) and poses the objects. A state is shown at
// normalized time 0 in the update that enters it and advances from the next one.
//
// Every pose starts from the rest values of all the properties the animator's tracks drive, so a property the
// current state leaves alone goes back to rest. A cross-fade blends from the pose on screen when it starts
// into the new state's live pose. Names that match no state or trigger log one warning each and are ignored.
// There is one layer: layer 0.
class Animator final : public Component {
  public:
    static constexpr int BASE_LAYER = 0;

    // Adds a state playing `clip`, its time running `speed` times as fast as the animator's. The first state
    // added is the default. Negative speeds count as 0. A name already taken logs a warning and the call is
    // ignored.
    void AddState(std::string name, AnimationClip clip, double speed = 1.0);
    void SetDefaultState(std::string_view name);
    void AddTransition(std::string_view from, std::string_view to, AnimatorTransition transition = {});
    void AddTransitionFromAnyState(std::string_view to, AnimatorTransition transition);

    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Jumps to the state at once, without blending, and poses it at `normalizedTime` (clamped to >= 0). The
    // next update shows that time too; the state advances from the update after.
    void Play(std::string_view state, int layer = BASE_LAYER, double normalizedTime = 0.0);
    // Starts the state from its beginning, blending into it over `duration` seconds.
    void CrossFade(std::string_view state, double duration, int layer = BASE_LAYER);

    double speed() const { return speed_; }
    // Multiplies the animator's time, cross-fades included; 0 freezes it. Negative speeds count as 0.
    void SetSpeed(double speed);
    bool updateUnscaled() const { return updateUnscaled_; }
    void SetUpdateUnscaled(bool unscaled) { updateUnscaled_ = unscaled; }

    // Empty before the animator has entered a state.
    std::string_view GetCurrentStateName() const;
    bool IsInState(std::string_view name) const;
    // Passes through the current state's clip: 0.5 is half way through the first pass; for a looping clip
    // the whole part counts completed loops, and a one-shot clip keeps counting past 1 while holding its end.
    double normalizedTime() const { return normalizedTime_; }
    bool isInTransition() const { return fadeDuration_ > 0.0; }

  private:
    struct State {
        std::string name;
        AnimationClip clip;
        double speed;
        std::vector<std::size_t> trackBindings;
    };
    struct Transition {
        std::optional<std::size_t> from;
        std::size_t to;
        std::optional<std::size_t> trigger;
        std::optional<double> exitTime;
        double duration;
    };
    struct Trigger {
        std::string name;
        bool set = false;
    };

    void Update() override;
    void OnDisable() override;

    std::optional<std::size_t> StateIndex(std::string_view name) const;
    // These look a name up and warn (once per name) when nothing has it.
    std::optional<std::size_t> KnownState(std::string_view name);
    std::optional<std::size_t> KnownTrigger(std::string_view name);
    bool KnownLayer(int layer);
    std::size_t TriggerIndex(const std::string& name);
    void AddTransitionFrom(std::optional<std::size_t> from, std::string_view to,
                           AnimatorTransition transition);
    void Enter(std::size_t state, double normalizedTime, double fadeDuration);
    void Advance(double deltaTime);
    const Transition* ReadyTransition() const;
    bool IsReady(const Transition& transition) const;
    void TakeTransition(const Transition& transition);
    void ApplyPose();
    double ClipProgress(const State& state) const;
    void WarnOnce(std::string_view problem, std::string_view name);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<Trigger> triggers_;
    std::optional<std::size_t> defaultState_;
    std::optional<std::size_t> currentState_;
    double normalizedTime_ = 0.0;
    bool holdTime_ = false;
    double speed_ = 1.0;
    bool updateUnscaled_ = false;
    double fadeElapsed_ = 0.0;
    double fadeDuration_ = 0.0;
    PoseSnapshot fadeFrom_;
    AnimationBindings bindings_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
