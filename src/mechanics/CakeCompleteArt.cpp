/*
 * Builds the finished-cake object out of generated meshes, materials and keyframe clips. The
 * constructor makes the shared meshes and materials once; Create then assembles a new object from
 * them, adding the CakeComplete and CakeMaterialRandomizer components first and having the three
 * part builders fill in their references. Parts start hidden, by zero scale or an inactive parent,
 * because CakeComplete reveals them in its own order. The first material of each list is only a
 * starting choice, which the randomizer can replace.
 */
#include "mechanics/CakeCompleteArt.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/base/Rotations.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "mechanics/CakeComplete.h"
#include "mechanics/CakeMaterialRandomizer.h"

namespace {

using engine::AnimatedProperty;
using engine::Ease;
using engine::Material;
using engine::MaterialKind;
using engine::MeshBuilder;

constexpr float GLAZE_RADIUS = 1.04f;
constexpr int GLAZE_DRIPS = 14;
constexpr float RIBBON_WIDTH = 0.28f;
// The lid overhangs the box body by 0.05 on each side.
constexpr float LID_WIDTH = CakeCompleteArt::BOX_WIDTH + 0.1f;
constexpr float LID_HEIGHT = 0.16f;

// Glaze, cream and the boxes' card all share one soft highlight.
constexpr float SHININESS = 48.0f;

// One of a set of materials to choose from: its name, colour and highlight strength.
struct Finish {
    const char* name;
    glm::vec4 color;
    float specular;
};

// Keeps the order of the finishes, so front() on the result is the first one listed. The part
// builders call front() without a check, so each list needs at least one finish.
std::vector<std::shared_ptr<const Material>> MaterialsOf(std::initializer_list<Finish> finishes) {
    std::vector<std::shared_ptr<const Material>> materials;
    for (const Finish& finish : finishes) {
        materials.push_back(
            Material::Create(finish.name, finish.color, MaterialKind::Lit, finish.specular, SHININESS));
    }
    return materials;
}

// A rim of glaze with drops running down from it at uneven lengths.
MeshBuilder GlazeRing() {
    // The tube's centre line runs at 1.02 and its outer edge at 1.08, so the drips, centred at
    // GLAZE_RADIUS, come out of the rim instead of floating beside it.
    MeshBuilder ring = MeshBuilder::Torus(
        {.majorRadius = GLAZE_RADIUS - 0.02f, .minorRadius = 0.06f, .segments = 48, .tubeSegments = 8});
    for (int i = 0; i < GLAZE_DRIPS; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(GLAZE_DRIPS);
        // The remainder runs 0, 1, 2 and repeats, so the lengths cycle through 0.14, 0.24 and
        // 0.34. With 14 drips the last one is 0.24 long and the first 0.14, so the pattern shows
        // no equal neighbours where the ring closes.
        const float length = 0.14f + 0.1f * static_cast<float>((i * 7) % 3);
        ring.Merge(
            MeshBuilder::Capsule({.radius = 0.045f, .height = length, .segments = 10, .capRings = 3})
                .Translate({std::sin(angle) * GLAZE_RADIUS, -length * 0.5f, std::cos(angle) * GLAZE_RADIUS}));
    }
    return ring;
}

// A piped dollop: rings getting smaller upwards with a soft tip.
MeshBuilder CreamDollop(float size) {
    MeshBuilder dollop;
    const std::array<float, 3> radii{0.16f, 0.11f, 0.06f};
    for (std::size_t i = 0; i < radii.size(); ++i) {
        // At size 1 the rings sit at heights 0, 0.07 and 0.14. Every measure is multiplied by
        // size, so the larger swirl keeps the same proportions.
        dollop.Merge(MeshBuilder::Torus({.majorRadius = radii[i] * size,
                                         .minorRadius = 0.045f * size,
                                         .segments = 18,
                                         .tubeSegments = 8})
                         .Translate({0.0f, 0.07f * size * static_cast<float>(i), 0.0f}));
    }
    // The tip is centred at 0.2 and reaches 0.26 at size 1, or about 0.42 for the swirl of size
    // 1.6.
    dollop.Merge(MeshBuilder::Sphere({.radius = 0.06f * size, .segments = 12, .rings = 6})
                     .Translate({0.0f, 0.2f * size, 0.0f}));
    return dollop;
}

// Unit high, standing on its origin, so its height is its y scale.
MeshBuilder BoxBody() {
    return MeshBuilder::RoundedBox({.size = {CakeCompleteArt::BOX_WIDTH, 1.0f, CakeCompleteArt::BOX_WIDTH},
                                    .cornerRadius = 0.06f,
                                    .cornerSegments = 3})
        .Translate({0.0f, 0.5f, 0.0f});
}

// A ribbon running up the middle of all four sides, stretched with the box.
MeshBuilder Ribbons() {
    // The strip is 0.02 thick and centred 0.01 outside the body, so it spans 1.15 to 1.17 from the
    // middle: its back touches the side of the box and its front stands clear of it.
    const float face = CakeCompleteArt::BOX_WIDTH * 0.5f + 0.01f;
    MeshBuilder ribbons;
    for (int side = 0; side < 4; ++side) {
        ribbons.Merge(
            MeshBuilder::Box({.size = {RIBBON_WIDTH, 1.0f, 0.02f}})
                .Translate({0.0f, 0.5f, face})
                .Rotate(engine::AngleAxisDegrees({0.0f, 1.0f, 0.0f}, 90.0f * static_cast<float>(side))));
    }
    return ribbons;
}

// The lid; its underside is the box's top.
MeshBuilder Lid() {
    return MeshBuilder::RoundedBox(
               {.size = {LID_WIDTH, LID_HEIGHT, LID_WIDTH}, .cornerRadius = 0.05f, .cornerSegments = 3})
        .Translate({0.0f, LID_HEIGHT * 0.5f, 0.0f});
}

// The ribbon tied crosswise over the lid and the bow on top. The camera looks down on the table, so the
// loops lie open towards it, their outer ends raised, rather than standing on edge.
MeshBuilder Bow() {
    // The middle height of the crossing strips: 0.02 thick and centred at 0.17, they rest exactly
    // on the lid's top at 0.16.
    const float onLid = LID_HEIGHT + 0.01f;
    MeshBuilder bow = MeshBuilder::Sphere({.radius = 0.15f, .segments = 16, .rings = 8})
                          .Scale({1.0f, 0.7f, 1.0f})
                          .Translate({0.0f, onLid + 0.08f, 0.0f});
    for (const float side : {-1.0f, 1.0f}) {
        bow.Merge(MeshBuilder::Torus(
                      {.majorRadius = 0.32f, .minorRadius = 0.085f, .segments = 24, .tubeSegments = 8})
                      .Scale({1.0f, 1.0f, 0.6f})
                      .Rotate(engine::AngleAxisDegrees({0.0f, 0.0f, 1.0f}, side * 28.0f))
                      .Translate({side * 0.36f, onLid + 0.18f, 0.0f}));
        bow.Merge(MeshBuilder::Box({.size = {RIBBON_WIDTH, 0.02f, LID_WIDTH + 0.02f}})
                      .Rotate(engine::AngleAxisDegrees({0.0f, 1.0f, 0.0f}, 45.0f + side * 45.0f))
                      .Translate({0.0f, onLid, 0.0f}));
    }
    return bow;
}

// Grows a piece of cream from nothing to a quarter over its size, then settles it at 1. Only the
// scale is keyed, so each piece keeps the position CreateCream gives it.
engine::AnimationClip CreamAppear() {
    engine::AnimationClip clip(CakeCompleteArt::CREAM_CLIP_SECONDS, false);
    clip.AddTrack({.property = AnimatedProperty::LocalScale,
                   .keys = {{0.0, glm::vec3(0.0f)},
                            {0.15, glm::vec3(1.25f), Ease::OutQuad},
                            {CakeCompleteArt::CREAM_CLIP_SECONDS, glm::vec3(1.0f), Ease::InOutQuad}}});
    return clip;
}

// A single key at time 0 holds the box at zero scale, the same scale that CreateBox sets and
// BoxPopAndHop starts from.
engine::AnimationClip BoxHidden() {
    engine::AnimationClip clip(0.0, false);
    clip.AddTrack({.property = AnimatedProperty::LocalScale, .keys = {{0.0, glm::vec3(0.0f)}}});
    return clip;
}

// Pops up by 0.25 s, settles by 0.4, holds until 0.95, crouches until 1.05 and then leaves. The
// hold has to cover the moment when CakeComplete hides the cake, so changes to these times, the
// box speeds or DISABLE_CAKE_DELAY must be checked together.
engine::AnimationClip BoxPopAndHop() {
    const double end = CakeCompleteArt::BOX_CLIP_SECONDS;
    engine::AnimationClip clip(end, false);
    clip.AddTrack({.property = AnimatedProperty::LocalScale,
                   .keys = {{0.0, glm::vec3(0.0f)},
                            {0.25, glm::vec3(1.12f), Ease::OutBack},
                            {0.4, glm::vec3(1.0f), Ease::InOutQuad},
                            {0.95, glm::vec3(1.0f)},
                            {1.05, {1.1f, 0.88f, 1.1f}, Ease::OutQuad},
                            {end, glm::vec3(0.0f), Ease::InBack}}});
    // The rise and the half turn start at 1.05, at the lowest point of the crouch, and end
    // together with the shrinking.
    clip.AddTrack({.property = AnimatedProperty::LocalPosition,
                   .keys = {{1.05, glm::vec3(0.0f)}, {end, {0.0f, 1.4f, 0.0f}, Ease::OutQuad}}});
    clip.AddTrack({.property = AnimatedProperty::LocalEulerAngles,
                   .keys = {{1.05, glm::vec3(0.0f)}, {end, {0.0f, 180.0f, 0.0f}, Ease::InQuad}}});
    return clip;
}

}  // namespace

// The builders only read what is made here, so all finished cakes can share it, and each object
// differs only in which materials its renderers point to.
CakeCompleteArt::CakeCompleteArt() {
    icingTop_ = MeshBuilder::Cylinder(
                    {.radius = GLAZE_RADIUS, .height = 0.08f, .bevelRadius = 0.035f, .segments = 48})
                    .BuildShared();
    icingBottom_ = GlazeRing().BuildShared();
    dollop_ = CreamDollop(1.0f).BuildShared();
    swirl_ = CreamDollop(1.6f).BuildShared();
    boxBody_ = BoxBody().BuildShared();
    ribbon_ = Ribbons().BuildShared();
    lid_ = Lid().BuildShared();
    bow_ = Bow().BuildShared();
    cream_ = Material::Create("Cream", {1.0f, 0.98f, 0.94f, 1.0f}, MaterialKind::Lit, 0.35f, SHININESS);
    lidCard_ = Material::Create("Box Lid", {1.0f, 0.97f, 0.93f, 1.0f}, MaterialKind::Lit, 0.15f, SHININESS);
    cakeMaterials_ = MaterialsOf({{"Glaze Chocolate", {0.38f, 0.21f, 0.12f, 1.0f}, 0.8f},
                                  {"Glaze Strawberry", {0.98f, 0.55f, 0.66f, 1.0f}, 0.8f},
                                  {"Glaze Vanilla", {0.99f, 0.93f, 0.76f, 1.0f}, 0.8f},
                                  {"Glaze Caramel", {0.86f, 0.58f, 0.28f, 1.0f}, 0.8f},
                                  {"Glaze Mint", {0.62f, 0.9f, 0.76f, 1.0f}, 0.8f}});
    boxMainMaterials_ = MaterialsOf({{"Box Pink", {0.99f, 0.8f, 0.85f, 1.0f}, 0.15f},
                                     {"Box Sky", {0.76f, 0.88f, 0.99f, 1.0f}, 0.15f},
                                     {"Box Cream", {0.99f, 0.95f, 0.84f, 1.0f}, 0.15f},
                                     {"Box Mint", {0.8f, 0.95f, 0.86f, 1.0f}, 0.15f},
                                     {"Box Lilac", {0.88f, 0.82f, 0.98f, 1.0f}, 0.15f}});
    boxSecondaryMaterials_ = MaterialsOf({{"Ribbon Red", {0.88f, 0.16f, 0.24f, 1.0f}, 0.6f},
                                          {"Ribbon Gold", {0.95f, 0.74f, 0.22f, 1.0f}, 0.9f},
                                          {"Ribbon Teal", {0.12f, 0.62f, 0.62f, 1.0f}, 0.6f},
                                          {"Ribbon Plum", {0.52f, 0.22f, 0.56f, 1.0f}, 0.6f}});
}

engine::GameObject& CakeCompleteArt::Create(engine::Engine& engine) const {
    engine::GameObject& root = engine.CreateGameObject("CakeComplete");
    // Both components must exist before the part builders run, since these fetch them with
    // GetComponent and use the result without a null check.
    root.AddComponent<CakeComplete>();
    auto& randomizer = root.AddComponent<CakeMaterialRandomizer>();
    randomizer.cakeMaterials = cakeMaterials_;
    randomizer.boxMainMaterials = boxMainMaterials_;
    randomizer.boxSecondaryMaterials = boxSecondaryMaterials_;
    CreateIcing(engine, root);
    CreateCream(engine, root);
    CreateBox(engine, root);
    return root;
}

// The lambda holds a shared pointer to the art, so this object must already be owned by a
// shared_ptr; otherwise shared_from_this throws.
engine::ObjectTemplate CakeCompleteArt::Template() const {
    return engine::ObjectTemplate([art = shared_from_this()](engine::Engine& engine) -> engine::GameObject& {
        return art->Create(engine);
    });
}

void CakeCompleteArt::CreateIcing(engine::Engine& engine, engine::GameObject& root) const {
    auto& cake = *root.GetComponent<CakeComplete>();
    auto& randomizer = *root.GetComponent<CakeMaterialRandomizer>();
    engine::GameObject& setup = engine.CreateGameObject("IcingSetup", &root);
    cake.icingSetup = &setup;
    engine::MeshRenderer& top =
        engine::MeshRenderer::AddPart(engine, setup, "IcingTop", icingTop_, cakeMaterials_.front());
    engine::MeshRenderer& bottom =
        engine::MeshRenderer::AddPart(engine, setup, "IcingBottom", icingBottom_, cakeMaterials_.front());
    for (engine::MeshRenderer* piece : {&top, &bottom}) {
        // Zero scale hides the icing until CakeComplete::Initialize tweens both pieces to 1.
        piece->transform().SetLocalScale(glm::vec3(0.0f));
    }
    cake.icingTop = &top.gameObject();
    cake.icingBottom = &bottom.gameObject();
    randomizer.cakeTopMeshRenderer = &top;
    randomizer.cakeBottomMeshRenderer = &bottom;
}

void CakeCompleteArt::CreateCream(engine::Engine& engine, engine::GameObject& root) const {
    auto& cake = *root.GetComponent<CakeComplete>();
    engine::GameObject& wrapper = engine.CreateGameObject("CreamWrapper", &root);
    cake.creamWrapper = &wrapper;
    // Adds one piece of cream with its own animator and lists it in creamAnimators, through which
    // ActivateCream starts it. The state name comes from CakeComplete, so the name added and the
    // name played stay the same.
    const auto addCream = [&](std::string name, std::shared_ptr<const engine::Mesh> mesh, const glm::vec3& at,
                              std::shared_ptr<const engine::Material> material) -> engine::MeshRenderer& {
        engine::MeshRenderer& cream = engine::MeshRenderer::AddPart(engine, wrapper, std::move(name),
                                                                    std::move(mesh), std::move(material));
        cream.transform().SetLocalPosition(at);
        auto& animator = cream.gameObject().AddComponent<engine::Animator>();
        animator.AddState(CakeComplete::CREAM_APPEAR_STATE, CreamAppear());
        cake.creamAnimators.emplace_back(animator);
        return cream;
    };
    for (int i = 0; i < CREAM_DOLLOPS; ++i) {
        // Six dollops stand 60 degrees apart: number 0 at (0, 0.68) in x and z, number 1 at about
        // (0.59, 0.34).
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(CREAM_DOLLOPS);
        addCream("Cream_" + std::to_string(i), dollop_,
                 {std::sin(angle) * 0.68f, 0.0f, std::cos(angle) * 0.68f}, cream_);
    }
    // The swirl wears a cake material instead of the cream one and is given to the randomizer, so
    // it matches the glaze.
    engine::MeshRenderer& swirl = addCream("CreamSwirl", swirl_, glm::vec3(0.0f), cakeMaterials_.front());
    root.GetComponent<CakeMaterialRandomizer>()->cakeMeshRenderer = &swirl;
    // ActivateCream switches the wrapper on, and all the cream with it.
    wrapper.SetActive(false);
}

void CakeCompleteArt::CreateBox(engine::Engine& engine, engine::GameObject& root) const {
    auto& cake = *root.GetComponent<CakeComplete>();
    auto& randomizer = *root.GetComponent<CakeMaterialRandomizer>();
    engine::GameObject& box = engine.CreateGameObject("Box", &root);
    // Nothing of the box may show before its clip is played.
    box.transform().SetLocalScale(glm::vec3(0.0f));
    // The animator sits on the outer object and scales, lifts and turns the whole box. The fit to
    // the cake's height is set on the children, so the clip does not overwrite it.
    auto& animator = box.AddComponent<engine::Animator>();
    animator.AddState("Hidden", BoxHidden());
    animator.AddState(CakeComplete::CAKE_COMPLETE_STATE, BoxPopAndHop());
    cake.boxAnimator = &animator;

    engine::MeshRenderer& body =
        engine::MeshRenderer::AddPart(engine, box, "PivotBox", boxBody_, boxMainMaterials_.front());
    body.SetCastsShadow(true);
    body.SetShadowRadius(BOX_WIDTH * 0.6f);
    cake.pivotBox = &body.gameObject();
    randomizer.boxMeshRenderer = &body;
    // A child of the body, so the ribbons stretch with it. The bow is a child of the outer box
    // instead: it is moved to the top and keeps its shape.
    engine::MeshRenderer& ribbons = engine::MeshRenderer::AddPart(engine, body.gameObject(), "Ribbons",
                                                                  ribbon_, boxSecondaryMaterials_.front());
    randomizer.boxLinesMeshRenderer.emplace_back(ribbons);

    engine::MeshRenderer& bow =
        engine::MeshRenderer::AddPart(engine, box, "BoxBow", bow_, boxSecondaryMaterials_.front());
    cake.boxBow = &bow.gameObject();
    randomizer.bowMeshRenderer = &bow;
    // A plain card lid, so that the ribbon and the bow stand out on it whatever colours they draw.
    engine::MeshRenderer::AddPart(engine, bow.gameObject(), "Lid", lid_, lidCard_);
}
