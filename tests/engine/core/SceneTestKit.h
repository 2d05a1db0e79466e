#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

namespace engine::testing {

using Trace = std::vector<std::string>;

// The trace outlives the engine, whose shutdown still reports OnDestroy into it.
struct SceneTraceHolder {
    Trace trace;
    std::map<std::string, int> builds;
    std::map<std::string, int> pings;
};

// Records its lifecycle as "object:Hook". Once started it schedules a delayed call and a routine, each of
// which counts a ping for its object half a second later.
class ScenePinger : public Component {
  public:
    ScenePinger(Trace& trace, std::map<std::string, int>& pings) : trace_(trace), pings_(pings) {}

  private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        Invoke("Ping", 0.5, &ScenePinger::Ping);
        StartCoroutine(PingLater());
    }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() { ++pings_[gameObject().name()]; }
    Routine PingLater() {
        co_await WaitForSeconds{0.5};
        Ping();
    }
    void Note(const char* hook) { trace_.push_back(gameObject().name() + ":" + hook); }

    Trace& trace_;
    std::map<std::string, int>& pings_;
};

// An engine with a build list of two code scenes: "First" (0) holds FirstRoot, "Main" (1) holds MainRoot with
// a child. Scene notifications go into the trace as "loaded:NAME:MODE" and "unloaded:NAME".
class SceneTest : public SceneTraceHolder, public EngineTest {
  protected:
    SceneTest() {
        scenes().RegisterScene(0, "First", Builder("FirstRoot", "First"));
        scenes().RegisterScene(1, "Main", [this](Engine& e, SceneHandle scene) {
            Builder("MainRoot", "Main")(e, scene);
            e.CreateGameObject("MainChild", e.FindGameObject("MainRoot"));
        });
        scenes().SubscribeSceneLoaded([this](SceneHandle, const std::string& name, LoadSceneMode mode) {
            trace.push_back("loaded:" + name + (mode == LoadSceneMode::Single ? ":Single" : ":Additive"));
        });
        scenes().SubscribeSceneUnloaded(
            [this](SceneHandle, const std::string& name) { trace.push_back("unloaded:" + name); });
    }

    SceneManager& scenes() { return engine.scenes(); }

    // Makes one root object with a pinger and counts the builds of `scene`.
    SceneBuilder Builder(std::string root, std::string scene) {
        return [this, root, scene](Engine& e, SceneHandle) {
            ++builds[scene];
            e.CreateGameObject(root).AddComponent<ScenePinger>(trace, pings);
        };
    }

    std::vector<std::string> RootNames(SceneHandle scene) const {
        std::vector<std::string> names;
        for (const GameObject* root : engine.rootObjects(scene)) {
            names.push_back(root->name());
        }
        return names;
    }

    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (const LoadedScene& loaded : engine.scenes().loadedScenes()) {
            names.push_back(loaded.name);
        }
        return names;
    }

    // Loads the first scene the way the game starts, and steps until its objects have started.
    void StartInFirstScene() {
        ASSERT_TRUE(scenes().LoadScene(0));
        runner.StepFrames(2);
        trace.clear();
    }
};

}  // namespace engine::testing
