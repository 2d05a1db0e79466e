/*
 * Builds the padlocks and chains that show a lock on a layer. The constructor makes the meshes and
 * materials once, and every lock created from it shares them. CreateLock puts a wrapper with a
 * LockController under the layer and fills it with a padlock and a set of chains for each lock
 * size; those helpers register their renderers, animators and key landing points with the
 * controller. Everything starts inactive, and the animators wait for the Unlock and Disappear
 * triggers.
 */
#include "mechanics/LockArt.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "board/ChainMaterialChanger.h"
#include "board/LockController.h"
#include "engine/animation/Animator.h"
#include "engine/base/Rotations.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "mechanics/KeyArt.h"
#include "rules/BoardTypes.h"

namespace {

using engine::MeshBuilder;

constexpr glm::vec3 BODY_SIZE{0.34f, 0.28f, 0.14f};
// Measured to the middle of the tube. Centred on the body's top edge, the ring reaches down to
// 0.14 - 0.1 - 0.03 = 0.01 above the body's centre, so its lower half is hidden in the body.
constexpr float SHACKLE_RADIUS = 0.1f;
constexpr float SHACKLE_THICKNESS = 0.03f;
// How far the padlock stands out from the chains, and the chains from the layer.
constexpr float PADLOCK_STAND_OFF = 0.1f;
// Used for both the chain loops' radius and the padlock's distance, so the padlock moves out with
// the chains.
constexpr float CHAIN_STAND_OFF = 0.05f;
// Bigger locks get bigger padlocks.
constexpr float PADLOCK_GROWTH_PER_SIZE = 0.15f;
// Sizes 0, 1 and 2 reach over 2, 3 and 4 layers.
constexpr int SIZE_COUNT = 3;

// The chains' and padlocks' hard metal glint.
constexpr float METAL_SHININESS = 80.0f;

// Every other link of a loop round the layer: flat ones (ring horizontal) or turned ones (ring upright).
MeshBuilder ChainLoop(float radius, bool turned) {
    MeshBuilder loop;
    // Stretched along X, which is the direction of the loop for a link at the front, to about 0.2
    // long.
    const MeshBuilder link =
        MeshBuilder::Torus({.majorRadius = 0.05f, .minorRadius = 0.016f, .segments = 12, .tubeSegments = 6})
            .Scale({1.5f, 1.0f, 1.0f});
    // Flat links take the even places and turned ones the odd, so the two meshes together make one
    // chain. The count per loop should be even, or two flat links would meet where the loop
    // closes.
    for (int i = turned ? 1 : 0; i < LockArt::CHAIN_LINKS_PER_LOOP; i += 2) {
        const float angle =
            glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(LockArt::CHAIN_LINKS_PER_LOOP);
        MeshBuilder placed = link;
        if (turned) {
            // Turning about X keeps the long side along the loop; it has to happen before the turn
            // round the layer.
            placed.Rotate(engine::AngleAxisDegrees({1.0f, 0.0f, 0.0f}, 90.0f));
        }
        // Turned about the origin first and moved afterwards, so the link's long side follows the
        // tangent at its place; the first link is at +Z.
        placed.Rotate(glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f)))
            .Translate({std::sin(angle) * radius, 0.0f, std::cos(angle) * radius});
        loop.Merge(placed);
    }
    return loop;
}

engine::AnimationClip UnlockClip() {
    using engine::AnimatedProperty;
    using engine::Ease;
    const float end = static_cast<float>(LockArt::UNLOCK_SECONDS);
    engine::AnimationClip clip(LockArt::UNLOCK_SECONDS, false);
    // The target is the name CreatePadlock gives the shackle's object, so the two must change
    // together. The first key matches the shackle's resting place, so it doesn't jump when the
    // clip starts.
    clip.AddTrack({.target = "Shackle",
                   .property = AnimatedProperty::LocalPosition,
                   .keys = {{0.0, {0.0f, BODY_SIZE.y * 0.5f, 0.0f}},
                            {0.15, {0.0f, BODY_SIZE.y * 0.5f + 0.09f, 0.0f}, Ease::OutBack}}});
    // Ends at scale zero; as the end pose is kept, the padlock stays out of sight although its
    // object is still active.
    clip.AddTrack({.property = AnimatedProperty::LocalScale,
                   .keys = {{0.0, glm::vec3(1.0f)},
                            {0.3, glm::vec3(1.15f), Ease::OutQuad},
                            {end, glm::vec3(0.0f), Ease::InBack}}});
    clip.AddTrack({.property = AnimatedProperty::LocalEulerAngles,
                   .keys = {{0.15, glm::vec3(0.0f)}, {end, {0.0f, 0.0f, 25.0f}, Ease::InQuad}}});
    return clip;
}

engine::AnimationClip DisappearClip() {
    using engine::AnimatedProperty;
    using engine::Ease;
    const float end = static_cast<float>(LockArt::DISAPPEAR_SECONDS);
    engine::AnimationClip clip(LockArt::DISAPPEAR_SECONDS, false);
    // Bulges only outwards from the layer, by 8 percent with the height unchanged, before it
    // shrinks to nothing while turning.
    clip.AddTrack({.property = AnimatedProperty::LocalScale,
                   .keys = {{0.0, glm::vec3(1.0f)},
                            {0.12, glm::vec3(1.08f, 1.0f, 1.08f), Ease::OutQuad},
                            {end, glm::vec3(0.0f), Ease::InBack}}});
    clip.AddTrack({.property = AnimatedProperty::LocalEulerAngles,
                   .keys = {{0.0, glm::vec3(0.0f)}, {end, {0.0f, 120.0f, 0.0f}, Ease::InQuad}}});
    return clip;
}

// Rests in "Idle" until the trigger plays the one-shot state, whose end pose it then keeps.
engine::Animator& AddOneShotAnimator(engine::GameObject& object, std::string_view trigger,
                                     engine::AnimationClip clip) {
    auto& animator = object.AddComponent<engine::Animator>();
    animator.AddState("Idle", engine::AnimationClip(0.0, false));
    animator.AddState(std::string(trigger), std::move(clip));
    // The state and its trigger share one name, and no transition leads back to "Idle", so the
    // clip plays once.
    animator.AddTransition("Idle", trigger, {.trigger = std::string(trigger)});
    return animator;
}

}  // namespace

LockArt::LockArt(const LayerShape& shape) : shape_(shape) {
    const float chainRadius = shape_.radius + CHAIN_STAND_OFF;
    body_ = MeshBuilder::RoundedBox({.size = BODY_SIZE, .cornerRadius = 0.05f, .cornerSegments = 3})
                .BuildShared();
    // The torus lies flat when made, so it is turned upright to stand in the body's plane.
    shackle_ = MeshBuilder::Torus({.majorRadius = SHACKLE_RADIUS,
                                   .minorRadius = SHACKLE_THICKNESS,
                                   .segments = 24,
                                   .tubeSegments = 8})
                   .Rotate(engine::AngleAxisDegrees({1.0f, 0.0f, 0.0f}, 90.0f))
                   .BuildShared();
    // The turns apply one after the other, X before Z; swapping them would leave the key in
    // another pose.
    keyEmblem_ = KeyArt::KeyShape()
                     .Rotate(engine::AngleAxisDegrees({1.0f, 0.0f, 0.0f}, 90.0f))
                     .Rotate(engine::AngleAxisDegrees({0.0f, 0.0f, 1.0f}, -90.0f))
                     .Scale(glm::vec3(0.42f))
                     .BuildShared();
    linksFlat_ = ChainLoop(chainRadius, false).BuildShared();
    linksTurned_ = ChainLoop(chainRadius, true).BuildShared();
    // The starting material of the body and the key emblem, the two parts whose renderers the
    // LockController receives.
    uncoloured_ = engine::Material::Create("Lock Unset", glm::vec4(0.85f, 0.85f, 0.85f, 1.0f),
                                           engine::MaterialKind::Lit, 0.9f, METAL_SHININESS);
    steel_ = engine::Material::Create("Chain Steel", {0.62f, 0.64f, 0.68f, 1.0f}, engine::MaterialKind::Lit,
                                      1.2f, METAL_SHININESS);
    // No renderer starts with this one; it is only handed to each chain's ChainMaterialChanger.
    blink_ = engine::Material::Create("Chain Blink", {1.0f, 0.95f, 0.6f, 1.0f}, engine::MaterialKind::Unlit,
                                      0.0f, METAL_SHININESS);
}

// Turning the wrapper swings the padlock round the layer's axis, so angle 0 puts it at the front
// (+Z). To show a lock, both the wrapper and the objects of one size must be activated.
LockController& LockArt::CreateLock(engine::Engine& engine, engine::GameObject& layer, std::string name,
                                    float angleDegrees) const {
    engine::GameObject& wrapper = engine.CreateGameObject(std::move(name), &layer);
    wrapper.transform().SetLocalRotation(engine::AngleAxisDegrees({0.0f, 1.0f, 0.0f}, angleDegrees));
    auto& lock = wrapper.AddComponent<LockController>();
    for (int size = 0; size < SIZE_COUNT; ++size) {
        // Both lists are filled in step, so the same index gives the padlock and the chains of one
        // size. Validate runs after all sizes are in.
        lock.lockSizeTypes.emplace_back(CreatePadlock(engine, wrapper, size, lock));
        lock.lockSizeObjects.emplace_back(CreateChains(engine, wrapper, size, lock));
    }
    lock.Validate();
    wrapper.SetActive(false);
    return lock;
}

engine::GameObject& LockArt::CreatePadlock(engine::Engine& engine, engine::GameObject& parent, int size,
                                           LockController& lock) const {
    const int layersReached = size + 2;
    engine::GameObject& padlock =
        engine.CreateGameObject("Padlock_" + std::to_string(layersReached), &parent);
    // Half way up the layers it reaches: for size 1 that is 3 layers, so 1.5 layer heights above
    // the layer's origin.
    padlock.transform().SetLocalPosition({0.0f, shape_.height * static_cast<float>(layersReached) * 0.5f,
                                          shape_.radius + CHAIN_STAND_OFF + PADLOCK_STAND_OFF});
    // Gives scales of 1, 1.15 and 1.3 for the three sizes.
    padlock.transform().SetLocalScale(glm::vec3(1.0f + PADLOCK_GROWTH_PER_SIZE * static_cast<float>(size)));

    engine::GameObject& body = engine.CreateGameObject("Body", &padlock);
    auto& bodyRenderer = body.AddComponent<engine::MeshRenderer>(body_, uncoloured_);
    bodyRenderer.SetCastsShadow(true);
    lock.lockMeshRenderers.emplace_back(bodyRenderer);

    engine::GameObject& shackle = engine.CreateGameObject("Shackle", &padlock);
    shackle.transform().SetLocalPosition({0.0f, BODY_SIZE.y * 0.5f, 0.0f});
    shackle.AddComponent<engine::MeshRenderer>(shackle_, steel_);

    engine::GameObject& emblem = engine.CreateGameObject("KeyEmblem", &padlock);
    // Its origin stands 0.008 in front of the body's front face, so the emblem isn't buried in it.
    emblem.transform().SetLocalPosition({0.0f, -0.02f, BODY_SIZE.z * 0.5f + 0.008f});
    lock.keyMeshRenderers.emplace_back(emblem.AddComponent<engine::MeshRenderer>(keyEmblem_, uncoloured_));

    // The key lands in front of the keyhole, tip first, blade upright.
    engine::GameObject& landing = engine.CreateGameObject("KeyPoint", &padlock);
    // Half a key's length out from the front face, so a key centred on this point touches the face
    // with its tip.
    landing.transform().SetLocalPosition({0.0f, -0.02f, BODY_SIZE.z * 0.5f + KeyArt::KEY_LENGTH * 0.5f});
    // The right-hand turn about X applies first, then the one about Y.
    landing.transform().SetLocalRotation(engine::AngleAxisDegrees({0.0f, 1.0f, 0.0f}, 90.0f) *
                                         engine::AngleAxisDegrees({1.0f, 0.0f, 0.0f}, 90.0f));
    lock.pointsToMove.emplace_back(landing);

    // The animator sits on the padlock itself, with the "Shackle" object that the clip names as
    // its child.
    lock.lockAnimators.emplace_back(AddOneShotAnimator(padlock, LockController::Unlock, UnlockClip()));
    padlock.SetActive(false);
    return padlock;
}

engine::GameObject& LockArt::CreateChains(engine::Engine& engine, engine::GameObject& parent, int size,
                                          LockController& lock) const {
    const int layersReached = size + 2;
    engine::GameObject& chains = engine.CreateGameObject("Chains_" + std::to_string(layersReached), &parent);
    for (int loop = 0; loop < layersReached; ++loop) {
        engine::GameObject& chain = engine.CreateGameObject("Chain", &chains);
        // One loop round the middle of each layer reached: size 0 has them at 0.5 and 1.5 layer
        // heights.
        chain.transform().SetLocalPosition({0.0f, shape_.height * (static_cast<float>(loop) + 0.5f), 0.0f});
        engine::GameObject& flat =
            engine.CreateGameObject(std::string(ChainMaterialChanger::CHAIN_LINK_NAME), &chain);
        flat.AddComponent<engine::MeshRenderer>(linksFlat_, steel_);
        engine::GameObject& turned =
            engine.CreateGameObject(std::string(ChainMaterialChanger::CHAIN_LINK_TURNED_NAME), &chain);
        turned.AddComponent<engine::MeshRenderer>(linksTurned_, steel_);
        auto& changer = chain.AddComponent<ChainMaterialChanger>();
        changer.blinkMaterial = blink_;
        // Comes after both link objects have their names and renderers and the blink material is
        // set, so the changer is complete by then.
        changer.Validate();
        // One flat list for all sizes, in the order they are made: 2 + 3 + 4 = 9 loops, with size
        // 1 at indices 2 to 4.
        lock.chainAnimators.emplace_back(
            AddOneShotAnimator(chain, LockController::Disappear, DisappearClip()));
    }
    chains.SetActive(false);
    return chains;
}
