/*
 * Runs the frame loop and governs how game objects and components come to life, switch on and off,
 * and die. Attaching to an active object wakes and enables the component at once, while its Start
 * waits in a queue for the next Step. The lists hold ids, not pointers, and look them up at each
 * use, so an entry destroyed midway is skipped and pruned later. Destroy only queues, and the
 * queue is worked off late in the frame; DestroyImmediate and DestroyScene act on the spot. In
 * each case scheduled work is dropped first, then the hooks run, then the memory goes.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine()
    : objects_(*this), routines_(objects_, log_), tweens_(objects_, time_, log_), scenes_(*this) {
    // The first engine built becomes the current one; a second built while it lives does not
    // replace it.
    if (currentEngine == nullptr) {
        currentEngine = this;
    }
}

Engine::~Engine() {
    // Destroying the roots takes their children along and runs the closing hooks while the
    // engine's members still exist and Current() still answers.
    for (ObjectId id : gameObjects_) {
        auto* object = static_cast<GameObject*>(objects_.Find(id));
        if (object != nullptr && object->transform().parent() == nullptr) {
            DestroyNow(*object);
        }
    }
    if (currentEngine == this) {
        currentEngine = nullptr;
    }
}

Engine* Engine::Current() { return currentEngine; }

void Engine::SetHapticDevice(std::shared_ptr<HapticDevice> device) {
    // The Haptics object is rebuilt around the new device, so the on/off setting has to be carried
    // across by hand.
    const bool enabled = haptics_.enabled();
    haptics_ = Haptics(std::move(device));
    haptics_.SetEnabled(enabled);
}

void Engine::OpenPlayerData(PlayerDataFolder folder) {
    // This frees any PlayerData opened before, so a reference taken earlier from playerData() must
    // not be used afterwards.
    playerData_ = std::make_unique<PlayerData>(std::move(folder), log_);
}

PlayerData& Engine::playerData() {
    // Reading before a folder has been opened falls back to a temporary one, so OpenPlayerData has
    // to come before the first use if another folder is wanted.
    if (!playerData_) {
        OpenPlayerData(PlayerDataFolder::CreateTemporary());
    }
    return *playerData_;
}

// The order is a contract. Input comes before the behaviours so that they see it in the same
// frame, and pending Starts precede the first update hook. Destruction follows LateUpdate but
// precedes rendering, so what was destroyed this frame is not drawn. Scene requests come last,
// when no behaviour pass is running. Audio, haptics and touch run on unscaled time, apart from the
// game's time scale.
void Engine::Step(double unscaledDeltaTime) {
    time_.Advance(unscaledDeltaTime);
    if (audioDevice_) {
        audioDevice_->Advance(time_.unscaledDeltaTime());
    }
    haptics_.Advance(time_.unscaledDeltaTime());
    touch_.ProcessFrame(time_.unscaledTime());
    ui_.ProcessFrame();
    RunPendingStarts();
    RunFixedSteps();
    ForEachLiveBehaviour([](Component& c) { c.Update(); });
    tweens_.Update();
    routines_.RunFrame(time_);
    delayedCalls_.Run(time_.time(), objects_);
    ForEachLiveBehaviour([](Component& c) { c.LateUpdate(); });
    RunDeferredDestruction();
    if (renderer_ != nullptr) {
        renderer_->Render();
    }
    routines_.RunEndOfFrame(time_);
    scenes_.ProcessRequests();
}

template <class Hook>
void Engine::ForEachLiveBehaviour(Hook hook) {
    // The count is fixed up front, so components attached by a hook wait for the next pass. Access
    // is by index because attaching may reallocate the list, and live_ is tested at each turn, so
    // one switched off by an earlier hook is left out.
    const std::size_t countBefore = behaviours_.size();
    for (std::size_t i = 0; i < countBefore; ++i) {
        auto* component = static_cast<Component*>(objects_.Find(behaviours_[i]));
        if (component != nullptr && component->started_ && component->live_) {
            hook(*component);
        }
    }
}

void Engine::RunPendingStarts() {
    std::vector<ObjectId> starting;
    // The swap leaves an empty queue for components enabled by these Starts, which then start in
    // the next frame.
    starting.swap(pendingStarts_);
    for (ObjectId id : starting) {
        auto* component = static_cast<Component*>(objects_.Find(id));
        if (component == nullptr) {
            continue;
        }
        // Cleared even when Start is not run: a component disabled while it waited can then be
        // queued again when it is next enabled.
        component->startQueued_ = false;
        if (component->live_ && !component->started_) {
            component->started_ = true;
            component->Start();
        }
    }
}

void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime();
    fixedAccumulator_ += time_.deltaTime();
    int steps = 0;
    // With a step of 0.02 s and 0.05 s gathered, for example, two steps run and 0.01 s stays for
    // the next frame.
    while (IsDue(fixedAccumulator_, step) && steps < MAX_FIXED_STEPS_PER_FRAME) {
        fixedAccumulator_ -= step;
        time_.fixedTime_ += step;
        ForEachLiveBehaviour([](Component& c) { c.FixedUpdate(); });
        ++steps;
    }
    // A long frame drops the backlog beyond the cap instead of spiralling.
    fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

GameObject& Engine::CreateGameObject(std::string name, GameObject* parent) {
    GameObject& object = objects_.Create<GameObject>(std::move(name));
    gameObjects_.push_back(object.id());
    object.scene_ = activeScene_;
    if (parent != nullptr) {
        object.transform().SetParent(&parent->transform(), false);
    }
    return object;
}

void Engine::OnComponentAttached(Component& component) {
    behaviours_.push_back(component.id());
    if (component.gameObject().activeInHierarchy()) {
        // The flag is set before the hook, so an activation triggered from inside Awake does not
        // wake the component twice. On an inactive object all this waits for Activate.
        component.awoken_ = true;
        component.Awake();
        if (component.enabled_ && objects_.IsAlive(component.id())) {
            EnableComponent(component);
        }
    }
}

void Engine::QueueStart(Component& component) {
    // Both flags are needed: one keeps Start to a single run, the other stops a component toggled
    // several times in a frame from being queued twice.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStarts_.push_back(component.id());
    }
}

void Engine::EnableComponent(Component& component) {
    if (component.live_) {
        return;
    }
    // live_ changes before the hook here and in DisableComponent, so a nested call returns early
    // and OnEnable and OnDisable stay paired.
    component.live_ = true;
    QueueStart(component);
    component.OnEnable();
}

void Engine::DisableComponent(Component& component) {
    if (!component.live_) {
        return;
    }
    component.live_ = false;
    component.OnDisable();
}

void Engine::Activate(GameObject& object) {
    // Works on a copy because hooks may add or remove components. One added meanwhile is missing
    // from the copy but is woken by OnComponentAttached.
    const std::vector<Component*> components = object.components();
    const Ref<GameObject> self(object);
    for (Component* component : components) {
        const ObjectId id = component->id();
        // An earlier hook may have destroyed or deactivated the object; the rest of the
        // activation, children included, is then abandoned.
        if (!self || !objects_.IsAlive(id) || !object.activeInHierarchy()) {
            return;
        }
        if (!component->awoken_) {
            component->awoken_ = true;
            component->Awake();
        }
        if (objects_.IsAlive(id) && component->enabled_ && object.activeInHierarchy()) {
            EnableComponent(*component);
        }
    }
    for (Transform* child : std::vector<Transform*>(object.transform().children())) {
        GameObject& childObject = child->gameObject();
        if (self && childObject.activeSelf_ && object.activeInHierarchy()) {
            Activate(childObject);
        }
    }
}

void Engine::Deactivate(GameObject& object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    ObjectIdSet ids;
    for (GameObject* member : subtree) {
        ids.insert(member->id());
    }
    // Routines of the whole subtree stop before the first OnDisable runs. Delayed calls are left
    // alone, which is why an Invoke still fires on an inactive object.
    routines_.StopOnObjects(ids);
    for (GameObject* member : subtree) {
        const Ref<GameObject> alive(member);
        for (Component* component : std::vector<Component*>(member->components())) {
            if (alive && objects_.IsAlive(component->id())) {
                DisableComponent(*component);
            }
        }
    }
}

void Engine::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) const {
    // Parents are listed before their children, and inactive children are included; DestroyNow
    // relies on this order when it erases backwards.
    out.push_back(&object);
    for (Transform* child : object.transform().children()) {
        CollectSubtree(child->gameObject(), out);
    }
}

void Engine::Destroy(GameObject& object) {
    // The flag makes a second request harmless and hides the object from searches at once, though
    // its update hooks go on until the queue is worked off.
    if (!object.beingDestroyed_) {
        object.beingDestroyed_ = true;
        pendingDestroy_.push_back(object.id());
    }
}

// A component may be queued twice; by the second turn its id finds nothing and the entry is
// skipped.
void Engine::Destroy(Component& component) { pendingDestroy_.push_back(component.id()); }

void Engine::DestroyImmediate(GameObject& object) { DestroyNow(object); }

void Engine::DestroyImmediate(Component& component) { DestroyComponentNow(component); }

void Engine::RunDeferredDestruction() {
    // Destroying can destroy more (from OnDestroy); those go in this same pass.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
        Object* object = objects_.Find(pendingDestroy_[i]);
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            DestroyNow(*gameObject);
        } else if (auto* component = dynamic_cast<Component*>(object)) {
            DestroyComponentNow(*component);
        }
    }
    pendingDestroy_.clear();
    std::erase_if(behaviours_, [&](ObjectId id) { return !objects_.IsAlive(id); });
    std::erase_if(gameObjects_, [&](ObjectId id) { return !objects_.IsAlive(id); });
}

void Engine::DropScheduledFor(const ObjectIdSet& ids) {
    routines_.DropOwners(ids);
    delayedCalls_.DropOwners(ids);
    tweens_.DropTargets(ids);
}

void Engine::DestroyComponentNow(Component& component) {
    const ObjectId id = component.id();
    DropScheduledFor({id});
    DisableComponent(component);
    // OnDestroy is the counterpart of Awake, so a component that never woke does not get it. The
    // repeated alive checks cover hooks that destroy the component or its object themselves.
    if (objects_.IsAlive(id) && component.awoken_) {
        component.OnDestroy();
    }
    if (objects_.IsAlive(id)) {
        component.gameObject().Detach(component);
        objects_.Erase(id);
    }
}

void Engine::DestroyNow(GameObject& object) {
    const ObjectId rootId = object.id();
    object.beingDestroyed_ = true;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    ObjectIdSet ids;
    for (GameObject* member : subtree) {
        // The whole subtree is marked before a hook runs, so hooks cannot find its members by
        // search or queue them again.
        member->beingDestroyed_ = true;
        ids.insert(member->id());
        for (Component* component : member->components()) {
            ids.insert(component->id());
        }
    }
    DropScheduledFor(ids);

    // Read before the hooks, which could change the active state halfway through the subtree.
    const bool wasActive = object.activeInHierarchy();
    for (GameObject* member : subtree) {
        for (Component* component : std::vector<Component*>(member->components())) {
            const ObjectId componentId = component->id();
            if (wasActive && objects_.IsAlive(componentId)) {
                DisableComponent(*component);
            }
            if (objects_.IsAlive(componentId) && component->awoken_) {
                component->OnDestroy();
            }
        }
    }
    // A hook may already have destroyed the root outright, and the pointers gathered in subtree
    // must not be touched then.
    if (!objects_.IsAlive(rootId)) {
        return;
    }
    if (Transform* parent = object.transform().parent()) {
        parent->DetachChild(object.transform());
        object.transform().parent_ = nullptr;
    }
    // Children before parents, components before their object.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* member = *it;
        for (Component* component : member->components()) {
            objects_.Erase(component->id());
        }
        objects_.Erase(member->id());
    }
}

// Filters by the object's active state, not by the component's enabled flag. The visitor returns
// false to stop, and must not attach components, because that grows the list being walked.
void Engine::ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit) {
    for (ObjectId id : behaviours_) {
        auto* component = static_cast<Component*>(objects_.Find(id));
        if (component == nullptr || component->gameObject().beingDestroyed_) {
            continue;
        }
        if (!includeInactive && !component->gameObject().activeInHierarchy()) {
            continue;
        }
        if (!visit(*component)) {
            return;
        }
    }
}

// Among active objects of the same name the one created first wins.
GameObject* Engine::FindGameObject(std::string_view name) const {
    for (ObjectId id : gameObjects_) {
        auto* object = static_cast<GameObject*>(objects_.Find(id));
        if (object != nullptr && object->name() == name && object->activeInHierarchy() &&
            !object->beingDestroyed_) {
            return object;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Engine::rootObjects(SceneHandle scene) const {
    std::vector<GameObject*> roots;
    for (ObjectId id : gameObjects_) {
        auto* object = static_cast<GameObject*>(objects_.Find(id));
        if (object != nullptr && object->transform().parent() == nullptr && object->scene_ == scene) {
            roots.push_back(object);
        }
    }
    return roots;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform().parent() != nullptr) {
        root = &root->transform().parent()->gameObject();
    }
    // Scenes are torn down by the tag on their roots, so marking the root keeps the whole tree,
    // not just this object.
    root->scene_ = PERSISTENT_SCENE;
}

SceneHandle Engine::OpenScene() { return nextScene_++; }

void Engine::DestroyScene(SceneHandle scene) {
    for (GameObject* root : rootObjects(scene)) {
        if (objects_.IsAlive(root->id())) {
            DestroyNow(*root);
        }
    }
    // Pruned here as well, since this destruction does not go through the deferred pass.
    std::erase_if(behaviours_, [&](ObjectId id) { return !objects_.IsAlive(id); });
    std::erase_if(gameObjects_, [&](ObjectId id) { return !objects_.IsAlive(id); });
}

}  // namespace engine
