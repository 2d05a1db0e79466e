#include "tutorial/HandAnimations.h"

#include <utility>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "tutorial/HandClickAnimatorController.h"

namespace {

using engine::AnimatedProperty;
using engine::Ease;

constexpr glm::vec3 RELEASED{1.0f, 1.0f, 1.0f};
constexpr glm::vec3 PRESSED{HandAnimations::PRESSED_SCALE, HandAnimations::PRESSED_SCALE, 1.0f};

engine::AnimationClip Between(const glm::vec3& from, const glm::vec3& to, double length, Ease ease) {
    engine::AnimationClip clip(length, false);
    clip.AddTrack(
        {HandAnimations::GLOVE_CHILD, AnimatedProperty::LocalScale, {{0.0, from}, {length, to, ease}}});
    return clip;
}

}  // namespace

void HandAnimations::AddTo(engine::Animator& animator) {
    engine::AnimationClip rest(RELEASE_SECONDS, false);
    rest.AddTrack({GLOVE_CHILD, AnimatedProperty::LocalScale, {{0.0, RELEASED}}});
    animator.AddState(IDLE_STATE, std::move(rest));
    animator.AddState(HandClickAnimatorController::RELEASE_STATE,
                      Between(PRESSED, RELEASED, RELEASE_SECONDS, Ease::OutBack));
    animator.AddState(HandClickAnimatorController::PRESS_STATE,
                      Between(RELEASED, PRESSED, PRESS_SECONDS, Ease::OutQuad));
}
