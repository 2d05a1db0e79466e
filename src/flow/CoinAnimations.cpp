/*
 * Fills animators with keyframed clips for the counter's coin icon and for the coin in the world.
 * Each clip is built track by track and then moved into the animator under its state name. The
 * tracks write scale, rotation and position outright, so the animated object should rest at its
 * parent's origin at scale one; an offset of its own would be overwritten.
 */
#include "flow/CoinAnimations.h"

#include <utility>
#include <vector>

#include "flow/CollectableSoft.h"
#include "flow/MonitorSoft.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Ease;
using engine::Keyframe;
using engine::KeyframeTrack;

constexpr glm::vec3 REST_SCALE{1.0f};
constexpr float BOB_HEIGHT = 0.12f;

AnimationClip& AddTrack(AnimationClip& clip, AnimatedProperty property, std::vector<Keyframe> keys) {
    return clip.AddTrack(KeyframeTrack{.target = "", .property = property, .keys = std::move(keys)});
}

}  // namespace

void CoinAnimations::AddBounceStates(engine::Animator& animator) {
    animator.AddState(IDLE_STATE, AnimationClip(AnimationClip::MIN_LENGTH, false));
    AnimationClip bounce(BOUNCE_LENGTH, false);
    // The scale goes from 1 up to 1.3 at 0.08 s, dips to 0.92 at 0.19 s and is back at 1 at 0.3 s,
    // so the icon is left at its own size.
    AddTrack(bounce, AnimatedProperty::LocalScale,
             {{.time = 0.0, .value = REST_SCALE},
              {.time = 0.08, .value = glm::vec3(1.3f), .ease = Ease::OutQuad},
              {.time = 0.19, .value = glm::vec3(0.92f), .ease = Ease::InOutQuad},
              {.time = BOUNCE_LENGTH, .value = REST_SCALE, .ease = Ease::OutQuad}});
    animator.AddState(MonitorSoft::BOUNCE_STATE, std::move(bounce));
}

void CoinAnimations::AddCollectableStates(engine::Animator& animator) {
    AnimationClip spin(SPIN_LENGTH, true);
    // A whole turn ends in the pose it began with, so the loop joins without a jump.
    AddTrack(spin, AnimatedProperty::LocalEulerAngles,
             {{.time = 0.0, .value = glm::vec3(0.0f)}, {.time = SPIN_LENGTH, .value = {0.0f, 360.0f, 0.0f}}});
    // The top of the bob falls at 1.2 s, and the coin is back at its starting height when the 2.4
    // s loop closes.
    AddTrack(spin, AnimatedProperty::LocalPosition,
             {{.time = 0.0, .value = glm::vec3(0.0f)},
              {.time = SPIN_LENGTH * 0.5, .value = {0.0f, BOB_HEIGHT, 0.0f}, .ease = Ease::InOutSine},
              {.time = SPIN_LENGTH, .value = glm::vec3(0.0f), .ease = Ease::InOutSine}});
    animator.AddState(SPIN_STATE, std::move(spin));

    AnimationClip collect(COLLECT_LENGTH, false);
    AddTrack(collect, AnimatedProperty::LocalEulerAngles,
             {{.time = 0.0, .value = glm::vec3(0.0f)},
              {.time = COLLECT_LENGTH, .value = {0.0f, 1080.0f, 0.0f}, .ease = Ease::OutCubic}});
    // The jump is over at 0.36 s; the spin and the shrinking go on to 0.6 s at that height.
    AddTrack(collect, AnimatedProperty::LocalPosition,
             {{.time = 0.0, .value = glm::vec3(0.0f)},
              {.time = COLLECT_LENGTH * 0.6, .value = {0.0f, 1.4f, 0.0f}, .ease = Ease::OutQuad}});
    AddTrack(collect, AnimatedProperty::LocalScale,
             {{.time = 0.0, .value = REST_SCALE},
              {.time = 0.12, .value = glm::vec3(1.35f), .ease = Ease::OutQuad},
              {.time = COLLECT_LENGTH, .value = glm::vec3(0.0f), .ease = Ease::InBack}});
    animator.AddState(CollectableSoft::COLLECT_STATE, std::move(collect));
}
