/*
 * Creates the KeyboardPlay object, gives it the tap controller and builds the focus ring as its
 * child out of two unlit tori. The ring has a radius of 1, so the scale that KeyboardPlay sets is
 * also its radius in the world. Both references matter: without the controller no key counts, and
 * without the ring nothing is drawn around the focus.
 */
#include "flow/KeyboardPlayBuilder.h"

#include "board/ClickChecker.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "flow/KeyboardPlay.h"

namespace {

// A ring of radius 1 about the Y axis; KeyboardPlay scales it to what is in focus.
constexpr float LIGHT_TUBE = 0.035f;
// Scales with the ring, so at a ring radius of 0.61 this tube is about 0.037 thick in radius.
constexpr float DARK_TUBE = 0.06f;
constexpr int RING_SEGMENTS = 64;

void AddRingPart(engine::Engine& engine, engine::GameObject& ring, const char* name, float tube,
                 const glm::vec4& color) {
    auto& part = engine::MeshRenderer::AddPart(
        engine, ring, name,
        engine::MeshBuilder::Torus(
            {.majorRadius = 1.0f, .minorRadius = tube, .segments = RING_SEGMENTS, .tubeSegments = 10})
            .BuildShared(),
        engine::Material::Create(name, color, engine::MaterialKind::Unlit));
    // A ring of light casts no shadow on the table.
    part.SetShadowRadius(0.0f);
}

}  // namespace

KeyboardPlay& KeyboardPlayBuilder::Build(engine::Engine& engine, ClickChecker& clickChecker) {
    auto& keys = engine.CreateGameObject("KeyboardPlay").AddComponent<KeyboardPlay>();
    keys.clickChecker = clickChecker;
    engine::GameObject& ring = engine.CreateGameObject("FocusRing", &keys.gameObject());
    AddRingPart(engine, ring, "FocusRingDark", DARK_TUBE, RING_DARK);
    AddRingPart(engine, ring, "FocusRingLight", LIGHT_TUBE, RING_LIGHT);
    // Hidden until KeyboardPlay::PlaceRing finds a target and switches it on.
    ring.SetActive(false);
    keys.focusRing = ring;
    return keys;
}
