/*
 * Sets the table and plates to their heights in Validate, and spreads the plates round a circle
 * about the world's y axis in PositionObjectsInCircle. The two can run separately, as both set
 * plateHeight.
 */
#include "tools/CirclePositioner.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "mechanics/StackPositionRefresher.h"

void CirclePositioner::Validate() {
    rotatingTable = engine().FindGameObject(ROTATING_TABLE_NAME);
    if (engine::GameObject* table = rotatingTable.get()) {
        table->transform().SetPosition(TABLE_POSITION);
    }
    for (const engine::Ref<engine::GameObject>& object : objectsToPosition) {
        if (engine::GameObject* plate = object.get()) {
            const glm::vec3 position = plate->transform().position();
            plate->transform().SetPosition({position.x, plateHeight, position.z});
        }
    }
}

void CirclePositioner::PositionObjectsInCircle() {
    // Counts empty references too: a missing plate leaves a gap in the circle instead of closing
    // it up.
    const auto count = static_cast<float>(objectsToPosition.size());
    for (std::size_t i = 0; i < objectsToPosition.size(); ++i) {
        engine::GameObject* plate = objectsToPosition[i].get();
        if (plate == nullptr) {
            continue;
        }
        // With four plates and a radius of 5, plate 1 is at 90 degrees and lands at x 5, z 0.
        const float angle = glm::radians(static_cast<float>(i) * 360.0f / count);
        plate->transform().SetPosition({radius * std::sin(angle), plateHeight, radius * std::cos(angle)});
        if (auto* refresher = plate->GetComponent<StackPositionRefresher>()) {
            refresher->RePosition();
        }
    }
}
