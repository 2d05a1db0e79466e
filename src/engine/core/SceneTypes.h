#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/EngineTypes.h"

namespace engine {

class Engine;

// Single replaces every loaded scene (objects kept across loads stay); Additive loads beside the others.
enum class LoadSceneMode { Single, Additive };

// Creates a scene's objects. The engine creates them in the scene being built; throw to report a failure.
using SceneBuilder = std::function<void(Engine& engine, SceneHandle scene)>;

// A scene the scene manager has loaded.
struct LoadedScene {
    SceneHandle handle = NO_SCENE;
    std::string name;
    // The scene's place in the build list; -1 for data scenes and the untitled start-up scene.
    int buildIndex = -1;
};

// What one slice of loading work came to: the fraction done so far (0 to 1), or the line saying what went
// wrong.
struct SceneLoadStep {
    double fraction = 0.0;
    std::string error;

    static SceneLoadStep Progress(double fraction) { return {fraction, {}}; }
    static SceneLoadStep Failure(std::string error) { return {0.0, std::move(error)}; }
    bool failed() const { return !error.empty(); }
};

// Names one handler of a scene notification, for unsubscribing.
struct SceneSubscription {
    std::uint64_t id = 0;
};

}  // namespace engine
