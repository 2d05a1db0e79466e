/*
 * Assembles a tappable coin from two nested objects. The outer one stands still and carries the
 * collider, the sparkle and the tap handling; the inner spinner holds the model and the animator.
 * A tap runs from CollectOnTap to CollectableSoft, which plays the spinner's collect state, so the
 * references between them have to point at the parts of this same coin.
 */
#include "flow/CollectableCoinBuilder.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CylinderCollider.h"
#include "flow/CoinAnimations.h"
#include "flow/CollectOnTap.h"
#include "flow/CollectableSoft.h"
#include "flow/GameSounds.h"

namespace {

using engine::GameObject;
using engine::MeshBuilder;

constexpr glm::vec4 RIM_GOLD{0.93f, 0.62f, 0.16f, 1.0f};
constexpr glm::vec4 FACE_GOLD{1.0f, 0.82f, 0.32f, 1.0f};
constexpr glm::vec4 SPARKLE_GOLD{1.0f, 0.86f, 0.36f, 1.0f};
constexpr glm::vec4 SPARKLE_CREAM{1.0f, 0.97f, 0.86f, 1.0f};
constexpr float THICKNESS = 0.12f;
constexpr float FACE_SHARE = 0.74f;
// The tap target is a little larger than the coin, so that a thumb finds it while it spins edge-on.
constexpr float TAP_RADIUS = CollectableCoinBuilder::RADIUS * 1.5f;

engine::ParticleSettings Sparkle() {
    engine::ParticleSettings settings =
        engine::ParticleSettings::Burst(28, 0.2, engine::SimulationSpace::World);
    settings.shape = {.type = engine::EmitterShapeType::Sphere, .radius = 0.25f};
    settings.startLifetime = {0.45f, 0.8f};
    settings.startSpeed = {1.8f, 3.4f};
    settings.startSize = {0.07f, 0.15f};
    settings.startColor = {SPARKLE_GOLD, SPARKLE_CREAM};
    settings.gravityModifier = 0.25f;
    settings.damping = 2.0f;
    // Particles stay opaque for the first 60 per cent of their life and then fade out: one that
    // lives 0.8 s begins to fade at 0.48 s.
    settings.colorOverLifetime = {
        {0.0f, glm::vec4(1.0f)}, {0.6f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    return settings;
}

// A thick gold disc with a bevelled rim and a raised, brighter face on both sides, standing on its edge.
void AddModel(engine::Engine& engine, GameObject& spinner) {
    // The cylinders are built with their axis along y; a quarter turn about x lays it along z, so
    // the coin stands on its edge and spins about its upright diameter.
    const glm::quat upright = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    GameObject& rim = engine.CreateGameObject("Rim", &spinner);
    rim.AddComponent<engine::MeshRenderer>(
        MeshBuilder::Cylinder({.radius = CollectableCoinBuilder::RADIUS,
                               .height = THICKNESS,
                               .bevelRadius = THICKNESS * 0.4f,
                               .segments = 48})
            .Rotate(upright)
            .BuildShared(),
        engine::Material::Create("Coin rim", RIM_GOLD, engine::MaterialKind::Lit, 0.8f));
    GameObject& face = engine.CreateGameObject("Face", &spinner);
    // One cylinder gives both faces, as it runs right through the rim. It is 0.15 thick against
    // the rim's 0.12, so it stands out by 0.015 on each side, and its radius is 0.7 * 0.74 =
    // 0.518.
    face.AddComponent<engine::MeshRenderer>(
        MeshBuilder::Cylinder({.radius = CollectableCoinBuilder::RADIUS * FACE_SHARE,
                               .height = THICKNESS * 1.25f,
                               .bevelRadius = THICKNESS * 0.2f,
                               .segments = 48})
            .Rotate(upright)
            .BuildShared(),
        engine::Material::Create("Coin face", FACE_GOLD, engine::MaterialKind::Lit, 0.9f));
}

}  // namespace

GameObject& CollectableCoinBuilder::Build(engine::Engine& engine, GameObject& parent,
                                          const glm::vec3& localPosition) {
    GameObject& coin = engine.CreateGameObject(OBJECT_NAME, &parent);
    coin.transform().SetLocalPosition(localPosition);
    // The clips overwrite the spinner's local position. Were they played on the coin object
    // itself, they would throw away `localPosition` and pull the coin to its parent's origin.
    GameObject& spinner = engine.CreateGameObject("Spinner", &coin);
    AddModel(engine, spinner);
    auto& animator = spinner.AddComponent<engine::Animator>();
    CoinAnimations::AddCollectableStates(animator);

    auto& collectable = coin.AddComponent<CollectableSoft>();
    collectable.softObject = spinner;
    collectable.collectAnimator = animator;
    // The sparkle belongs to the outer object, because the collect state shrinks the spinner to
    // nothing and would take anything under it along.
    collectable.collectParticles = coin.AddComponent<engine::ParticleSystem>(Sparkle());
    collectable.collectSound = GameSounds::CoinCollect();

    // Upright along local y: a cylinder about the coin's centre, tall enough for the bob.
    auto& target = coin.AddComponent<engine::CylinderCollider>();
    // The radius is 1.05 and the height 2.1, so the target reaches 1.05 above and below the
    // centre. The coin's top edge gets to 0.7 + 0.12 = 0.82 at the height of the bob and stays
    // inside.
    target.SetRadius(TAP_RADIUS);
    target.SetHeight(TAP_RADIUS * 2.0f);
    auto& tap = coin.AddComponent<CollectOnTap>();
    tap.collectable = collectable;
    // CollectOnTap compares what the ray hits with this reference, so it must be the coin's own
    // collider; with another one, taps on this coin would be ignored.
    tap.collider = target;
    return coin;
}
