#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Editing aid: stands plates evenly round a circle on the rotating table.
class CirclePositioner final : public engine::Component {
  public:
    static constexpr const char* ROTATING_TABLE_NAME = "RotatingTable";
    static constexpr glm::vec3 TABLE_POSITION{0.0f, -0.1f, 0.0f};
    // The plates' height on the rotating table.
    static constexpr float DEFAULT_PLATE_HEIGHT = -0.065f;

    std::vector<engine::Ref<engine::GameObject>> objectsToPosition;
    float radius = 5.0f;
    float plateHeight = DEFAULT_PLATE_HEIGHT;
    // Found by name in Validate.
    engine::Ref<engine::GameObject> rotatingTable;

    // Authoring refresh: puts the object named ROTATING_TABLE_NAME (when there is one) at TABLE_POSITION and
    // every plate at plateHeight, keeping x and z.
    void Validate();
    // Plate i of n at i * 360 / n degrees round the circle, from +z towards +x, at plateHeight; each
    // plate's StackPositionRefresher then stands its layers over it again.
    void PositionObjectsInCircle();
};
