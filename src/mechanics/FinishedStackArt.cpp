/*
 * Builds the row of finished-stack trays in code: one holder object with the wrapper component,
 * and one child per slot carrying a slot component and a tray renderer. The tray mesh and material
 * are created once and shared by the slots. The wrapper gathers its slots last, after the children
 * exist.
 */
#include "mechanics/FinishedStackArt.h"

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/MeshRenderer.h"
#include "mechanics/FinishedStackWrapper.h"

FinishedStackWrapper& FinishedStackArt::Create(engine::Engine& engine, engine::GameObject* parent,
                                               int slotCount) {
    const auto tray = engine::MeshBuilder::Cylinder(
                          {.radius = TRAY_RADIUS, .height = 0.06f, .bevelRadius = 0.02f, .segments = 32})
                          .Translate({0.0f, -0.03f, 0.0f})
                          .BuildShared();
    const auto material = engine::Material::Create("Finished Stack Tray", {0.96f, 0.94f, 0.9f, 1.0f});
    engine::GameObject& holder = engine.CreateGameObject("FinishedStackWrapper", parent);
    auto& wrapper = holder.AddComponent<FinishedStackWrapper>();
    // Half the row's length to the left of centre: three slots give -1.2, so they stand at -1.2, 0
    // and 1.2.
    const float first = -0.5f * SLOT_SPACING * static_cast<float>(slotCount - 1);
    for (int i = 0; i < slotCount; ++i) {
        engine::GameObject& slot =
            engine.CreateGameObject("FinishedStackPosition_" + std::to_string(i), &holder);
        slot.transform().SetLocalPosition({first + SLOT_SPACING * static_cast<float>(i), 0.0f, 0.0f});
        slot.AddComponent<FinishedStackPosition>().Validate();
        slot.AddComponent<engine::MeshRenderer>(tray, material).SetCastsShadow(true);
    }
    // Must follow the loop, because it collects the slot components found below the holder at that
    // moment.
    wrapper.Validate();
    return wrapper;
}
