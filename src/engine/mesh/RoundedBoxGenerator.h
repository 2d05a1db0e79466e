#pragma once

#include <glm/vec3.hpp>

#include "engine/mesh/MeshBuilder.h"

namespace engine {

// A box with rounded edges and corners, made by pushing a finely cut cube out onto the rounded shape: each
// face is a grid whose outer rows bend round the edges in equal angle steps.
class RoundedBoxGenerator {
  public:
    // Needs 0 < radius <= half the smallest side and steps >= 1 (MeshBuilder::RoundedBox checks).
    static MeshBuilder Generate(const glm::vec3& size, float radius, int steps);
};

}  // namespace engine
