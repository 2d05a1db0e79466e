/*
 * Builds the bees of a stack layer and the layer's counter from generated meshes and child
 * objects. The constructor makes the meshes, materials and digit glyphs once, and the bees and
 * counters created later share them. CreateBees and CreateBeeCounter are separate steps that each
 * build a small object tree, wire its controller and register it with the layer. Both leave their
 * top object inactive, so nothing shows until it is activated. The names of the body and wing
 * objects matter, since the wing animation finds its targets by them.
 */
#include "mechanics/BeeArt.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "board/BeeController.h"
#include "board/BeeNumberController.h"
#include "board/DigitText.h"
#include "board/StackLayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SplineComponent.h"
#include "engine/animation/SplineFollower.h"
#include "engine/base/Rotations.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"

namespace {

using engine::MeshBuilder;

constexpr glm::vec4 BEE_YELLOW{1.0f, 0.8f, 0.12f, 1.0f};
constexpr glm::vec4 BEE_BLACK{0.12f, 0.1f, 0.08f, 1.0f};
constexpr float BODY_RADIUS = 0.07f;
constexpr float BODY_LENGTH = 0.24f;
constexpr int PATH_POINTS = 8;
constexpr int WAY_OUT_POINTS = 4;
constexpr float COUNTER_RADIUS = 0.22f;
constexpr float WING_SWING_DEGREES = 40.0f;

// Head first along -Z, the way a follower turns its object to travel.
MeshBuilder BeeBody() {
    MeshBuilder body =
        MeshBuilder::Capsule({.radius = BODY_RADIUS, .height = BODY_LENGTH, .segments = 16, .capRings = 5})
            .Rotate(engine::AngleAxisDegrees({1.0f, 0.0f, 0.0f}, 90.0f))
            .SetColor(BEE_YELLOW);
    // The bands are 0.004 wider than the body, so they stand out from its surface instead of
    // coinciding with it.
    for (const float z : {-0.02f, 0.045f}) {
        body.Merge(MeshBuilder::Cylinder({.radius = BODY_RADIUS + 0.004f, .height = 0.03f, .segments = 16})
                       .Rotate(engine::AngleAxisDegrees({1.0f, 0.0f, 0.0f}, 90.0f))
                       .Translate({0.0f, 0.0f, z})
                       .SetColor(BEE_BLACK));
    }
    // The head's centre is at z = -0.12 - 0.02 = -0.14. With a radius of 0.06 it reaches from
    // -0.20 to -0.08, so it overlaps the front of the body and leaves no gap.
    body.Merge(MeshBuilder::Sphere({.radius = 0.06f, .segments = 14, .rings = 8})
                   .Translate({0.0f, 0.01f, -BODY_LENGTH * 0.5f - 0.02f})
                   .SetColor(BEE_BLACK));
    return body;
}

// A wing from its root at the origin out along +X, lying flat.
MeshBuilder BeeWing() {
    // The unit-wide sphere becomes 0.16 long, and moving it by half of that, 0.08, puts its inner
    // end at x = 0. A rotation of the wing object therefore hinges at the root, not at the middle.
    return MeshBuilder::Sphere({.radius = 0.5f, .segments = 14, .rings = 6})
        .Scale({0.16f, 0.01f, 0.09f})
        .Translate({0.08f, 0.0f, 0.01f});
}

// One looping beat for both wings. The first and last keys are equal, so the loop restarts without
// a jump. The left wing is mirrored, so it needs the opposite angle, -40 against 40 degrees, for
// both tips to swing the same way together. The track targets are paths below the flyer, which
// holds the animator: renaming "Body", "WingL" or "WingR" in CreateBee means changing them here
// too.
engine::AnimationClip WingBeat() {
    using engine::AnimatedProperty;
    const auto beat = [](const char* wing, float side) {
        return engine::KeyframeTrack{
            .target = std::string("Body/") + wing,
            .property = AnimatedProperty::LocalEulerAngles,
            .keys = {{0.0, {0.0f, 0.0f, 0.0f}},
                     {BeeArt::WING_BEAT_SECONDS * 0.5, {0.0f, 0.0f, side * WING_SWING_DEGREES}},
                     {BeeArt::WING_BEAT_SECONDS, {0.0f, 0.0f, 0.0f}}}};
    };
    engine::AnimationClip clip(BeeArt::WING_BEAT_SECONDS, true);
    clip.AddTrack(beat("WingL", -1.0f));
    clip.AddTrack(beat("WingR", 1.0f));
    return clip;
}

engine::GameObject& Child(engine::Engine& engine, engine::GameObject& parent, std::string name,
                          const glm::vec3& localPosition) {
    engine::GameObject& child = engine.CreateGameObject(std::move(name), &parent);
    child.transform().SetLocalPosition(localPosition);
    return child;
}

}  // namespace

BeeArt::BeeArt(const LayerShape& shape) : shape_(shape) {
    body_ = BeeBody().BuildShared();
    wing_ = BeeWing().BuildShared();
    counterBackground_ =
        MeshBuilder::Cylinder(
            {.radius = COUNTER_RADIUS, .height = 0.04f, .bevelRadius = 0.015f, .segments = 32})
            .Rotate(engine::AngleAxisDegrees({1.0f, 0.0f, 0.0f}, 90.0f))
            .BuildShared();
    // White, because the body mesh carries its own yellow and black. The counter's disc has no
    // colour set on its mesh, so its material supplies the yellow.
    beeMaterial_ = engine::Material::Create("Bee", glm::vec4(1.0f), engine::MaterialKind::Lit, 0.5f);
    wingMaterial_ = engine::Material::Create("Bee Wing", {0.92f, 0.97f, 1.0f, 0.55f},
                                             engine::MaterialKind::Transparent, 0.8f);
    counterMaterial_ = engine::Material::Create("Bee Counter", BEE_YELLOW, engine::MaterialKind::Lit, 0.4f);
    digits_ = std::make_shared<const DigitGlyphs>(
        engine::Material::Create("Bee Counter Digits", BEE_BLACK, engine::MaterialKind::Unlit, 0.0f));
}

// Each call appends one holder to beeWrappers and BEES_PER_LAYER controllers to beeControllers, so
// a second call for the same layer adds another set instead of replacing the first.
void BeeArt::CreateBees(engine::Engine& engine, StackLayer& layer) const {
    engine::GameObject& holder = engine.CreateGameObject("BeeWrapper", &layer.gameObject());
    for (int i = 0; i < BEES_PER_LAYER; ++i) {
        CreateBee(engine, holder, layer, i);
    }
    layer.beeWrappers.emplace_back(holder);
    holder.SetActive(false);
}

void BeeArt::CreateBee(engine::Engine& engine, engine::GameObject& holder, StackLayer& layer,
                       int index) const {
    engine::GameObject& bee = engine.CreateGameObject("Bee_" + std::to_string(index), &holder);
    auto& controller = bee.AddComponent<BeeController>();
    // Spreads the bees evenly round the circle; with four bees, for example, bee 1 would start a
    // quarter turn after bee 0. The ways out use the same angle.
    const float phase = glm::two_pi<float>() * static_cast<float>(index) / static_cast<float>(BEES_PER_LAYER);

    // Wavy loops round the layer, each bee's a little wider, higher and started elsewhere than the last.
    for (int p = 0; p < PATHS_PER_BEE; ++p) {
        engine::GameObject& path = Child(engine, bee, "Path_" + std::to_string(p), glm::vec3(0.0f));
        path.AddComponent<engine::SplineComponent>();
        // Bee 1 on path 1, for example, circles 0.3 + 0.12 + 0.1 = 0.52 outside the layer's own
        // radius.
        const float radius =
            shape_.radius + 0.3f + 0.12f * static_cast<float>(index) + 0.1f * static_cast<float>(p);
        for (int k = 0; k < PATH_POINTS; ++k) {
            // Eight points lie 45 degrees apart, and the first is not repeated at the end.
            const float angle =
                phase + glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(PATH_POINTS);
            // Points alternate between 0.12 above and 0.08 below the base height, and paths after
            // the first swap the signs. PATH_POINTS has to stay even for the alternation to carry
            // on where the last point meets the first.
            const float wave = (k % 2 == 0 ? 0.12f : -0.08f) * (p == 0 ? 1.0f : -1.0f);
            Child(engine, path, "Point_" + std::to_string(k),
                  {std::sin(angle) * radius, shape_.height * 0.6f + wave, std::cos(angle) * radius});
        }
    }

    engine::GameObject& flyer = Child(engine, bee, "Flyer", glm::vec3(0.0f));
    auto& follower = flyer.AddComponent<engine::SplineFollower>();
    follower.followSpeed = CIRCLING_SPEED;
    engine::GameObject& body = Child(engine, flyer, "Body", glm::vec3(0.0f));
    controller.beeTransform = &body;
    controller.beeMeshRenderer = &body.AddComponent<engine::MeshRenderer>(body_, beeMaterial_);
    controller.beeMeshRenderer->SetCastsShadow(true);
    controller.beeMeshRenderer->SetShadowRadius(0.12f);
    for (const auto& [name, side] : {std::pair{"WingL", -1.0f}, std::pair{"WingR", 1.0f}}) {
        // At x = 0.03 the surface of a body of radius 0.07 is about 0.063 high, which is what 0.9
        // of the radius gives, so the wing roots sit on the body.
        engine::GameObject& wing = Child(engine, body, name, {side * 0.03f, BODY_RADIUS * 0.9f, 0.0f});
        // A scale of -1 along X mirrors the shared wing mesh for the left side.
        wing.transform().SetLocalScale({side, 1.0f, 1.0f});
        wing.AddComponent<engine::MeshRenderer>(wing_, wingMaterial_);
    }
    flyer.AddComponent<engine::Animator>().AddState("Fly", WingBeat());

    // Ways out: up and away from the table, each to its own side.
    for (int w = 0; w < WAYS_OUT_PER_BEE; ++w) {
        engine::GameObject& way = Child(engine, bee, "WayOut_" + std::to_string(w), glm::vec3(0.0f));
        // This refers into a growing list, so the entry is filled completely before the next pass
        // adds another, which may move it.
        WaypointID& entry = controller.wayPoints.emplace_back();
        entry.waypointNumber = w;
        // Ways 0, 1 and 2 leave at -50, 0 and 50 degrees from the bee's own angle.
        const float angle = phase + glm::radians(-50.0f + 50.0f * static_cast<float>(w));
        for (int k = 1; k <= WAY_OUT_POINTS; ++k) {
            // With k from 1 to 4 the reach is 1.5, 6, 13.5 and 24, and the rise 0.8, 3.2, 7.2 and
            // 12.8. Both grow with k squared, so the points lie on one straight line with widening
            // gaps.
            const float reach = 1.5f * static_cast<float>(k * k);
            engine::GameObject& point = Child(
                engine, way, "Point_" + std::to_string(k),
                {std::sin(angle) * (shape_.radius + reach), shape_.height + 0.8f * static_cast<float>(k * k),
                 std::cos(angle) * (shape_.radius + reach)});
            entry.waypointsTransforms.emplace_back(point);
        }
    }
    controller.isRandomSize = true;
    // These calls come last, when the body, renderer, ways out and isRandomSize are all set on the
    // controller.
    controller.Validate();
    controller.RandomizeSize();
    layer.beeControllers.emplace_back(controller);
}

void BeeArt::CreateBeeCounter(engine::Engine& engine, StackLayer& layer) const {
    engine::GameObject& counter =
        Child(engine, layer.gameObject(), "BeeCounter", {0.0f, shape_.height * 0.5f, shape_.radius + 0.3f});
    // The counter stands on the +Z side of the layer, and this tilts its face 20 degrees upward.
    counter.transform().SetLocalRotation(engine::AngleAxisDegrees({1.0f, 0.0f, 0.0f}, -20.0f));
    auto& controller = counter.AddComponent<BeeNumberController>();
    engine::GameObject& background = Child(engine, counter, "Background", glm::vec3(0.0f));
    controller.beeBakcgroundSpriteRenderer =
        &background.AddComponent<engine::MeshRenderer>(counterBackground_, counterMaterial_);
    // The disc is 0.04 thick, so its front is at z = 0.02; at 0.03 the digits stand just clear of
    // it instead of being buried.
    engine::GameObject& number = Child(engine, counter, "Number", {0.0f, 0.0f, 0.03f});
    number.transform().SetLocalScale(glm::vec3(0.24f));
    auto& text = number.AddComponent<DigitText>();
    text.glyphs = digits_;
    controller.beeText = &text;
    layer.beeNumberControllerController = &controller;
    counter.SetActive(false);
}
