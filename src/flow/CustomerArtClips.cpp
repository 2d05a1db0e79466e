/*
 * Builds the customers' moves as keyframe clips and wires them into an animator as states. Each
 * track drives one property of the body or an arm, with keys in rising time. The walk and the idle
 * loop, ending on the values they began with, so they repeat without a jump. The wave and the clap
 * run once and finish in the rest pose, from which idling takes over.
 */
#include "flow/CustomerArtClips.h"

#include <string>
#include <vector>

#include "flow/LobbyController.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Ease;
using engine::Keyframe;
using engine::KeyframeTrack;

// These paths must match the object names in the character's hierarchy. The arms sit under the
// body, so its hops and leans carry them along.
constexpr const char* BODY = "Body";
constexpr const char* ARM_LEFT = "Body/ArmL";
constexpr const char* ARM_RIGHT = "Body/ArmR";
constexpr float ARM_REST_ROLL = CustomerArtClips::ARM_REST_ROLL;
constexpr double FADE_SECONDS = 0.15;

KeyframeTrack Track(const char* target, AnimatedProperty property, std::vector<Keyframe> keys) {
    return {.target = target, .property = property, .keys = std::move(keys)};
}

// The same keys for the left arm, turned the other way about the body's vertical and forward axes.
KeyframeTrack MirroredArm(const KeyframeTrack& right) {
    // Copying the whole track keeps the times, eases and property. Pitch stays, so both arms rise
    // together, while yaw and roll flip: a right key of (80, 26, 10) becomes (80, -26, -10).
    KeyframeTrack left = right;
    left.target = ARM_LEFT;
    for (Keyframe& key : left.keys) {
        key.value = {key.value.x, -key.value.y, -key.value.z};
    }
    return left;
}

AnimationClip Idle() {
    AnimationClip clip(2.0, true);
    clip.AddTrack(Track(BODY, AnimatedProperty::LocalPosition,
                        {{0.0, {0.0f, 0.0f, 0.0f}},
                         {1.0, {0.0f, 0.06f, 0.0f}, Ease::InOutSine},
                         {2.0, {0.0f, 0.0f, 0.0f}, Ease::InOutSine}}));
    clip.AddTrack(Track(BODY, AnimatedProperty::LocalScale,
                        {{0.0, {1.0f, 1.0f, 1.0f}},
                         {1.0, {1.02f, 0.98f, 1.02f}, Ease::InOutSine},
                         {2.0, {1.0f, 1.0f, 1.0f}, Ease::InOutSine}}));
    const KeyframeTrack arm = Track(ARM_RIGHT, AnimatedProperty::LocalEulerAngles,
                                    {{0.0, {0.0f, 0.0f, ARM_REST_ROLL}},
                                     {1.0, {0.0f, 0.0f, ARM_REST_ROLL + 4.0f}, Ease::InOutSine},
                                     {2.0, {0.0f, 0.0f, ARM_REST_ROLL}, Ease::InOutSine}});
    clip.AddTrack(arm);
    clip.AddTrack(MirroredArm(arm));
    return clip;
}

// Two steps: each a hop with a sway to the stepping side, the arms swinging against the legs.
AnimationClip Walk() {
    const double step = CustomerArtClips::WALK_STEP_SECONDS;
    AnimationClip clip(step * 2.0, true);
    // With a step of 0.36 the loop lasts 0.72 seconds, with hops peaking at 0.18 and 0.54. OutQuad
    // slows the rise and InQuad speeds the fall, as gravity would.
    clip.AddTrack(Track(BODY, AnimatedProperty::LocalPosition,
                        {{0.0, {0.0f, 0.0f, 0.0f}},
                         {step * 0.5, {0.0f, 0.22f, 0.0f}, Ease::OutQuad},
                         {step, {0.0f, 0.0f, 0.0f}, Ease::InQuad},
                         {step * 1.5, {0.0f, 0.22f, 0.0f}, Ease::OutQuad},
                         {step * 2.0, {0.0f, 0.0f, 0.0f}, Ease::InQuad}}));
    clip.AddTrack(Track(BODY, AnimatedProperty::LocalEulerAngles,
                        {{0.0, {0.0f, 0.0f, -6.0f}},
                         {step, {0.0f, 0.0f, 6.0f}, Ease::InOutSine},
                         {step * 2.0, {0.0f, 0.0f, -6.0f}, Ease::InOutSine}}));
    // The sign flips pitch as well as roll, so the right arm starts at +28 and the left at -28 and
    // they swing in opposition. MirroredArm would not do here: it keeps pitch, so both would swing
    // together.
    const auto swing = [step](const char* arm, float sign) {
        return Track(arm, AnimatedProperty::LocalEulerAngles,
                     {{0.0, {sign * 28.0f, 0.0f, sign * ARM_REST_ROLL}},
                      {step, {-sign * 28.0f, 0.0f, sign * ARM_REST_ROLL}, Ease::InOutSine},
                      {step * 2.0, {sign * 28.0f, 0.0f, sign * ARM_REST_ROLL}, Ease::InOutSine}});
    };
    clip.AddTrack(swing(ARM_RIGHT, 1.0f));
    clip.AddTrack(swing(ARM_LEFT, -1.0f));
    return clip;
}

// The right arm up over the head, waving three times, and down again; the body leans into it.
AnimationClip Wave() {
    const double length = CustomerArtClips::WAVE_SECONDS;
    AnimationClip clip(length, false);
    std::vector<Keyframe> arm{{0.0, {0.0f, 0.0f, ARM_REST_ROLL}},
                              {0.25, {0.0f, 0.0f, 140.0f}, Ease::OutBack}};
    // Each pass takes 0.3 seconds, so the third ends at 0.25 + 3 * 0.3 = 1.15. WAVE_SECONDS must
    // stay above that to keep the closing key last; at 1.6 it leaves 0.45 seconds to lower the
    // arm.
    double time = 0.25;
    for (int wave = 0; wave < 3; ++wave) {
        arm.push_back({time + 0.15, {0.0f, 0.0f, 165.0f}, Ease::InOutSine});
        arm.push_back({time + 0.3, {0.0f, 0.0f, 125.0f}, Ease::InOutSine});
        time += 0.3;
    }
    arm.push_back({length, {0.0f, 0.0f, ARM_REST_ROLL}, Ease::InOutQuad});
    clip.AddTrack(Track(ARM_RIGHT, AnimatedProperty::LocalEulerAngles, std::move(arm)));
    // The repeated -7 holds the lean from 0.3 to 1.3; without it the body would start
    // straightening as soon as it had leaned.
    clip.AddTrack(Track(BODY, AnimatedProperty::LocalEulerAngles,
                        {{0.0, {0.0f, 0.0f, 0.0f}},
                         {0.3, {0.0f, 0.0f, -7.0f}, Ease::OutQuad},
                         {length - 0.3, {0.0f, 0.0f, -7.0f}},
                         {length, {0.0f, 0.0f, 0.0f}, Ease::InOutQuad}}));
    return clip;
}

// A little hop of joy, then both arms forward clapping four times.
AnimationClip Clapping() {
    const double length = CustomerArtClips::CLAPPING_SECONDS;
    AnimationClip clip(length, false);
    clip.AddTrack(Track(BODY, AnimatedProperty::LocalPosition,
                        {{0.0, {0.0f, 0.0f, 0.0f}},
                         {0.18, {0.0f, 0.55f, 0.0f}, Ease::OutQuad},
                         {0.36, {0.0f, 0.0f, 0.0f}, Ease::InQuad},
                         {0.44, {0.0f, -0.04f, 0.0f}, Ease::OutQuad},
                         {0.52, {0.0f, 0.0f, 0.0f}, Ease::InOutSine}}));
    // The key at 0.36 repeats full size until the landing, so the squash waits for the ground
    // instead of building up during the hop.
    clip.AddTrack(Track(BODY, AnimatedProperty::LocalScale,
                        {{0.0, {1.0f, 1.0f, 1.0f}},
                         {0.36, {1.0f, 1.0f, 1.0f}},
                         {0.42, {1.08f, 0.9f, 1.08f}, Ease::OutQuad},
                         {0.56, {1.0f, 1.0f, 1.0f}, Ease::OutBack}}));
    // Arms raised to the front (about x), then swung in to meet (about y) and out again.
    std::vector<Keyframe> arm{{0.0, {0.0f, 0.0f, ARM_REST_ROLL}},
                              {0.3, {75.0f, -8.0f, 10.0f}, Ease::OutQuad}};
    // The hands meet at 0.4, 0.62, 0.84 and 1.06, the first just after landing. The last opening
    // ends at 1.18, which CLAPPING_SECONDS must exceed to leave time for lowering the arms.
    double time = 0.3;
    for (int clap = 0; clap < 4; ++clap) {
        arm.push_back({time + 0.1, {80.0f, 26.0f, 10.0f}, Ease::InQuad});
        arm.push_back({time + 0.22, {75.0f, -8.0f, 10.0f}, Ease::OutQuad});
        time += 0.22;
    }
    arm.push_back({length, {0.0f, 0.0f, ARM_REST_ROLL}, Ease::InOutQuad});
    const KeyframeTrack right = Track(ARM_RIGHT, AnimatedProperty::LocalEulerAngles, std::move(arm));
    clip.AddTrack(right);
    clip.AddTrack(MirroredArm(right));
    return clip;
}

}  // namespace

void CustomerArtClips::AddStates(engine::Animator& animator) {
    animator.AddState(WALK, Walk());
    animator.AddState(IDLE, Idle());
    animator.AddState(WAVE, Wave());
    animator.AddState(CLAPPING, Clapping());
    for (const char* from : {WALK, IDLE}) {
        animator.AddTransition(from, WAVE,
                               {.trigger = std::string(LobbyController::Wave), .duration = FADE_SECONDS});
    }
    // A clap can cut into a wave, but a wave starts only from walking or idling, so its trigger
    // has no transition here out of a clap.
    animator.AddTransitionFromAnyState(
        CLAPPING, {.trigger = std::string(LobbyController::Clapping), .duration = FADE_SECONDS});
    // Both moves return to idling even when they began during the walk; no transition added here
    // leads back to walking.
    for (const char* from : {WAVE, CLAPPING}) {
        animator.AddTransition(from, IDLE, {.exitTime = 1.0, .duration = 0.25});
    }
}
