#pragma once

#include "engine/core/SceneTypes.h"

// Builds the first scene (build index 0): the loader that brings the main scene in behind it, and the
// game's name on a warm background while it waits.
class FirstSceneBuilder {
  public:
    explicit FirstSceneBuilder(double waitTime) : waitTime_(waitTime) {}

    void operator()(engine::Engine& engine, engine::SceneHandle scene) const;

  private:
    double waitTime_;
};
