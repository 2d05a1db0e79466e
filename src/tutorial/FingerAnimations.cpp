/*
 * Builds three looping clips from keyframes in code and registers them as states of the animator
 * it is given. Their tracks all address the hand child, not the animated object itself, so the
 * object's own position stays free for whatever places it. Each position track ends on the pose it
 * began with, which keeps the loops free of a jump.
 */
#include "tutorial/FingerAnimations.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

namespace {

using engine::AnimatedProperty;
using engine::Ease;
using engine::Keyframe;
using engine::KeyframeTrack;

constexpr double HOVER_LENGTH = 1.4;
constexpr float HOVER_DIP = 14.0f;
constexpr double TAP_LENGTH = 1.1;
// The finger comes down on the point, presses a little and lifts off again.
constexpr float TAP_LIFT = 36.0f;
constexpr float PRESSED_SCALE = 0.86f;
constexpr double SWIPE_LENGTH = 1.8;
constexpr double TRIGGER_BLEND = 0.1;

KeyframeTrack Track(AnimatedProperty property, std::vector<Keyframe> keys) {
    return {FingerAnimations::HAND_CHILD, property, std::move(keys)};
}

engine::AnimationClip Hover() {
    engine::AnimationClip clip(HOVER_LENGTH, true);
    // Sinks from 0 to -14 at 0.7 s and is back at 0 at 1.4 s.
    clip.AddTrack(Track(AnimatedProperty::LocalPosition,
                        {{0.0, {0.0f, 0.0f, 0.0f}},
                         {HOVER_LENGTH * 0.5, {0.0f, -HOVER_DIP, 0.0f}, Ease::InOutSine},
                         {HOVER_LENGTH, {0.0f, 0.0f, 0.0f}, Ease::InOutSine}}));
    return clip;
}

engine::AnimationClip Tap() {
    engine::AnimationClip clip(TAP_LENGTH, true);
    // The hand rises from (18, -36) to the origin by 0.35 s, stays there until 0.55 s and is back
    // at its start at 1.1 s. The inner times are absolute, so TAP_LENGTH has to stay above 0.6 for
    // the keys of both tracks to fit in the clip.
    clip.AddTrack(Track(AnimatedProperty::LocalPosition,
                        {{0.0, {TAP_LIFT * 0.5f, -TAP_LIFT, 0.0f}},
                         {0.35, {0.0f, 0.0f, 0.0f}, Ease::OutQuad},
                         {0.55, {0.0f, 0.0f, 0.0f}},
                         {TAP_LENGTH, {TAP_LIFT * 0.5f, -TAP_LIFT, 0.0f}, Ease::InOutSine}}));
    // The press falls inside the stretch where the position is held: the scale shrinks from 0.35
    // to 0.45 s and is full again at 0.6 s, just after the hand has begun to leave.
    clip.AddTrack(
        Track(AnimatedProperty::LocalScale, {{0.0, {1.0f, 1.0f, 1.0f}},
                                             {0.35, {1.0f, 1.0f, 1.0f}},
                                             {0.45, {PRESSED_SCALE, PRESSED_SCALE, 1.0f}, Ease::OutQuad},
                                             {0.6, {1.0f, 1.0f, 1.0f}, Ease::OutBack}}));
    return clip;
}

engine::AnimationClip Swipe() {
    engine::AnimationClip clip(SWIPE_LENGTH, true);
    const float reach = FingerAnimations::SWIPE_REACH;
    // The quarters keep the average speed even: 170 units in 0.45 s, then 340 units across in 0.9
    // s, then 170 units back in 0.45 s.
    clip.AddTrack(
        Track(AnimatedProperty::LocalPosition, {{0.0, {0.0f, 0.0f, 0.0f}},
                                                {SWIPE_LENGTH * 0.25, {reach, 0.0f, 0.0f}, Ease::InOutSine},
                                                {SWIPE_LENGTH * 0.75, {-reach, 0.0f, 0.0f}, Ease::InOutSine},
                                                {SWIPE_LENGTH, {0.0f, 0.0f, 0.0f}, Ease::InOutSine}}));
    // Pressed down while it drags.
    clip.AddTrack(Track(AnimatedProperty::LocalScale, {{0.0, {0.92f, 0.92f, 1.0f}}}));
    return clip;
}

}  // namespace

void FingerAnimations::AddTo(engine::Animator& animator) {
    animator.AddState(IDLE_STATE, Hover());
    animator.AddState(TAP_STATE, Tap());
    animator.AddState(LEFT_RIGHT_STATE, Swipe());
    // Only the tap gets a trigger here; the swipe is added as a state without a transition leading
    // to it.
    animator.AddTransitionFromAnyState(TAP_STATE, {.trigger = TAP_TRIGGER, .duration = TRIGGER_BLEND});
}
