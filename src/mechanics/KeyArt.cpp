/*
 * Generates the key's mesh from a 2D outline and hangs key objects on layers. The constructor
 * builds one mesh and one material, which each key made by CreateKey shares. KeyShape lays the
 * extruded outline flat, and CreateKey turns it upright again against the layer's side.
 */
#include "mechanics/KeyArt.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "board/StackLayer.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshRenderer.h"

namespace {

constexpr float SHAFT_HALF_HEIGHT = 0.025f;
constexpr float SHAFT_END = 0.22f;
constexpr glm::vec2 BOW_CENTRE{-0.16f, 0.0f};
constexpr float BOW_RADIUS = 0.085f;
constexpr int BOW_SEGMENTS = 20;
constexpr float KEY_THICKNESS = 0.04f;
// Stand-off from the layer's side.
constexpr float SIDE_GAP = 0.035f;

// The key's outline in XY: along the top of the shaft to the bow, round the bow, back along the bottom of
// the shaft over its two teeth.
std::vector<glm::vec2> KeyOutline() {
    const float s = SHAFT_HALF_HEIGHT;
    // The angle at which the bow's circle is exactly as high as the shaft's edge: asin(0.025 /
    // 0.085) is about 17 degrees, which puts the join at x of about -0.079.
    const float joinAngle = std::asin(s / BOW_RADIUS);
    const float joinX = BOW_CENTRE.x + BOW_RADIUS * std::cos(joinAngle);
    std::vector<glm::vec2> outline{{SHAFT_END, s}, {joinX, s}};
    // Runs from 1 to BOW_SEGMENTS - 1 because the arc's two end points are the join points added
    // before and after the loop; including them would duplicate vertices.
    for (int i = 1; i < BOW_SEGMENTS; ++i) {
        const float angle = joinAngle + (glm::two_pi<float>() - 2.0f * joinAngle) * static_cast<float>(i) /
                                            static_cast<float>(BOW_SEGMENTS);
        outline.push_back(BOW_CENTRE + BOW_RADIUS * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    // The outline runs counterclockwise, and its closing edge, from the last point back to the
    // first, forms the flat tip.
    outline.insert(outline.end(), {{joinX, -s},
                                   {0.08f, -s},
                                   {0.08f, -s - 0.05f},
                                   {0.12f, -s - 0.05f},
                                   {0.12f, -s},
                                   {0.16f, -s},
                                   {0.16f, -s - 0.07f},
                                   {SHAFT_END, -s - 0.07f}});
    return outline;
}

}  // namespace

KeyArt::KeyArt() {
    mesh_ = KeyShape().BuildShared();
    material_ =
        engine::Material::Create("Key", {0.95f, 0.78f, 0.3f, 1.0f}, engine::MaterialKind::Lit, 1.0f, 96.0f);
}

engine::MeshBuilder KeyArt::KeyShape() {
    // The outline spans x from -0.245 to 0.22, so the 0.0125 shift centres it at 0.2325 either
    // way. The turn about X then sends the face from +Z to +Y.
    return engine::MeshBuilder::Extrusion(
               {.outline = KeyOutline(), .depth = KEY_THICKNESS, .bevelRadius = 0.008f, .smoothAngle = 40.0f})
        .Translate({0.0125f, 0.0f, 0.0f})
        .Rotate(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
}

void KeyArt::CreateKey(engine::Engine& engine, StackLayer& layer, const LayerShape& shape) const {
    engine::GameObject& key = engine.CreateGameObject("Key", &layer.gameObject());
    const float angle = glm::radians(KEY_ANGLE_ON_LAYER);
    const float radius = shape.radius + SIDE_GAP;
    key.transform().SetLocalPosition(
        {std::sin(angle) * radius, shape.height * 0.5f, std::cos(angle) * radius});
    // The right-hand turn applies first: it stands the flat key up facing +Z, and the turn about Y
    // then swings that face outwards, by the same angle that placed the key.
    key.transform().SetLocalRotation(glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f)) *
                                     glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    layer.keyMeshRenderer = &key.AddComponent<engine::MeshRenderer>(mesh_, material_);
    layer.keyWrapper = &key;
    key.SetActive(false);
}
