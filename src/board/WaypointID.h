#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One way a bee can leave its layer.
struct WaypointID {
    // Not read by the game.
    std::int32_t waypointNumber = 0;
    // The path's way-points, placed in the scene.
    std::vector<engine::Ref<engine::GameObject>> waypointsTransforms;
    // Their world positions, taken by the bee's authoring refresh; the flight goes through these.
    std::vector<glm::vec3> waypointPositions;
};
