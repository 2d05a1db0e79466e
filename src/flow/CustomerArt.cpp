/*
 * Builds the animal customers out of simple solids, without any model files. A look, chosen by
 * customer, supplies colours and proportions; helpers turn it into coloured meshes for body, head
 * and arms, and into painted face materials. Build then hangs these in a tree, with head and arms
 * under the body and the face under the head, and adds the face switching and the animator to the
 * root. The figures stand on y = 0 and look along -Z, so a negative z means the front throughout.
 */
#include "flow/CustomerArt.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "engine/animation/Animator.h"
#include "engine/base/Rotations.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "flow/CustomerArtClips.h"
#include "flow/CustomerArtFaces.h"
#include "mechanics/CustomerFaceAnimations.h"

namespace {

using engine::GameObject;
using engine::MeshBuilder;
using Customer = CustomerArt::Customer;

// The coat and face materials are plain white, because the colours come from the meshes' vertices
// and from the face picture.
constexpr glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec3 X_AXIS{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 Z_AXIS{0.0f, 0.0f, 1.0f};
// How far round the head the face picture reaches from its middle, each way.
constexpr float FACE_HALF_ANGLE = 38.0f;
// The face looks a little up, to the view from above the table.
constexpr float FACE_TILT = 20.0f;
constexpr int FACE_SEGMENTS = 16;
constexpr float ARM_RADIUS = 0.17f;
constexpr float ARM_LENGTH = 0.85f;

// Everything that tells one customer's colours and build from another's; the shapes of ears,
// headwear and neckwear are chosen by customer in the functions below.
struct Look {
    glm::vec4 fur;
    glm::vec4 belly;
    // Inner ears, paws.
    glm::vec4 inner;
    // For what the customer wears: the bunny's neck bow, the bear's scarf, the cat's hat.
    glm::vec4 accent;
    // Half the body's width and height.
    float bodyRadius;
    // The body's centre is placed at this height, so the body reaches from the ground to twice
    // this value.
    float bodyHalfHeight;
    float headRadius;
    CustomerArtFaces::FaceStyle face;
};

Look LookOf(Customer customer) {
    switch (customer) {
        case Customer::Bunny:
            return {.fur = {1.0f, 0.88f, 0.92f, 1.0f},
                    .belly = {1.0f, 0.97f, 0.97f, 1.0f},
                    .inner = {0.98f, 0.62f, 0.72f, 1.0f},
                    .accent = {0.40f, 0.66f, 0.96f, 1.0f},
                    .bodyRadius = 0.8f,
                    .bodyHalfHeight = 0.75f,
                    .headRadius = 0.8f,
                    .face = {.nose = {0.95f, 0.45f, 0.58f, 1.0f}}};
        case Customer::Bear:
            return {.fur = {0.66f, 0.44f, 0.29f, 1.0f},
                    .belly = {0.93f, 0.80f, 0.64f, 1.0f},
                    .inner = {0.46f, 0.29f, 0.19f, 1.0f},
                    .accent = {0.86f, 0.22f, 0.38f, 1.0f},
                    .bodyRadius = 0.95f,
                    .bodyHalfHeight = 0.95f,
                    .headRadius = 0.85f,
                    .face = {.nose = {0.22f, 0.13f, 0.10f, 1.0f}, .muzzle = {0.95f, 0.84f, 0.70f, 1.0f}}};
        case Customer::Cat:
            return {.fur = {1.0f, 0.68f, 0.34f, 1.0f},
                    .belly = {1.0f, 0.93f, 0.82f, 1.0f},
                    .inner = {1.0f, 0.72f, 0.74f, 1.0f},
                    .accent = {1.0f, 1.0f, 1.0f, 1.0f},
                    .bodyRadius = 0.66f,
                    .bodyHalfHeight = 0.6f,
                    .headRadius = 0.74f,
                    .face = {.nose = {0.96f, 0.52f, 0.60f, 1.0f}, .whiskers = true}};
    }
    // A value outside the enum gets the bunny's look; the call ends at once, as the bunny has its
    // own case.
    return LookOf(Customer::Bunny);
}

// Scaling comes before moving, so the ball is stretched about its own centre and `at` stays its
// centre. With a radius of 1, `scale` is simply the ellipsoid's three half-axes.
MeshBuilder Ball(float radius, const glm::vec3& scale, const glm::vec3& at, const glm::vec4& color) {
    return MeshBuilder::Sphere({.radius = radius, .segments = 28, .rings = 14})
        .Scale(scale)
        .Translate(at)
        .SetColor(color);
}

// The front of a sphere of `radius` round -Z, as a picture's canvas: the picture's middle straight ahead, its
// top up and its left on the viewer's left.
MeshBuilder FacePatch(float radius) {
    MeshBuilder patch;
    const float half = glm::radians(FACE_HALF_ANGLE);
    // Both loops include the last value, since 16 cells need 17 vertices in each direction.
    for (int j = 0; j <= FACE_SEGMENTS; ++j) {
        for (int i = 0; i <= FACE_SEGMENTS; ++i) {
            const float u = static_cast<float>(i) / FACE_SEGMENTS;
            const float v = static_cast<float>(j) / FACE_SEGMENTS;
            // Seen from the front (looking along +Z), +X is on the viewer's left.
            const float yaw = (u - 0.5f) * 2.0f * half;
            // The picture's v grows downwards while pitch grows upwards, hence the reversed
            // difference: v = 0 gives +38 degrees, the top, and v = 1 gives -38.
            const float pitch = (0.5f - v) * 2.0f * half;
            // A unit vector, so it serves as the normal and, times the radius, as the position. At
            // u = 0 and the middle row the yaw is -38 degrees, which gives x = +0.62 and z =
            // -0.79: the picture's left edge, on the viewer's left.
            const glm::vec3 normal{-std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                                   -std::cos(yaw) * std::cos(pitch)};
            patch.AddVertex({.position = normal * radius, .normal = normal, .uv = {u, v}});
        }
    }
    // Has to match the order in which the vertices were added, row by row with 17 to a row:
    // index(0, 1) is 17.
    const auto index = [](int i, int j) { return static_cast<std::uint32_t>(j * (FACE_SEGMENTS + 1) + i); };
    for (int j = 0; j < FACE_SEGMENTS; ++j) {
        for (int i = 0; i < FACE_SEGMENTS; ++i) {
            // The two triangles of a cell both run counter-clockwise as the viewer sees them.
            // Swapping two corners of one would turn its front towards the inside of the head.
            patch.AddTriangle(index(i, j), index(i, j + 1), index(i + 1, j));
            patch.AddTriangle(index(i + 1, j), index(i, j + 1), index(i + 1, j + 1));
        }
    }
    return patch;
}

MeshBuilder Ears(Customer customer, const Look& look) {
    const float r = look.headRadius;
    MeshBuilder ears;
    // Each ear is built twice, and `side` mirrors its place and its tilt across the middle of the
    // head.
    for (const float side : {-1.0f, 1.0f}) {
        switch (customer) {
            case Customer::Bunny: {
                // The minus sign makes the ears lean outwards: for the ear at +X a negative turn
                // about z carries its tip further towards +X.
                const glm::quat tilt = engine::AngleAxisDegrees(Z_AXIS, -side * 12.0f);
                const glm::vec3 root{side * r * 0.38f, r * 0.7f, 0.05f};
                // The order of the steps matters. The ear is first raised so that its lower end is
                // near the origin, then tilted about that end, and only then set on the head;
                // tilting it after the last move would swing it round the head's centre.
                ears.Merge(MeshBuilder::Capsule({.radius = 0.2f, .height = 1.3f})
                               .Translate({0.0f, 0.6f, 0.0f})
                               .Rotate(tilt)
                               .Translate(root)
                               .SetColor(look.fur));
                ears.Merge(MeshBuilder::Capsule({.radius = 0.11f, .height = 0.95f})
                               .Scale({1.0f, 1.0f, 0.5f})
                               .Translate({0.0f, 0.65f, -0.12f})
                               .Rotate(tilt)
                               .Translate(root)
                               .SetColor(look.inner));
                break;
            }
            case Customer::Bear:
                ears.Merge(Ball(0.3f, {1.0f, 1.0f, 0.7f}, {side * r * 0.68f, r * 0.72f, 0.0f}, look.fur));
                ears.Merge(
                    Ball(0.17f, {1.0f, 1.0f, 0.4f}, {side * r * 0.68f, r * 0.72f, -0.14f}, look.inner));
                break;
            case Customer::Cat: {
                const glm::quat tilt = engine::AngleAxisDegrees(Z_AXIS, -side * 32.0f);
                const glm::vec3 root{side * r * 0.62f, r * 0.5f, 0.0f};
                ears.Merge(MeshBuilder::Extrusion({.outline = {{-0.28f, 0.0f}, {0.28f, 0.0f}, {0.0f, 0.55f}},
                                                   .depth = 0.14f,
                                                   .bevelRadius = 0.04f})
                               .Rotate(tilt)
                               .Translate(root)
                               .SetColor(look.fur));
                // The inner ear is a smaller triangle brought 0.08 forward before it gets the same
                // tilt and root, so it stays in line with the outer one.
                ears.Merge(MeshBuilder::Extrusion(
                               {.outline = {{-0.15f, 0.06f}, {0.15f, 0.06f}, {0.0f, 0.38f}}, .depth = 0.04f})
                               .Translate({0.0f, 0.0f, -0.08f})
                               .Rotate(tilt)
                               .Translate(root)
                               .SetColor(look.inner));
                break;
            }
        }
    }
    return ears;
}

// What each customer wears on its head.
MeshBuilder Headwear(Customer customer, const Look& look) {
    // An empty mesh lets the caller merge the headwear without asking who wears any.
    if (customer != Customer::Cat) {
        return {};
    }
    // This is a little below the crown, so that the hat sits down on the curve of the head. For
    // the cat it is 0.74 * 0.78 = 0.577, and the band's lower edge is at 0.577 + 0.12 - 0.17 =
    // 0.527. The head at the band's radius of 0.4 is about 0.62 high, so no gap shows under the
    // band.
    const float top = look.headRadius * 0.78f;
    MeshBuilder hat = MeshBuilder::Cylinder({.radius = 0.4f, .height = 0.34f, .bevelRadius = 0.05f})
                          .Translate({0.0f, top + 0.12f, 0.0f})
                          .SetColor(look.accent);
    // Five puffs stand in a ring, 72 degrees apart. Their centres are about 0.27 from each other
    // and each has a radius of 0.24, so they run together into one soft shape; a larger one then
    // fills the middle.
    for (int puff = 0; puff < 5; ++puff) {
        const float angle = glm::two_pi<float>() * static_cast<float>(puff) / 5.0f;
        hat.Merge(Ball(0.24f, glm::vec3(1.0f), {std::sin(angle) * 0.23f, top + 0.5f, std::cos(angle) * 0.23f},
                       look.accent));
    }
    return hat.Merge(Ball(0.28f, glm::vec3(1.0f), {0.0f, top + 0.6f, 0.0f}, look.accent));
}

// The body, with a lighter belly, feet and what each customer wears round its neck or shows behind.
MeshBuilder Body(Customer customer, const Look& look) {
    const float w = look.bodyRadius;
    const float h = look.bodyHalfHeight;
    // With its centre at height h, the ellipsoid touches the ground at y = 0 and ends at 2h. The
    // other measures below are fractions of w and h, so that most details follow a change of
    // build.
    MeshBuilder body = Ball(1.0f, {w, h, w * 0.9f}, {0.0f, h, 0.0f}, look.fur);
    // The belly reaches 0.45w + 0.5w = 0.95w to the front, where the body ends at about 0.9w, so
    // it shows as a shallow patch. Making it much flatter or moving it back would bury it in the
    // fur.
    body.Merge(Ball(1.0f, {w * 0.68f, h * 0.66f, w * 0.5f}, {0.0f, h * 0.9f, -w * 0.45f}, look.belly));
    for (const float side : {-1.0f, 1.0f}) {
        body.Merge(Ball(1.0f, {0.3f, 0.17f, 0.4f}, {side * w * 0.45f, 0.12f, -w * 0.25f}, look.inner));
    }
    // Near the top of the body, where the head sinks in; for the bear it is 0.95 * 1.85, about
    // 1.76.
    const float neck = h * 1.85f;
    switch (customer) {
        case Customer::Bunny:
            for (const float side : {-1.0f, 1.0f}) {
                body.Merge(Ball(1.0f, {0.22f, 0.15f, 0.1f}, {side * 0.2f, neck, -w * 0.68f}, look.accent));
            }
            body.Merge(Ball(0.09f, glm::vec3(1.0f), {0.0f, neck, -w * 0.74f}, look.accent));
            // The tail: its positive z puts it at the back.
            body.Merge(Ball(0.26f, glm::vec3(1.0f), {0.0f, h * 0.7f, w * 0.88f}, look.belly));
            break;
        case Customer::Bear:
            // The body is about 0.53w in half-width at this height, so a ring of 0.6w with a tube
            // of 0.16 lies against it like a scarf.
            body.Merge(MeshBuilder::Torus({.majorRadius = w * 0.6f, .minorRadius = 0.16f, .segments = 28})
                           .Translate({0.0f, neck, 0.0f})
                           .SetColor(look.accent));
            // The scarf's hanging end. Lowering its centre by 0.38, about half its length of 0.75,
            // brings its upper end level with the ring.
            body.Merge(MeshBuilder::RoundedBox({.size = {0.32f, 0.75f, 0.12f}, .cornerRadius = 0.05f})
                           .Rotate(engine::AngleAxisDegrees(Z_AXIS, 10.0f))
                           .Translate({w * 0.3f, neck - 0.38f, -w * 0.72f})
                           .SetColor(look.accent));
            break;
        case Customer::Cat:
            // The tail is raised before it is turned, so it leans back from its lower end; a
            // positive turn about x carries its tip towards +Z, behind the cat.
            body.Merge(MeshBuilder::Capsule({.radius = 0.11f, .height = 1.2f})
                           .Translate({0.0f, 0.55f, 0.0f})
                           .Rotate(engine::AngleAxisDegrees(X_AXIS, 40.0f))
                           .Translate({0.0f, h * 0.4f, w * 0.8f})
                           .SetColor(look.fur));
            break;
    }
    return body;
}

// Makes a new material at each call but shares the painted picture, which is the costly part,
// between calls. The key holds customer and expression, so a picture is painted once for each pair
// that is asked for.
std::shared_ptr<const engine::Material> FaceMaterial(Customer customer, const Look& look,
                                                     CustomerArtFaces::Expression expression) {
    auto material = engine::Material::Create(
        std::string(CustomerArt::ObjectName(customer)) +
            (expression == CustomerArtFaces::Expression::Happy ? " Happy Face" : " Face"),
        WHITE, engine::MaterialKind::Transparent, 0.1f);
    // Painted once a run: every load of the main scene dresses the customers again.
    static std::map<std::pair<Customer, CustomerArtFaces::Expression>, std::shared_ptr<const engine::Image>>
        painted;
    // Looking up a missing key inserts an empty pointer, and that is how a picture not painted yet
    // is recognised. The reference then stores the new picture straight in the map.
    std::shared_ptr<const engine::Image>& picture = painted[{customer, expression}];
    if (!picture) {
        picture = CustomerArtFaces::Paint(look.face, expression);
    }
    material->SetTexture(picture);
    return material;
}

GameObject& Part(engine::Engine& engine, GameObject& parent, const char* name, const glm::vec3& at) {
    GameObject& part = engine.CreateGameObject(name, &parent);
    part.transform().SetLocalPosition(at);
    return part;
}

}  // namespace

const char* CustomerArt::ObjectName(Customer customer) {
    switch (customer) {
        case Customer::Bunny:
            return "Customer_Bunny";
        case Customer::Bear:
            return "Customer_Bear";
        case Customer::Cat:
            return "Customer_Cat";
    }
    // Reached only by a value outside the enum.
    return "Customer";
}

GameObject& CustomerArt::Build(engine::Engine& engine, GameObject& parent, Customer customer) {
    const Look look = LookOf(customer);
    const auto coat = engine::Material::Create(std::string(ObjectName(customer)) + " Coat", WHITE,
                                               engine::MaterialKind::Lit, 0.15f);
    GameObject& character = engine.CreateGameObject(ObjectName(customer), &parent);

    GameObject& body = Part(engine, character, "Body", glm::vec3(0.0f));
    auto& bodyRenderer = body.AddComponent<engine::MeshRenderer>(Body(customer, look).BuildShared(), coat);
    bodyRenderer.SetCastsShadow(true);
    bodyRenderer.SetShadowRadius(look.bodyRadius * 1.1f);

    // The body's top plus 0.7 of the head's radius, so the head sinks into the body by the
    // remaining 0.3. For the bunny that is 1.5 + 0.56 = 2.06, with the chin at 1.26 and the body's
    // top at 1.5.
    const float headHeight = look.bodyHalfHeight * 2.0f + look.headRadius * 0.7f;
    GameObject& head = Part(engine, body, "Head", {0.0f, headHeight, 0.0f});
    // Head, ears and headwear become one mesh, so they move together and need a single renderer;
    // their colours survive the merge because each part was coloured beforehand.
    head.AddComponent<engine::MeshRenderer>(Ball(look.headRadius, glm::vec3(1.0f), glm::vec3(0.0f), look.fur)
                                                .Merge(Ears(customer, look))
                                                .Merge(Headwear(customer, look))
                                                .BuildShared(),
                                            coat);

    GameObject& face = Part(engine, head, "Face", glm::vec3(0.0f));
    // The face object shares the head's centre, so turning it slides the patch up over the head's
    // surface without lifting it off.
    face.transform().SetLocalRotation(engine::AngleAxisDegrees(X_AXIS, FACE_TILT));
    const auto normalFace = FaceMaterial(customer, look, CustomerArtFaces::Expression::Normal);
    // The patch is 1.2 per cent larger than the head, about 0.01 for the bunny. At exactly the
    // head's radius the two surfaces would coincide and flicker through each other.
    auto& faceRenderer = face.AddComponent<engine::MeshRenderer>(
        FacePatch(look.headRadius * 1.012f).BuildShared(), normalFace);
    auto& expressions = character.AddComponent<CustomerFaceAnimations>();
    expressions.faceMeshRenderer = faceRenderer;
    // The very material the renderer starts with, so the normal expression is the one shown from
    // the beginning.
    expressions.normalMaterial = normalFace;
    expressions.happyMaterial = FaceMaterial(customer, look, CustomerArtFaces::Expression::Happy);

    // The arm hangs from its origin, which is the centre of the upper cap rather than the middle:
    // the shift is 0.17 - 0.425 = -0.255. The limb therefore turns at the shoulder. The paw is
    // centred on the lower cap, at 0.34 - 0.85 = -0.51. Both arms use this one mesh.
    const auto arm = MeshBuilder::Capsule({.radius = ARM_RADIUS, .height = ARM_LENGTH})
                         .Translate({0.0f, ARM_RADIUS - ARM_LENGTH * 0.5f, 0.0f})
                         .SetColor(look.fur)
                         .Merge(Ball(ARM_RADIUS * 1.15f, glm::vec3(1.0f),
                                     {0.0f, ARM_RADIUS * 2.0f - ARM_LENGTH, 0.0f}, look.inner))
                         .BuildShared();
    for (const auto& [name, side] : {std::pair{"ArmL", -1.0f}, std::pair{"ArmR", 1.0f}}) {
        // At 1.5 times the half-height the body is about 0.87w in half-width, so 0.88w puts the
        // shoulders right at its surface. Other factors would leave the arms floating or swallowed
        // by the body.
        GameObject& limb =
            Part(engine, body, name, {side * look.bodyRadius * 0.88f, look.bodyHalfHeight * 1.5f, -0.05f});
        // `side` reverses the roll, so that the two arms rest as mirror images.
        limb.transform().SetLocalEulerAngles({0.0f, 0.0f, side * CustomerArtClips::ARM_REST_ROLL});
        limb.AddComponent<engine::MeshRenderer>(arm, coat);
    }

    CustomerArtClips::AddStates(character.AddComponent<engine::Animator>());
    return character;
}
