/*
 * Accepts scene loads and unloads at any time and carries them out in ProcessRequests. Resolve
 * finds the scene and obtains its preparation, and Enqueue queues the request unless it has failed
 * already. ContinueLoading then does the loading work, and Activate opens the new scene, unloads
 * the old ones for a single load and lets BuildOrDiscard fill it or clear it away. A request is
 * finished when its operation is done, and it is erased only at the end of ProcessRequests. The
 * loaded_ list keeps load order and decides what counts as loaded.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// A scene made by a builder function: nothing to load beforehand.
class BuilderPreparation final : public ScenePreparation {
  public:
    explicit BuilderPreparation(SceneBuilder builder) : builder_(std::move(builder)) {}

    // Full progress at the first call lets even a background load activate in the first
    // ProcessRequests that reaches it.
    SceneLoadStep Continue() override { return SceneLoadStep::Progress(1.0); }
    void Build(Engine& engine, SceneHandle scene) override { builder_(engine, scene); }

  private:
    SceneBuilder builder_;
};

// Brings a reported fraction into 0 to 1: -0.2 and NaN give 0, 1.7 gives 1. NaN must not get
// through, as it fails every comparison in ContinueLoading and could keep a blocking load looping.
double SaneFraction(double fraction) {
    if (std::isnan(fraction) || fraction < 0.0) {
        return 0.0;
    }
    return std::min(fraction, 1.0);
}

std::string Quoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

constexpr const char* UNKNOWN_ERROR = "an exception of unknown type was thrown";

}  // namespace

// One load or unload on its way through the queue. A load uses the name, mode, preparation and
// progress fields, an unload only the target.
struct SceneManager::Request {
    RequestKind kind = RequestKind::Load;
    AsyncOperation operation;
    // False for LoadScene, whose loading runs to its end within one ProcessRequests; true for
    // async loads and for unloads.
    bool background = false;
    // How log lines name the scene: its quoted name, or the build index that named nothing.
    std::string label;
    std::string name;
    // Stays -1 for a data scene.
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::unique_ptr<ScenePreparation> preparation;
    // The last fraction accepted from the preparation, before it is scaled by LOADED_PROGRESS.
    double fraction = 0.0;
    // The preparation has finished, but the scene may still wait for permission or for earlier
    // background requests.
    bool loaded = false;
    // Shields the request from DropLoadsBefore while its scene is being opened and built.
    bool activating = false;
    SceneHandle target = NO_SCENE;
};

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    // Objects created before any scene is loaded go to an untitled scene that the first single load replaces.
    loaded_.push_back({engine_.activeScene(), {}, -1});
}

// Defined here because destroying the unique_ptr list needs the complete Request type.
SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    if (!builder) {
        throw std::invalid_argument("Scene " + Quoted(name) + " was registered without a builder");
    }
    // The factory keeps the builder and gives each load its own copy of it.
    AddToBuildList(buildIndex, std::move(name),
                   [builder = std::move(builder)] { return std::make_unique<BuilderPreparation>(builder); });
}

void SceneManager::RegisterScene(int buildIndex, std::string name, ScenePreparationFactory factory) {
    if (!factory) {
        throw std::invalid_argument("Scene " + Quoted(name) + " was registered without a preparation");
    }
    AddToBuildList(buildIndex, std::move(name), std::move(factory));
}

void SceneManager::AddToBuildList(int buildIndex, std::string name, ScenePreparationFactory factory) {
    if (buildIndex < 0 || name.empty()) {
        throw std::invalid_argument("A build-list scene needs an index of 0 or more and a name");
    }
    if (buildList_.contains(buildIndex)) {
        throw std::invalid_argument("Build index " + std::to_string(buildIndex) + " is taken by " +
                                    Quoted(buildList_.at(buildIndex).name));
    }
    // Names must be unique because Resolve takes the first match. The map is keyed by index, so
    // this is a plain search; it comes before the insertion, so a throw leaves the list unchanged.
    for (const auto& [index, entry] : buildList_) {
        if (entry.name == name) {
            throw std::invalid_argument("Scene " + Quoted(name) + " is in the build list already");
        }
    }
    buildList_.emplace(buildIndex, BuildEntry{std::move(name), std::move(factory)});
}

void SceneManager::SetDataSceneLoader(std::unique_ptr<DataSceneLoader> loader) {
    // Any earlier loader is destroyed here. With null, only build-list names can be resolved.
    dataScenes_ = std::move(loader);
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    // True means only that the load was queued; it can still fail in ProcessRequests.
    return !Enqueue(Resolve(buildIndex, mode), false).isDone();
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return !Enqueue(Resolve(name, mode), false).isDone();
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Enqueue(Resolve(buildIndex, mode), true);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Enqueue(Resolve(name, mode), true);
}

std::unique_ptr<SceneManager::Request> SceneManager::NewRequest(RequestKind kind, std::string label) {
    auto request = std::make_unique<Request>();
    request->kind = kind;
    request->operation = AsyncOperation::Start();
    request->label = std::move(label);
    return request;
}

std::unique_ptr<SceneManager::Request> SceneManager::Resolve(int buildIndex, LoadSceneMode mode) {
    const auto found = buildList_.find(buildIndex);
    if (found != buildList_.end()) {
        return Prepared(found->second.name, buildIndex, mode, found->second.factory);
    }
    auto request = NewRequest(RequestKind::Load, std::to_string(buildIndex));
    // The failed request is still returned, so that Enqueue can hand its operation to the caller.
    Fail(*request, "the build list has no scene with that index");
    return request;
}

std::unique_ptr<SceneManager::Request> SceneManager::Resolve(std::string_view name, LoadSceneMode mode) {
    for (const auto& [index, entry] : buildList_) {
        if (entry.name == name) {
            return Prepared(entry.name, index, mode, entry.factory);
        }
    }
    // The lambda may hold name by reference because Prepared calls the factory before it returns
    // and does not keep it.
    return Prepared(std::string(name), -1, mode, [this, &name]() -> std::unique_ptr<ScenePreparation> {
        return dataScenes_ != nullptr ? dataScenes_->Open(name) : nullptr;
    });
}

std::unique_ptr<SceneManager::Request> SceneManager::Prepared(std::string name, int buildIndex,
                                                              LoadSceneMode mode,
                                                              const ScenePreparationFactory& factory) {
    // The label is made before name is moved away on the next line.
    auto request = NewRequest(RequestKind::Load, Quoted(name));
    request->name = std::move(name);
    request->buildIndex = buildIndex;
    request->mode = mode;
    try {
        // Called when the load is requested and not when it is processed, so a missing scene is
        // known to the caller at once. An exception becomes a failed request instead of reaching
        // the caller.
        request->preparation = factory();
    } catch (const std::exception& error) {
        Fail(*request, error.what());
        return request;
    } catch (...) {
        Fail(*request, UNKNOWN_ERROR);
        return request;
    }
    if (request->preparation == nullptr) {
        Fail(*request, buildIndex < 0 ? "it is neither in the build list nor a data scene"
                                      : "its build-list entry gave no preparation");
    }
    return request;
}

AsyncOperation SceneManager::Enqueue(std::unique_ptr<Request> request, bool background) {
    AsyncOperation operation = request->operation;
    // Already failed: it is not queued, and it must not drop the earlier loads, since it will
    // replace nothing.
    if (operation.isDone()) {
        return operation;
    }
    if (request->kind == RequestKind::Load && request->mode == LoadSceneMode::Single) {
        // Done before the new request joins the list, or it would drop itself.
        DropLoadsBefore(request->label);
    }
    request->background = background;
    requests_.push_back(std::move(request));
    return operation;
}

void SceneManager::DropLoadsBefore(const std::string& replacingLabel) {
    // By index: a completion handler may request another load, which grows the list.
    const std::size_t count = requests_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Request& request = *requests_[i];
        // Unloads are kept, since a single load does not stand in for them. Dropped requests are
        // only failed, not erased, because ProcessRequests may be walking the list by index at
        // this moment.
        if (request.kind == RequestKind::Load && !request.activating && !request.operation.isDone()) {
            engine_.log().Warning("Scene " + request.label + " was not loaded: the load of " +
                                  replacingLabel + " replaces it");
            request.operation.Fail("replaced by the load of " + replacingLabel);
        }
    }
}

AsyncOperation SceneManager::UnloadSceneAsync(SceneHandle scene) {
    auto request = NewRequest(RequestKind::Unload,
                              IsLoaded(scene) ? Quoted(sceneName(scene)) : "handle " + std::to_string(scene));
    request->target = scene;
    if (!IsLoaded(scene)) {
        Fail(*request, "it is not loaded");
    }
    return Enqueue(std::move(request), true);
}

void SceneManager::ProcessRequests() {
    // Requests made from here on wait for the next frame.
    const std::size_t count = requests_.size();
    // Set once a background load has to wait. If async load A is half done, a later async load B
    // still gets its loading work but is not activated, and a later unload stays queued. A
    // LoadScene request ignores the flag.
    bool backgroundHeldBack = false;
    for (std::size_t i = 0; i < count; ++i) {
        Request& request = *requests_[i];
        // Finished since it was queued, for instance dropped in favour of a later single load.
        if (request.operation.isDone()) {
            continue;
        }
        if (request.kind == RequestKind::Unload) {
            if (!backgroundHeldBack) {
                RunUnload(request);
            }
            continue;
        }
        // Runs even when an earlier request holds this one back, so waiting costs no loading time.
        if (!request.loaded) {
            ContinueLoading(request);
        }
        // The loading step just above may have failed the request.
        if (request.operation.isDone()) {
            continue;
        }
        const bool mayActivate = request.loaded && request.operation.allowSceneActivation() &&
                                 !(request.background && backgroundHeldBack);
        if (mayActivate) {
            Activate(request);
        } else if (request.background) {
            backgroundHeldBack = true;
        }
    }
    // Erased after the loop so that its indexes stay right. Requests added meanwhile are not done
    // yet and stay for the next frame.
    std::erase_if(requests_,
                  [](const std::unique_ptr<Request>& request) { return request->operation.isDone(); });
}

// Takes one step for a background load and all steps in a row for a blocking one. Failures and
// exceptions end this request alone.
void SceneManager::ContinueLoading(Request& request) {
    try {
        for (;;) {
            const SceneLoadStep step = request.preparation->Continue();
            if (step.failed()) {
                Fail(request, step.error);
                return;
            }
            const double fraction = SaneFraction(step.fraction);
            if (fraction >= 1.0) {
                request.loaded = true;
                // The operation is not done yet: it stays at this progress until Activate succeeds
                // or fails.
                request.operation.SetProgress(AsyncOperation::LOADED_PROGRESS);
                return;
            }
            // A blocking load must advance at every step, or this loop might not end. Steps of
            // 0.3, 0.6 and 1 pass; 0.3 followed by 0.3 fails, and so does a first step of 0. A
            // background load may repeat a fraction, since it returns after each step.
            if (!request.background && fraction <= request.fraction) {
                Fail(request, "its loading stopped making progress");
                return;
            }
            request.fraction = fraction;
            request.operation.SetProgress(AsyncOperation::LOADED_PROGRESS * fraction);
            if (request.background) {
                return;
            }
        }
    } catch (const std::exception& error) {
        Fail(request, error.what());
    } catch (...) {
        Fail(request, UNKNOWN_ERROR);
    }
}

void SceneManager::Activate(Request& request) {
    // Unloading and building run game code that may request a single load; without this mark that
    // load would fail the operation halfway through.
    request.activating = true;
    const SceneHandle previousActive = engine_.activeScene();
    const SceneHandle scene = engine_.OpenScene();
    // Objects that the old scenes' OnDestroy creates land in the new scene, not in one that is going away.
    engine_.SetActiveScene(scene);
    if (request.mode == LoadSceneMode::Single) {
        // Walks a copy because UnloadNow erases from loaded_. The new scene is not listed yet, so
        // it is not unloaded with the others.
        for (const LoadedScene& old : std::vector<LoadedScene>(loaded_)) {
            UnloadNow(old.handle);
        }
    }
    // Listed before the build, so that the builder and the objects it makes can already find the
    // scene and make it active.
    loaded_.push_back({scene, request.name, request.buildIndex});
    BuildOrDiscard(request, scene, previousActive);
}

void SceneManager::BuildOrDiscard(Request& request, SceneHandle scene, SceneHandle previousActive) {
    // The persistent roots from before the build; comparing with them afterwards shows which ones
    // a failed build added.
    ObjectIdSet keptBefore;
    for (const GameObject* kept : engine_.rootObjects(engine_.persistentScene())) {
        keptBefore.insert(kept->id());
    }
    std::string error;
    try {
        request.preparation->Build(engine_, scene);
    } catch (const std::exception& thrown) {
        error = thrown.what();
    } catch (...) {
        error = UNKNOWN_ERROR;
    }
    // Released before any handler is told, whether the build worked or not.
    request.preparation.reset();
    const bool additive = request.mode == LoadSceneMode::Additive;

    if (error.empty()) {
        // An additive scene does not take over as the active scene, unless its builder made it so.
        if (additive && engine_.activeScene() == scene && IsLoaded(previousActive)) {
            engine_.SetActiveScene(previousActive);
        }
        // Subscribers hear of the scene before the operation reports that it is done.
        sceneLoaded_.Notify(scene, request.name, request.mode);
        request.operation.Succeed(scene);
        return;
    }

    // Nothing of a failed build stays: not its scene's objects, nor those it asked to keep across loads.
    engine_.DestroyScene(scene);
    // Ids are gathered first, because destroying objects changes the root list being walked.
    std::vector<ObjectId> keptSince;
    for (const GameObject* kept : engine_.rootObjects(engine_.persistentScene())) {
        if (!keptBefore.contains(kept->id())) {
            keptSince.push_back(kept->id());
        }
    }
    for (ObjectId keptId : keptSince) {
        // Looked up again by id, since destroying an earlier object may have taken this one with
        // it.
        if (auto* kept = dynamic_cast<GameObject*>(engine_.objects().Find(keptId))) {
            engine_.DestroyImmediate(*kept);
        }
    }
    // The subscribers to unloading are not told, as this scene was never reported as loaded.
    std::erase_if(loaded_, [scene](const LoadedScene& loaded) { return loaded.handle == scene; });
    // Gives the active role back after a failed additive load. After a single load the previous
    // scene is gone, so the call below finds or opens another.
    if (!IsLoaded(engine_.activeScene()) && IsLoaded(previousActive)) {
        engine_.SetActiveScene(previousActive);
    }
    EnsureActiveSceneIsLoaded();
    // Comes last, so that whoever reacts to the failure finds a loaded active scene.
    Fail(request, error);
}

void SceneManager::RunUnload(Request& request) {
    // Tested again although UnloadSceneAsync did so, because the scene may have gone while the
    // request waited.
    if (!IsLoaded(request.target)) {
        Fail(request, "it is not loaded any more");
        return;
    }
    if (loaded_.size() == 1) {
        Fail(request, "it is the only loaded scene");
        return;
    }
    // The active scene changes before the destruction, so that objects created by OnDestroy land
    // in a scene that stays. At least two scenes are listed here, so the search finds another one.
    if (engine_.activeScene() == request.target) {
        const auto other = std::find_if(loaded_.begin(), loaded_.end(), [&](const LoadedScene& loaded) {
            return loaded.handle != request.target;
        });
        engine_.SetActiveScene(other->handle);
    }
    UnloadNow(request.target);
    request.operation.Succeed(request.target);
}

void SceneManager::UnloadNow(SceneHandle scene) {
    // Copied first, because the name is read from the loaded_ entry erased below. The handlers run
    // after that, when IsLoaded is already false for the scene.
    const std::string name = sceneName(scene);
    engine_.DestroyScene(scene);
    std::erase_if(loaded_, [scene](const LoadedScene& loaded) { return loaded.handle == scene; });
    sceneUnloaded_.Notify(scene, name);
}

void SceneManager::EnsureActiveSceneIsLoaded() {
    // With no scene left, an untitled one is opened and listed. With some left but the active one
    // gone, the earliest loaded takes over.
    if (loaded_.empty()) {
        const SceneHandle untitled = engine_.OpenScene();
        loaded_.push_back({untitled, {}, -1});
        engine_.SetActiveScene(untitled);
    } else if (!IsLoaded(engine_.activeScene())) {
        engine_.SetActiveScene(loaded_.front().handle);
    }
}

void SceneManager::Fail(Request& request, const std::string& error) {
    const char* verb = request.kind == RequestKind::Load ? " was not loaded: " : " was not unloaded: ";
    // Uses the label because name is empty for unloads and for unknown build indexes.
    engine_.log().Error("Scene " + request.label + verb + error);
    request.operation.Fail(error);
}

SceneHandle SceneManager::GetActiveScene() const {
    return engine_.activeScene();
}

bool SceneManager::SetActiveScene(SceneHandle scene) {
    // Also refuses the persistent scene, which is not in loaded_.
    if (!IsLoaded(scene)) {
        return false;
    }
    engine_.SetActiveScene(scene);
    return true;
}

SceneHandle SceneManager::GetSceneByName(std::string_view name) const {
    for (const LoadedScene& loaded : loaded_) {
        // An empty name matches an untitled scene, if one is loaded.
        if (loaded.name == name) {
            return loaded.handle;
        }
    }
    return NO_SCENE;
}

const LoadedScene* SceneManager::Find(SceneHandle scene) const {
    for (const LoadedScene& loaded : loaded_) {
        if (loaded.handle == scene) {
            // Points into loaded_, so it must not be kept across a load or an unload.
            return &loaded;
        }
    }
    return nullptr;
}

std::string SceneManager::sceneName(SceneHandle scene) const {
    const LoadedScene* loaded = Find(scene);
    return loaded != nullptr ? loaded->name : std::string();
}

int SceneManager::buildIndex(SceneHandle scene) const {
    const LoadedScene* loaded = Find(scene);
    return loaded != nullptr ? loaded->buildIndex : -1;
}

SceneSubscription SceneManager::SubscribeSceneLoaded(SceneLoadedHandler handler) {
    // Both kinds of subscription draw on one counter, so an id is in at most one of the two lists.
    const SceneSubscription subscription{nextSubscription_++};
    sceneLoaded_.Add(subscription.id, std::move(handler));
    return subscription;
}

SceneSubscription SceneManager::SubscribeSceneUnloaded(SceneUnloadedHandler handler) {
    const SceneSubscription subscription{nextSubscription_++};
    sceneUnloaded_.Add(subscription.id, std::move(handler));
    return subscription;
}

void SceneManager::Unsubscribe(SceneSubscription subscription) {
    // The subscription does not say which list it belongs to, so the second is tried only when the
    // first did not have it.
    if (!sceneLoaded_.Remove(subscription.id)) {
        sceneUnloaded_.Remove(subscription.id);
    }
}

}  // namespace engine
