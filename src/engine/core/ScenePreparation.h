#pragma once

#include "engine/core/SceneTypes.h"

namespace engine {

// The work of loading one scene: Continue is called, one slice per frame for a background load, until it
// reports the whole fraction done; Build then creates the objects when the scene is activated. Either may
// throw; an exception fails the load like an error step does, and whatever Build created by then is
// destroyed.
class ScenePreparation {
  public:
    virtual ~ScenePreparation() = default;

    virtual SceneLoadStep Continue() = 0;
    virtual void Build(Engine& engine, SceneHandle scene) = 0;
};

}  // namespace engine
