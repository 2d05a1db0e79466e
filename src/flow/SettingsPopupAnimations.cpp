/*
 * Builds the opening and closing clips and registers them under the state names that
 * SettingsCanvas plays. In each, a track scales the panel alone while a sampler fades the
 * animator's whole object, so that what lies behind the panel fades without changing size.
 */
#include "flow/SettingsPopupAnimations.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "flow/SettingsCanvas.h"

namespace {

// Close starts the clip and the hiding delay together; 0.25 against 0.4 seconds leaves 0.15 to
// spare.
static_assert(SettingsPopupAnimations::DISAPPEAR_SECONDS < SettingsCanvas::HIDE_DELAY,
              "the pop-up is hidden only once it has faded out");

using engine::AnimatedProperty;
using engine::Ease;

// Fades the CanvasGroup on the animated object from `from` to `to` over the first `share` of the clip.
engine::ClipSampler Fade(float from, float to, double share) {
    // Captured by value, because the sampler is used after this function has returned.
    return [from, to, share](engine::Transform& root, double progress) {
        if (auto* group = root.gameObject().GetComponent<engine::CanvasGroup>()) {
            // With a share of 0.6, a progress of 0.3 gives half the fade, and anything from 0.6 on
            // gives the end value. Comparing first also keeps a share of zero from dividing.
            const auto t = static_cast<float>(progress >= share ? 1.0 : progress / share);
            group->SetAlpha(from + (to - from) * t);
        }
    };
}

engine::AnimationClip Appear(const std::string& panelPath) {
    constexpr double LENGTH = SettingsPopupAnimations::APPEAR_SECONDS;
    engine::AnimationClip clip(LENGTH, false);
    clip.AddTrack({.target = panelPath,
                   .property = AnimatedProperty::LocalScale,
                   .keys = {{0.0, glm::vec3(0.82f)},
                            {LENGTH * 0.6, glm::vec3(1.04f), Ease::OutCubic},
                            {LENGTH, glm::vec3(1.0f), Ease::InOutSine}}});
    // The fade ends at 60% of the clip, 0.192 seconds in, just as the panel reaches its largest
    // size.
    clip.SetSampler(Fade(0.0f, 1.0f, 0.6));
    return clip;
}

engine::AnimationClip Disappear(const std::string& panelPath) {
    constexpr double LENGTH = SettingsPopupAnimations::DISAPPEAR_SECONDS;
    engine::AnimationClip clip(LENGTH, false);
    clip.AddTrack({.target = panelPath,
                   .property = AnimatedProperty::LocalScale,
                   .keys = {{0.0, glm::vec3(1.0f)},
                            {LENGTH * 0.3, glm::vec3(1.03f), Ease::OutSine},
                            {LENGTH, glm::vec3(0.85f), Ease::InCubic}}});
    // The fade out takes the whole clip, so the pop-up is fully clear only at its end.
    clip.SetSampler(Fade(1.0f, 0.0f, 1.0));
    return clip;
}

}  // namespace

void SettingsPopupAnimations::AddStates(engine::Animator& animator, const std::string& panelPath) {
    animator.AddState(SettingsCanvas::APPEARING_STATE, Appear(panelPath));
    animator.AddState(SettingsCanvas::DISAPPEARING_STATE, Disappear(panelPath));
}
