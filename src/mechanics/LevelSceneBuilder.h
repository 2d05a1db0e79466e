#pragma once

#include <cstddef>
#include <memory>

#include <glm/vec3.hpp>

#include "board/LevelDescription.h"
#include "engine/core/SceneTypes.h"
#include "mechanics/BoardObjectFactory.h"

class Level;

// Lays out a checked level: the root object named like the scene with Level, LevelSettings and LevelLayers,
// one child per plate and, under a holder, one object per layer, placed as authoring leaves them, with the
// authoring refresh of layers, plates and level run over them. Colliders stay off until play enables them.
class LevelSceneBuilder {
  public:
    // Plates without a position of their own stand on a circle of this radius round the table's centre.
    static constexpr float PLATE_CIRCLE_RADIUS = 5.0f;

    // Where plate `index` of the level stands: at its own position, or at its place on the circle of plates.
    static glm::vec3 PlatePosition(const LevelDescription& level, std::size_t index);

    LevelSceneBuilder(std::shared_ptr<const LevelDescription> level,
                      std::shared_ptr<const BoardObjectFactory> factory);

    Level& Build(engine::Engine& engine) const;
    void operator()(engine::Engine& engine, engine::SceneHandle) const { Build(engine); }

  private:
    std::shared_ptr<const LevelDescription> level_;
    std::shared_ptr<const BoardObjectFactory> factory_;
};
