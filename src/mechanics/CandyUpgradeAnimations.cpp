/*
 * Builds the idle, merge and upgrade states of a cake layer as keyframe clips and adds them to an
 * animator. The clips are made from the part paths the caller passes in, and merge and upgrade
 * both lead back to idle.
 */
#include "mechanics/CandyUpgradeAnimations.h"

#include <string>

#include "board/StackLayerAnimatorController.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Ease;
using engine::Keyframe;
using engine::KeyframeTrack;

// The upgrade clip ends on this scale, so its parts are at rest when idle takes over.
constexpr glm::vec3 REST_SCALE{1.0f};

void AddTrack(AnimationClip& clip, const std::string& target, AnimatedProperty property,
              std::vector<Keyframe> keys) {
    clip.AddTrack(KeyframeTrack{.target = target, .property = property, .keys = std::move(keys)});
}

// A short stretch up, then flattened down onto the layer beneath, held flat.
AnimationClip MergeClip(const CandyUpgradeAnimations::Parts& parts) {
    AnimationClip clip(CandyUpgradeAnimations::MERGE_LENGTH, false);
    // A copy, so that the candies can join the squash without changing the caller's list. An empty
    // candies path is left out and gets no track.
    std::vector<std::string> squashed = parts.cake;
    if (!parts.candies.empty()) {
        squashed.push_back(parts.candies);
    }
    for (const std::string& part : squashed) {
        AddTrack(clip, part, AnimatedProperty::LocalScale,
                 {{.time = 0.0, .value = REST_SCALE},
                  {.time = 0.08, .value = {1.06f, 1.15f, 1.06f}, .ease = Ease::OutQuad},
                  {.time = 0.3, .value = {0.72f, 0.02f, 0.72f}, .ease = Ease::InQuad}});
        AddTrack(clip, part, AnimatedProperty::LocalPosition,
                 {{.time = 0.08, .value = glm::vec3(0.0f)},
                  {.time = 0.3, .value = {0.0f, -0.04f, 0.0f}, .ease = Ease::InQuad}});
    }
    return clip;
}

// The cake squashes and springs back while the candies grow in with a little overshoot.
AnimationClip UpgradeClip(const CandyUpgradeAnimations::Parts& parts) {
    AnimationClip clip(CandyUpgradeAnimations::UPGRADE_LENGTH, false);
    for (const std::string& part : parts.cake) {
        AddTrack(clip, part, AnimatedProperty::LocalScale,
                 {{.time = 0.0, .value = REST_SCALE},
                  {.time = 0.12, .value = {1.1f, 0.82f, 1.1f}, .ease = Ease::OutQuad},
                  {.time = 0.3, .value = {0.96f, 1.12f, 0.96f}, .ease = Ease::OutQuad},
                  {.time = 0.6, .value = REST_SCALE, .ease = Ease::OutBack}});
    }
    if (!parts.candies.empty()) {
        AddTrack(clip, parts.candies, AnimatedProperty::LocalScale,
                 {{.time = 0.15, .value = glm::vec3(0.0f)},
                  {.time = 0.42, .value = glm::vec3(1.2f), .ease = Ease::OutBack},
                  {.time = 0.6, .value = REST_SCALE, .ease = Ease::InOutQuad}});
    }
    return clip;
}

}  // namespace

void CandyUpgradeAnimations::AddStates(engine::Animator& animator, const Parts& parts) {
    // Idle has no tracks, so it moves nothing; it is a state to rest in between the other two.
    animator.AddState(IDLE_STATE, AnimationClip(AnimationClip::MIN_LENGTH, true));
    animator.SetDefaultState(IDLE_STATE);
    // The names come from the controller's constants, so the states added here match the ones it
    // names.
    const std::string merge(StackLayerAnimatorController::MERGE_STATE);
    const std::string upgrade(StackLayerAnimatorController::UPGRADE_STATE);
    animator.AddState(merge, MergeClip(parts));
    animator.AddState(upgrade, UpgradeClip(parts));
    // The exit time is a share of the clip, so 1.0 means 1 s for the merge and 0.6 s for the
    // upgrade.
    animator.AddTransition(merge, IDLE_STATE, {.exitTime = 1.0});
    animator.AddTransition(upgrade, IDLE_STATE, {.exitTime = 1.0});
}
