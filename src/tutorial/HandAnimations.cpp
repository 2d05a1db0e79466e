/*
 * Describes each motion as scale keys on the glove and registers it as a state under the names
 * HandClickAnimatorController defines, apart from the idle one. No transitions are added here.
 */
#include "tutorial/HandAnimations.h"

#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "tutorial/HandClickAnimatorController.h"

namespace {

using engine::AnimatedProperty;
using engine::Ease;
using engine::Keyframe;

constexpr glm::vec3 GONE{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 RELEASED{1.0f, 1.0f, 1.0f};
constexpr glm::vec3 PRESSED{HandAnimations::PRESSED_SCALE, HandAnimations::PRESSED_SCALE, 1.0f};

engine::AnimationClip Scaling(std::vector<Keyframe> keys) {
    // The last key's time sets the clip's length, so the keys must not be empty and must be in
    // time order; it is read before they are moved away.
    engine::AnimationClip clip(keys.back().time, false);
    clip.AddTrack({HandAnimations::GLOVE_CHILD, AnimatedProperty::LocalScale, std::move(keys)});
    return clip;
}

}  // namespace

void HandAnimations::AddTo(engine::Animator& animator) {
    animator.AddState(IDLE_STATE, Scaling({{0.0, GONE}, {VANISH_SECONDS, GONE}}));
    const double released = RELEASE_SECONDS + LINGER_SECONDS;
    // The keys fall at 0, 0.2, 0.5 and 0.7 s, beginning at the scale where the press ends.
    animator.AddState(HandClickAnimatorController::RELEASE_STATE,
                      Scaling({{0.0, PRESSED},
                               {RELEASE_SECONDS, RELEASED, Ease::OutBack},
                               {released, RELEASED},
                               {released + VANISH_SECONDS, GONE, Ease::InQuad}}));
    animator.AddState(HandClickAnimatorController::PRESS_STATE,
                      Scaling({{0.0, RELEASED}, {PRESS_SECONDS, PRESSED, Ease::OutQuad}}));
}
