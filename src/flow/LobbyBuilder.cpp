/*
 * Assembles the lobby scenery from generated meshes under one root object and wires the customers
 * to the lobby controller. Build places the root at the customer's spot, and the helpers position
 * their parts relative to it, except for the walk's points, which have the spot added in. Sizes
 * and offsets are chosen together so that neighbouring parts overlap slightly instead of leaving
 * gaps. The controller receives the walk's follower, the customers and the confetti, so it has to
 * outlive the arrival listener that refers to it.
 */
#include "flow/LobbyBuilder.h"

#include <memory>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/SplineComponent.h"
#include "engine/animation/SplineFollower.h"
#include "engine/base/Rotations.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/CelebrationParticles.h"
#include "flow/CustomerArt.h"
#include "flow/EndlessRotation.h"
#include "flow/LobbyController.h"
#include "flow/LookAtCamera.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::MeshBuilder;

constexpr glm::vec4 COUNTER_CREAM{0.98f, 0.90f, 0.80f, 1.0f};
constexpr glm::vec4 COUNTER_AWNING{0.90f, 0.40f, 0.50f, 1.0f};
constexpr glm::vec4 SPONGE{0.99f, 0.84f, 0.60f, 1.0f};
constexpr glm::vec4 STRAWBERRY_CREAM{1.0f, 0.70f, 0.78f, 1.0f};
constexpr glm::vec4 CHERRY{0.85f, 0.10f, 0.22f, 1.0f};
constexpr glm::vec4 STAND_WHITE{0.97f, 0.97f, 0.98f, 1.0f};
constexpr glm::vec3 X_AXIS{1.0f, 0.0f, 0.0f};
constexpr float COUNTER_DEPTH = 1.6f;
constexpr float COUNTER_HEIGHT = 2.2f;
// The counter's front stands this far behind the customer's spot.
constexpr float COUNTER_SETBACK = 1.1f;
// Set on the walker that carries the customers, so it enlarges them all alike.
constexpr float CUSTOMER_SCALE = 1.35f;

// `back` is the z of the counter's middle, not of its rear face. The box is raised by half its
// height so that it stands on the floor.
void AddCounter(Engine& engine, GameObject& set, float back) {
    const auto cream = engine::Material::Create("Counter", COUNTER_CREAM, engine::MaterialKind::Lit, 0.2f);
    const auto awning = engine::Material::Create("Awning", COUNTER_AWNING, engine::MaterialKind::Lit, 0.25f);
    const float width = LobbyBuilder::COUNTER_WIDTH;
    engine::MeshRenderer::AddPart(
        engine, set, "Counter",
        MeshBuilder::RoundedBox({.size = {width, COUNTER_HEIGHT, COUNTER_DEPTH}, .cornerRadius = 0.2f})
            .Translate({0.0f, COUNTER_HEIGHT * 0.5f, back})
            .BuildShared(),
        cream);
    // Centred at 2.3 and 0.25 thick, the slab spans 2.175 to 2.425, so it sinks a little into the
    // counter, whose top is at 2.2.
    engine::MeshRenderer::AddPart(
        engine, set, "CounterTop",
        MeshBuilder::RoundedBox({.size = {width + 0.4f, 0.25f, COUNTER_DEPTH + 0.4f}, .cornerRadius = 0.1f})
            .Translate({0.0f, COUNTER_HEIGHT + 0.1f, back})
            .BuildShared(),
        awning);
    // The posts run from 2.4 to 5.6: their feet are sunk into the counter top and their heads into
    // the awning, which starts at 5.475. Changing a height here means moving the awning too.
    for (const float side : {-1.0f, 1.0f}) {
        engine::MeshRenderer::AddPart(
            engine, set, "Post",
            MeshBuilder::Cylinder({.radius = 0.12f, .height = 3.2f, .segments = 16})
                .Translate({side * (width * 0.5f - 0.2f), COUNTER_HEIGHT + 1.8f, back})
                .BuildShared(),
            cream);
    }
    // Moved 0.3 forward and made deeper than the counter, so that it juts out 0.7 beyond the
    // counter's front.
    engine::MeshRenderer::AddPart(
        engine, set, "Awning",
        MeshBuilder::RoundedBox({.size = {width + 0.8f, 0.45f, COUNTER_DEPTH + 0.8f}, .cornerRadius = 0.2f})
            .Translate({0.0f, COUNTER_HEIGHT + 3.5f, back + 0.3f})
            .BuildShared(),
        awning);
}

// A three-tier strawberry cake with a cherry, on a stand, turning on the counter. Its holder is tipped so
// that its own z axis points up, the axis it spins about.
void AddTurningCake(Engine& engine, GameObject& set, const glm::vec3& at) {
    GameObject& turntable = engine.CreateGameObject("CakeTurntable", &set);
    turntable.transform().SetLocalPosition(at);
    turntable.transform().SetLocalRotation(engine::AngleAxisDegrees(X_AXIS, -90.0f));
    turntable.AddComponent<EndlessRotation>().rotationSpeed = 40.0f;

    // All parts are merged into one mesh and carry their own colours, which is why the material
    // further down is plain white.
    MeshBuilder cake =
        MeshBuilder::Cylinder({.radius = 0.75f, .height = 0.08f, .bevelRadius = 0.03f, .segments = 40})
            .Translate({0.0f, 0.04f, 0.0f})
            .SetColor(STAND_WHITE);
    // Height at which the next tier starts, beginning on top of the 0.08 thick stand. Each tier
    // adds 0.3, so the tiers end at 0.38, 0.68 and 0.98.
    float height = 0.08f;
    for (const float radius : {0.62f, 0.46f, 0.3f}) {
        cake.Merge(
            MeshBuilder::Cylinder({.radius = radius, .height = 0.3f, .bevelRadius = 0.06f, .segments = 40})
                .Translate({0.0f, height + 0.15f, 0.0f})
                .SetColor(SPONGE));
        // The ring of cream lies on the tier's top edge. Its outer radius is radius - 0.04 + 0.06,
        // so it hangs 0.02 over the side.
        cake.Merge(MeshBuilder::Torus({.majorRadius = radius - 0.04f, .minorRadius = 0.06f, .segments = 40})
                       .Translate({0.0f, height + 0.3f, 0.0f})
                       .SetColor(STRAWBERRY_CREAM));
        height += 0.3f;
    }
    // Six berries, 60 degrees apart, at height 0.70: they sit against the cream of the middle
    // tier, whose top is at 0.68. These figures are fixed, so they need changing along with the
    // tiers.
    for (int berry = 0; berry < 6; ++berry) {
        const float angle = glm::two_pi<float>() * static_cast<float>(berry) / 6.0f;
        cake.Merge(MeshBuilder::Sphere({.radius = 0.07f, .segments = 12, .rings = 6})
                       .Translate({std::sin(angle) * 0.52f, 0.08f + 0.62f, std::cos(angle) * 0.52f})
                       .SetColor(CHERRY));
    }
    // After the loop `height` is the top of the last tier, 0.98. Adding the cherry's own radius
    // rests it on that surface.
    cake.Merge(MeshBuilder::Sphere({.radius = 0.12f, .segments = 16, .rings = 8})
                   .Translate({0.0f, height + 0.12f, 0.0f})
                   .SetColor(CHERRY));
    // Built standing up; the turntable's tip lays y along its z.
    GameObject& model =
        engine::MeshRenderer::AddPart(
            engine, turntable, "Cake", cake.BuildShared(),
            engine::Material::Create("Counter Cake", glm::vec4(1.0f), engine::MaterialKind::Lit, 0.35f))
            .gameObject();
    // Cancels the holder's -90 degrees, so the cake stands upright while its height runs along the
    // axis of the spin.
    model.transform().SetLocalRotation(engine::AngleAxisDegrees(X_AXIS, 90.0f));
}

// A round sign on a stick by the left end of the counter, a heart on its face, always turned to the view.
void AddSign(Engine& engine, GameObject& set, const glm::vec3& at) {
    GameObject& sign = engine.CreateGameObject("ShopSign", &set);
    sign.transform().SetLocalPosition(at);
    sign.AddComponent<LookAtCamera>();
    // Outline of a heart, traced as a closed curve in 32 steps. The scale makes it about 0.45 wide
    // to each side and 0.48 deep at the tip, which fits inside the disc's radius of 0.7.
    std::vector<glm::vec2> heart;
    for (int k = 0; k < 32; ++k) {
        const float t = glm::two_pi<float>() * static_cast<float>(k) / 32.0f;
        heart.push_back(
            glm::vec2(16.0f * std::pow(std::sin(t), 3.0f), 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) -
                                                               2.0f * std::cos(3 * t) - std::cos(4 * t)) *
            0.028f);
    }
    // The disc is turned to face along z before it is lifted; the other way round, the turn would
    // swing it off the stick. Its front face is at z 0.07, so the heart is moved forward to stand
    // out on the +Z side, the one LookAtCamera shows to the view. The stick ends at 2.0, just
    // inside the disc, whose lower edge is at 1.9.
    const MeshBuilder board =
        MeshBuilder::Cylinder({.radius = 0.7f, .height = 0.14f, .bevelRadius = 0.05f, .segments = 40})
            .Rotate(engine::AngleAxisDegrees(X_AXIS, 90.0f))
            .Translate({0.0f, 2.6f, 0.0f})
            .SetColor(COUNTER_CREAM)
            .Merge(MeshBuilder::Extrusion({.outline = heart, .depth = 0.1f, .bevelRadius = 0.03f})
                       .Translate({0.0f, 2.6f, 0.1f})
                       .SetColor(COUNTER_AWNING))
            .Merge(MeshBuilder::Cylinder({.radius = 0.07f, .height = 2.0f, .segments = 12})
                       .Translate({0.0f, 1.0f, 0.0f})
                       .SetColor(COUNTER_CREAM));
    engine::MeshRenderer::AddPart(
        engine, sign, "Board", board.BuildShared(),
        engine::Material::Create("Shop Sign", glm::vec4(1.0f), engine::MaterialKind::Lit, 0.2f));
}

// The customers' walk: in from the right end of the counter, along its front, turning to face the table for
// the last steps.
std::vector<glm::vec3> WalkPoints(const glm::vec3& spot) {
    // Offsets from the spot. The first lies beyond the counter's end at x 6, and the z values keep
    // the path in front of the counter top, whose edge is at -0.9.
    const std::vector<glm::vec3> local{{7.0f, 0.0f, -0.5f},
                                       {4.5f, 0.0f, -0.4f},
                                       {1.8f, 0.0f, -0.4f},
                                       {0.0f, 0.0f, -0.3f},
                                       {0.0f, 0.0f, 0.35f}};
    std::vector<glm::vec3> world;
    for (const glm::vec3& point : local) {
        world.push_back(spot + point);
    }
    return world;
}

void AddCustomers(Engine& engine, GameObject& set, LobbyController& lobby, const glm::vec3& spot) {
    GameObject& path = engine.CreateGameObject("CustomerPath", &set);
    auto& walk = path.AddComponent<engine::SplineComponent>();
    walk.spline().SetPoints(WalkPoints(spot));

    GameObject& walker = engine.CreateGameObject("CustomerWalker", &set);
    walker.transform().SetLocalScale(glm::vec3(CUSTOMER_SCALE));
    auto& follower = walker.AddComponent<engine::SplineFollower>();
    // Derived from the path's length, so the walk keeps its duration when the points change: about
    // 7.7 units in 2.4 seconds is a speed of roughly 3.2. The points must be set before the length
    // is read.
    follower.followSpeed = walk.spline().Length() / LobbyBuilder::WALK_SECONDS;
    follower.SetSpline(&walk);
    follower.onEndReached().AddListener(lobby, [&lobby] { lobby.SplineEndReached(); });
    lobby.splineFollower = follower;

    // Every customer hangs on the same walker, so whichever one the controller shows makes the
    // walk.
    for (const CustomerArt::Customer customer : CustomerArt::ALL) {
        lobby.allCharacters.emplace_back(CustomerArt::Build(engine, walker, customer));
    }
}

}  // namespace

GameObject& LobbyBuilder::Build(Engine& engine, LobbyController& lobby, const glm::vec3& spot) {
    GameObject& set = engine.CreateGameObject("LobbyEnvironment");
    set.transform().SetPosition(spot);
    // Middle of the counter: -1.1 - 0.8 = -1.9, which puts its front at -1.1.
    const float back = -COUNTER_SETBACK - COUNTER_DEPTH * 0.5f;
    AddCounter(engine, set, back);
    // The cake's base at 2.42 is a hair below the counter top's surface at 2.425, so no gap shows
    // under the stand.
    AddTurningCake(engine, set, {-COUNTER_WIDTH * 0.3f, COUNTER_HEIGHT + 0.22f, back});
    // At x -6.9 the disc, 0.7 in radius, just reaches the end of the counter top at -6.2.
    AddSign(engine, set, {-COUNTER_WIDTH * 0.5f - 0.9f, 0.0f, back + 0.6f});
    AddCustomers(engine, set, lobby, spot);

    GameObject& cheer = engine.CreateGameObject("CheerParticles", &set);
    cheer.transform().SetLocalPosition({0.0f, 3.4f, 0.0f});
    lobby.cheerParticles = cheer.AddComponent<engine::ParticleSystem>(CelebrationParticles::LobbyCheer());
    return set;
}
