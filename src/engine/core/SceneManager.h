#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/HandlerList.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/DataSceneLoader.h"
#include "engine/core/SceneTypes.h"

namespace engine {

// Loads and unloads scenes. Scenes come from the build list (registered in code, index 0 = the first scene,
// index 1 = the main scene) or, by name, from the data-scene loader; a name is looked up in the build list
// first. Requests take effect in the scene-switch phase at the end of the frame:
//  - LoadScene loads and activates in the frame it was requested.
//  - LoadSceneAsync does one slice of loading work per frame and activates in the first frame in which the
//    loading is done and activation is allowed. Background loads and unloads take effect in the order they
//    were requested: one that waits holds back the ones requested after it (their loading work goes on).
//  - A Single load drops the loads requested before it that have not taken effect yet: it would replace them.
//    It unloads the other scenes before it builds; should the build then fail, an empty untitled scene is
//    left.
// Requests made while the scene-switch phase runs (from a builder, Awake or a handler) wait for the next
// frame.
class SceneManager {
  public:
    using ScenePreparationFactory = std::function<std::unique_ptr<ScenePreparation>()>;
    using SceneLoadedHandler =
        std::function<void(SceneHandle scene, const std::string& name, LoadSceneMode mode)>;
    using SceneUnloadedHandler = std::function<void(SceneHandle scene, const std::string& name)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Adds a scene to the build list. A builder function makes a scene with no loading work; a factory gives
    // a fresh preparation for every load. Throws std::invalid_argument for a negative index, an empty name or
    // an index or name already taken.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    void RegisterScene(int buildIndex, std::string name, ScenePreparationFactory factory);
    void SetDataSceneLoader(std::unique_ptr<DataSceneLoader> loader);

    // False (and an error logged) when there is no such scene; nothing is unloaded then.
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // An unknown scene gives an operation that has already failed.
    AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // The last loaded scene cannot be unloaded; when the active scene goes, the first remaining one is
    // active.
    AsyncOperation UnloadSceneAsync(SceneHandle scene);

    // The scene that objects created by game code go to.
    SceneHandle GetActiveScene() const;
    // False when the scene is not loaded.
    bool SetActiveScene(SceneHandle scene);
    // The first loaded scene of that name, in load order; NO_SCENE when none is.
    SceneHandle GetSceneByName(std::string_view name) const;
    // In load order. Objects kept across loads are in the engine's persistent scene, which is not listed.
    const std::vector<LoadedScene>& loadedScenes() const { return loaded_; }
    bool IsLoaded(SceneHandle scene) const { return Find(scene) != nullptr; }
    // Empty for a scene that is not loaded.
    std::string sceneName(SceneHandle scene) const;
    // -1 for data scenes and scenes that are not loaded.
    int buildIndex(SceneHandle scene) const;

    // A loaded scene is reported after its objects exist and their Awake and OnEnable ran; an unloaded one
    // after its objects are gone.
    SceneSubscription SubscribeSceneLoaded(SceneLoadedHandler handler);
    SceneSubscription SubscribeSceneUnloaded(SceneUnloadedHandler handler);
    // Unknown or already removed subscriptions are ignored.
    void Unsubscribe(SceneSubscription subscription);

  private:
    friend class Engine;

    struct BuildEntry {
        std::string name;
        ScenePreparationFactory factory;
    };
    enum class RequestKind { Load, Unload };
    struct Request;

    // The scene-switch phase of the frame.
    void ProcessRequests();

    const LoadedScene* Find(SceneHandle scene) const;
    void AddToBuildList(int buildIndex, std::string name, ScenePreparationFactory factory);
    std::unique_ptr<Request> NewRequest(RequestKind kind, std::string label);
    std::unique_ptr<Request> Resolve(int buildIndex, LoadSceneMode mode);
    std::unique_ptr<Request> Resolve(std::string_view name, LoadSceneMode mode);
    std::unique_ptr<Request> Prepared(std::string name, int buildIndex, LoadSceneMode mode,
                                      const ScenePreparationFactory& factory);
    AsyncOperation Enqueue(std::unique_ptr<Request> request, bool background);
    void DropLoadsBefore(const std::string& replacingLabel);
    void ContinueLoading(Request& request);
    void Activate(Request& request);
    void BuildOrDiscard(Request& request, SceneHandle scene, SceneHandle previousActive);
    void RunUnload(Request& request);
    void UnloadNow(SceneHandle scene);
    // After a failed single load nothing may be left: an empty untitled scene then takes the objects made
    // next.
    void EnsureActiveSceneIsLoaded();
    void Fail(Request& request, const std::string& error);

    Engine& engine_;
    std::map<int, BuildEntry> buildList_;
    std::unique_ptr<DataSceneLoader> dataScenes_;
    std::vector<LoadedScene> loaded_;
    std::vector<std::unique_ptr<Request>> requests_;
    HandlerList<SceneHandle, const std::string&, LoadSceneMode> sceneLoaded_;
    HandlerList<SceneHandle, const std::string&> sceneUnloaded_;
    std::uint64_t nextSubscription_ = 1;
};

}  // namespace engine
