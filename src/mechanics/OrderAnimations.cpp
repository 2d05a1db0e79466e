/*
 * Builds the clips behind the animator states of the order cards and of the panel that holds them.
 * Each public function first registers an idle default state, then one named clip made of keyframe
 * tracks. The card's clip also carries a sampler, which tints the face by code while the tracks
 * move the body and the mark.
 */
#include "mechanics/OrderAnimations.h"

#include <algorithm>

#include <glm/common.hpp>

#include "framework/ScreenKit.h"
#include "mechanics/Order.h"
#include "mechanics/OrdersView.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Ease;
using engine::KeyframeTrack;

constexpr glm::vec4 DONE_MINT{0.86f, 0.97f, 0.90f, 1.0f};
// The face has turned mint by this share of the clip.
constexpr double TINT_SHARE = 0.4;

// Scales x and y alike and leaves z at 1, since the cards are flat.
glm::vec3 Flat(float scale) {
    return {scale, scale, 1.0f};
}

glm::vec3 Turn(float degrees) {
    return {0.0f, 0.0f, degrees};
}

// Three things overlap in this clip: the body pops and wiggles from the start, the mark follows
// from 0.12, and the face changes colour throughout. The last key is at 0.5, inside the length of
// 0.6, so every movement reaches its end value before the clip is over.
AnimationClip OrderCompleteClip(const OrderAnimations::CardParts& parts) {
    AnimationClip clip(OrderAnimations::ORDER_COMPLETE_LENGTH, false);
    clip.AddTrack(KeyframeTrack{.target = parts.body,
                                .property = AnimatedProperty::LocalScale,
                                .keys = {{.time = 0.0, .value = Flat(1.0f)},
                                         {.time = 0.1, .value = Flat(1.12f), .ease = Ease::OutQuad},
                                         {.time = 0.22, .value = Flat(0.95f), .ease = Ease::InOutQuad},
                                         {.time = 0.36, .value = Flat(1.03f), .ease = Ease::InOutQuad},
                                         {.time = 0.5, .value = Flat(1.0f), .ease = Ease::OutQuad}}});
    // The swings shrink and change sides, -4, 3, then -1.5 degrees, and end on 0 so that the card
    // is left upright.
    clip.AddTrack(KeyframeTrack{.target = parts.body,
                                .property = AnimatedProperty::LocalEulerAngles,
                                .keys = {{.time = 0.0, .value = Turn(0.0f)},
                                         {.time = 0.1, .value = Turn(-4.0f), .ease = Ease::OutQuad},
                                         {.time = 0.22, .value = Turn(3.0f), .ease = Ease::InOutQuad},
                                         {.time = 0.34, .value = Turn(-1.5f), .ease = Ease::InOutQuad},
                                         {.time = 0.46, .value = Turn(0.0f), .ease = Ease::OutQuad}}});
    // The first key matches the zero scale the mark is built with, so it does not jump into view.
    // The last key is 1, which leaves the mark showing at full size.
    clip.AddTrack(KeyframeTrack{.target = parts.mark,
                                .property = AnimatedProperty::LocalScale,
                                .keys = {{.time = 0.12, .value = Flat(0.0f)},
                                         {.time = 0.3, .value = Flat(1.3f), .ease = Ease::OutBack},
                                         {.time = 0.42, .value = Flat(1.0f), .ease = Ease::InOutQuad}}});
    clip.AddTrack(KeyframeTrack{.target = parts.mark,
                                .property = AnimatedProperty::LocalEulerAngles,
                                .keys = {{.time = 0.12, .value = Turn(-40.0f)},
                                         {.time = 0.3, .value = Turn(8.0f), .ease = Ease::OutQuad},
                                         {.time = 0.42, .value = Turn(0.0f), .ease = Ease::InOutQuad}}});
    // The face is held by a Ref and looked up at each sample, so a face that is gone is skipped.
    // The share runs from 0 to 1 over the first 0.4 of the progress and is then held at 1, keeping
    // the face mint. The cubic eases both ends: progress 0.1 gives share 0.25 and a mix of about
    // 0.16, progress 0.2 gives exactly 0.5.
    clip.SetSampler([face = parts.face](engine::Transform&, double progress) {
        if (engine::UiImage* live = face.get()) {
            const auto share = static_cast<float>(std::min(1.0, progress / TINT_SHARE));
            live->SetColor(glm::mix(ScreenPalette::CREAM, DONE_MINT, share * share * (3.0f - 2.0f * share)));
        }
    });
    return clip;
}

AnimationClip BounceClip() {
    AnimationClip clip(OrderAnimations::BOUNCE_LENGTH, false);
    clip.AddTrack(KeyframeTrack{.target = "",
                                .property = AnimatedProperty::LocalScale,
                                .keys = {{.time = 0.0, .value = Flat(0.85f)},
                                         {.time = 0.14, .value = Flat(1.06f), .ease = Ease::OutQuad},
                                         {.time = 0.28, .value = Flat(0.98f), .ease = Ease::InOutQuad},
                                         {.time = 0.42, .value = Flat(1.0f), .ease = Ease::OutQuad}}});
    return clip;
}

// The idle clip has no tracks, so it moves nothing while the animator rests in it.
void AddIdle(engine::Animator& animator) {
    animator.AddState(OrderAnimations::IDLE_STATE, AnimationClip(AnimationClip::MIN_LENGTH, true));
    animator.SetDefaultState(OrderAnimations::IDLE_STATE);
}

}  // namespace

// The paths in `parts` must match the hierarchy below this animator's object, and the state name
// must stay the one Order::PlayComplete plays.
void OrderAnimations::AddCardStates(engine::Animator& animator, const CardParts& parts) {
    AddIdle(animator);
    animator.AddState(Order::ORDER_COMPLETE_STATE, OrderCompleteClip(parts));
}

void OrderAnimations::AddPanelStates(engine::Animator& animator) {
    AddIdle(animator);
    animator.AddState(OrdersView::LOBBY_ORDERS_BOUNCE_STATE, BounceClip());
}
