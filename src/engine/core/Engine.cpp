/*
 * Drives the game frame by frame and owns the life of its objects, from creation through
 * activation to teardown. Objects and components are held in lists of ids and looked up again
 * before use, because a callback may destroy or add things at nearly every step. Step sets the
 * order of a frame; Activate, Deactivate and TearDown walk the object tree and go through
 * EnableComponent and DisableComponent, which keep OnEnable and OnDisable paired. Destruction
 * marks and retires first and erases last, and the id lists are pruned afterwards.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/store/PlayerData.h"

namespace engine {
namespace {

// The first engine constructed takes this place and holds it until it is destroyed; one made in
// the meantime does not replace it.
Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine()
    : objects_(*this), routines_(objects_, log_), tweens_(objects_, time_, log_), scenes_(*this) {
    if (currentEngine == nullptr) {
        currentEngine = this;
    }
}

Engine::~Engine() {
    // By index: objects that OnDestroy callbacks create while shutting down are torn down too.
    for (std::size_t i = 0; i < gameObjects_.size(); ++i) {
        GameObject* object = FindObject(gameObjects_[i]);
        // Only roots are asked for, since a teardown takes the whole subtree along.
        if (object != nullptr && object->transform().parent() == nullptr) {
            DestroyNow(*object);
        }
    }
    if (currentEngine == this) {
        currentEngine = nullptr;
    }
}

Engine* Engine::Current() {
    return currentEngine;
}

void Engine::SetHapticDevice(std::shared_ptr<HapticDevice> device) {
    // The switch lives in the Haptics object that is about to be replaced, so it is carried over
    // by hand.
    const bool enabled = haptics_.enabled();
    haptics_ = Haptics(std::move(device));
    haptics_.SetEnabled(enabled);
}

void Engine::OpenPlayerData(PlayerDataFolder folder) {
    OpenPlayerData(std::move(folder), nullptr);
}

void Engine::OpenPlayerData(PlayerDataFolder folder, std::unique_ptr<FileOps> ops) {
    // Opening again destroys the store opened before, and with it whatever references playerData()
    // had returned.
    playerData_ = std::make_unique<PlayerData>(std::move(folder), log_, std::move(ops));
}

PlayerData& Engine::playerData() {
    // Opened on first use, so a game that never asks for player data creates no temporary folder
    // here.
    if (!playerData_) {
        OpenPlayerData(PlayerDataFolder::CreateTemporary());
        log_.Warning("No player data folder was opened: the player's data is kept in the temporary folder " +
                     playerData_->folder().string() + " and is lost when the game ends");
    }
    return *playerData_;
}

PreferenceStore& Engine::preferences() {
    return playerData().preferences();
}

SaveStore& Engine::saves() {
    return playerData().saves();
}

// The order matters: the clock moves first because the rest reads it, input is processed before
// the UI, and pending Starts run before FixedUpdate and Update. Deferred destruction comes after
// LateUpdate and before rendering, so an object destroyed during the updates is not drawn in that
// frame. Scene requests wait until the end, when no behaviour pass is under way.
void Engine::Step(double unscaledDeltaTime) {
    time_.Advance(unscaledDeltaTime);
    if (audioDevice_) {
        audioDevice_->Advance(time_.unscaledDeltaTime());
    }
    haptics_.Advance(time_.unscaledDeltaTime());
    touch_.ProcessFrame(time_.unscaledTime());
    keyboard_.ProcessFrame();
    ui_.ProcessFrame();
    RunPendingStarts();
    RunFixedSteps();
    ForEachLiveBehaviour(updaters_, [](Component& c) { c.Update(); });
    tweens_.Update();
    routines_.RunFrame(time_);
    delayedCalls_.Run(time_.time(), objects_);
    ForEachLiveBehaviour(lateUpdaters_, [](Component& c) { c.LateUpdate(); });
    RunDeferredDestruction();
    if (renderer_ != nullptr) {
        renderer_->Render();
    }
    routines_.RunEndOfFrame(time_);
    scenes_.ProcessRequests();
}

// Takes the length first, so components added by a hook wait for the next pass. Each id is looked
// up just before its call, which skips components that an earlier hook destroyed or disabled.
template <class Hook>
void Engine::ForEachLiveBehaviour(const std::vector<ObjectId>& hooked, Hook hook) {
    const std::size_t countBefore = hooked.size();
    for (std::size_t i = 0; i < countBefore; ++i) {
        auto* component = static_cast<Component*>(objects_.Find(hooked[i]));
        if (component != nullptr && component->started_ && component->live_) {
            hook(*component);
        }
    }
}

void Engine::RunPendingStarts() {
    // The queue is swapped out, so a component enabled from within a Start goes into the fresh
    // queue and starts in the next frame.
    std::vector<ObjectId> starting;
    starting.swap(pendingStarts_);
    for (std::size_t i = 0; i < starting.size(); ++i) {
        auto* component = static_cast<Component*>(objects_.Find(starting[i]));
        if (component == nullptr) {
            continue;
        }
        // Cleared even when the component is not live, so that enabling it later can queue it
        // again.
        component->startQueued_ = false;
        if (component->live_ && !component->started_) {
            // Set before the call: a Start that throws counts as run and is not repeated.
            component->started_ = true;
            try {
                component->Start();
            } catch (...) {
                // The error goes on to whoever steps the engine; the components not started yet keep their
                // place at the head of the queue and start in the next frame.
                pendingStarts_.insert(pendingStarts_.begin(),
                                      starting.begin() + static_cast<std::ptrdiff_t>(i + 1), starting.end());
                throw;
            }
        }
    }
}

void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime();
    fixedAccumulator_ += time_.deltaTime();
    int steps = 0;
    // With a step of 0.02 and a frame of 0.05, two steps run (if the cap allows them) and 0.01
    // stays in the accumulator for the next frame.
    while (IsDue(fixedAccumulator_, step) && steps < MAX_FIXED_STEPS_PER_FRAME) {
        fixedAccumulator_ -= step;
        // Moved before the hooks, so FixedUpdate sees the time of the step it belongs to.
        time_.fixedTime_ += step;
        ForEachLiveBehaviour(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
        ++steps;
    }
    // A long frame drops the backlog beyond the cap instead of spiralling.
    fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

GameObject& Engine::CreateGameObject(std::string name, GameObject* parent) {
    GameObject& object = objects_.Create<GameObject>(std::move(name));
    gameObjects_.push_back(object.id());
    object.scene_ = activeScene_;
    // A parent being torn down has already had its subtree collected; a child added now would be
    // missed and left with a dead parent.
    if (parent != nullptr && parent->tearingDown_) {
        log_.Warning(object.name() + " was made a root object: its parent " + parent->name() +
                     " is being destroyed");
    } else if (parent != nullptr) {
        object.transform().SetParent(&parent->transform(), false);
    }
    return object;
}

// Lists and indexes the component before any of its hooks run, so that a search made from its
// Awake already finds it. On an inactive object Awake waits for Activate.
void Engine::OnComponentAttached(Component& component) {
    const ObjectId id = component.id();
    behaviours_.push_back(id);
    for (ComponentsOfType& indexed : componentIndex_) {
        if (void* typed = indexed.cast(component)) {
            indexed.members.push_back({id, typed});
        }
    }
    if ((component.frameHooks_ & Component::UPDATE_HOOK) != 0) {
        updaters_.push_back(id);
    }
    if ((component.frameHooks_ & Component::FIXED_UPDATE_HOOK) != 0) {
        fixedUpdaters_.push_back(id);
    }
    if ((component.frameHooks_ & Component::LATE_UPDATE_HOOK) != 0) {
        lateUpdaters_.push_back(id);
    }
    GameObject& object = component.gameObject();
    if (!object.tearingDown_ && object.activeInHierarchy()) {
        component.awoken_ = true;
        component.Awake();
        // Awake may have destroyed the component or its object, so the id is tested before either
        // is touched.
        if (objects_.IsAlive(id) && component.enabled_ && object.activeInHierarchy()) {
            EnableComponent(component);
        }
    }
}

void Engine::QueueStart(Component& component) {
    // The two flags keep a component in the queue at most once and make Start run once in its
    // life, however often it is enabled again.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStarts_.push_back(component.id());
    }
}

void Engine::EnableComponent(Component& component) {
    if (component.live_) {
        return;
    }
    // live_ is set before OnEnable runs, so a component that disables itself inside it still gets
    // its OnDisable. The hook comes last because it may destroy the component, after which nothing
    // here may touch it.
    component.live_ = true;
    ++activationVersion_;
    QueueStart(component);
    component.OnEnable();
}

void Engine::DisableComponent(Component& component) {
    if (!component.live_) {
        return;
    }
    // Cleared first, so a disable or destroy asked for inside OnDisable does not call the hook a
    // second time.
    component.live_ = false;
    ++activationVersion_;
    component.OnDisable();
}

void Engine::Activate(GameObject& object) {
    ++activationVersion_;
    // Callbacks may destroy or add anything: hold ids, not pointers, and look each one up again.
    const ObjectId objectId = object.id();
    for (ObjectId componentId : ComponentIds(object)) {
        GameObject* self = FindObject(objectId);
        // A callback of an earlier component may have switched the object off; the remaining ones
        // then stay as they are.
        if (self == nullptr || !self->activeInHierarchy()) {
            return;
        }
        auto* component = static_cast<Component*>(objects_.Find(componentId));
        if (component == nullptr) {
            continue;
        }
        // Awake runs even for a component that is switched off; only OnEnable depends on enabled_.
        if (!component->awoken_) {
            component->awoken_ = true;
            component->Awake();
        }
        if (objects_.IsAlive(componentId) && component->enabled_ && self->activeInHierarchy()) {
            EnableComponent(*component);
        }
    }
    // The last component's callbacks may have destroyed the object too.
    const GameObject* activated = FindObject(objectId);
    if (activated == nullptr) {
        return;
    }
    for (ObjectId childId : ChildIds(*activated)) {
        GameObject* self = FindObject(objectId);
        GameObject* child = FindObject(childId);
        if (self == nullptr || !self->activeInHierarchy()) {
            return;
        }
        // The ids were taken before the callbacks ran, so a child may since have been destroyed,
        // switched off or given another parent.
        if (child != nullptr && child->activeSelf_ && child->transform().parent() == &self->transform()) {
            Activate(*child);
        }
    }
}

void Engine::Deactivate(GameObject& object) {
    ++activationVersion_;
    const ObjectId objectId = object.id();
    // Collected before any OnDisable runs. Members that were already inactive do no harm, as
    // DisableComponent passes over components that are not live.
    const std::vector<ObjectId> subtree = SubtreeIds(object);
    // Routines stop for the whole subtree before the first hook. Delayed calls are left alone,
    // since they fire on inactive objects too.
    routines_.StopOnObjects(ObjectIdSet(subtree.begin(), subtree.end()));
    for (ObjectId memberId : subtree) {
        GameObject* member = FindObject(memberId);
        if (member == nullptr) {
            continue;
        }
        for (ObjectId componentId : ComponentIds(*member)) {
            // An OnDisable that switched the object back on has had it activated again: leave it so.
            const GameObject* self = FindObject(objectId);
            if (self == nullptr || self->activeInHierarchy()) {
                return;
            }
            if (auto* component = static_cast<Component*>(objects_.Find(componentId))) {
                DisableComponent(*component);
            }
        }
    }
}

// Lists the root and everything below it, parents before their children, by walking the list while
// it grows. A root A with children B and C, and D under B, gives A, B, C, D. TearDown relies on
// this order when it erases in reverse.
std::vector<ObjectId> Engine::SubtreeIds(const GameObject& root) const {
    std::vector<ObjectId> ids{root.id()};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (ObjectId child : ChildIds(*FindObject(ids[i]))) {
            ids.push_back(child);
        }
    }
    return ids;
}

// Returns a copy of the ids, because callbacks may change the child list while a caller walks it.
// ComponentIds does the same for components.
std::vector<ObjectId> Engine::ChildIds(const GameObject& object) {
    std::vector<ObjectId> ids;
    for (const Transform* child : object.transform().children()) {
        ids.push_back(child->gameObject().id());
    }
    return ids;
}

std::vector<ObjectId> Engine::ComponentIds(const GameObject& object) {
    std::vector<ObjectId> ids;
    for (const Component* component : object.components()) {
        ids.push_back(component->id());
    }
    return ids;
}

// Null both for an object that is gone and for the id of a component, since the cast fails there.
GameObject* Engine::FindObject(ObjectId id) const {
    return dynamic_cast<GameObject*>(objects_.Find(id));
}

void Engine::Destroy(GameObject& object) {
    // The flags keep an object from being queued twice, or queued when its teardown has already
    // begun.
    if (!object.destroyRequested_ && !object.tearingDown_) {
        object.destroyRequested_ = true;
        pendingDestroy_.push_back(object.id());
    }
}

void Engine::Destroy(Component& component) {
    // No flag is needed here: if the same id comes up twice, the second lookup finds nothing.
    pendingDestroy_.push_back(component.id());
}

void Engine::DestroyImmediate(GameObject& object) {
    DestroyNow(object);
}

void Engine::DestroyImmediate(Component& component) {
    DestroyComponentNow(component);
}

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
    PruneDestroyed();
}

void Engine::PruneDestroyed() {
    // Nothing to look for in a frame that destroyed nothing.
    if (objects_.erasedCount() == prunedAtErasure_) {
        return;
    }
    prunedAtErasure_ = objects_.erasedCount();
    const auto dead = [&](ObjectId id) { return !objects_.IsAlive(id); };
    for (std::vector<ObjectId>* ids :
         {&behaviours_, &updaters_, &fixedUpdaters_, &lateUpdaters_, &gameObjects_}) {
        // Erasing keeps the order of what remains, so update order and search order do not change.
        std::erase_if(*ids, dead);
    }
    for (ComponentsOfType& indexed : componentIndex_) {
        std::erase_if(indexed.members,
                      [&dead](const ComponentsOfType::Member& member) { return dead(member.id); });
    }
}

void Engine::DropScheduledFor(const ObjectIdSet& ids) {
    routines_.DropOwners(ids);
    delayedCalls_.DropOwners(ids);
    tweens_.DropTargets(ids);
}

void Engine::RetireComponent(Component& component) {
    const ObjectId id = component.id();
    // Copied now, because the hook may destroy the object before a failure is logged.
    const std::string objectName = component.gameObject().name();
    const auto contained = [&](std::string_view hook, const auto& call) {
        try {
            call();
        } catch (const std::exception& thrown) {
            log_.Error(std::string(hook) + " on " + objectName + " failed: " + thrown.what() +
                       "; it is destroyed all the same");
        } catch (...) {
            log_.Error(std::string(hook) + " on " + objectName +
                       " failed with an unknown error; it is destroyed all the same");
        }
    };
    // Each hook is contained separately, so a throwing OnDisable does not cost the component its
    // OnDestroy, nor stop the teardown halfway.
    contained("OnDisable", [&] { DisableComponent(component); });
    // If OnDisable destroyed the component, the nested destruction has already called OnDestroy.
    // One that never awoke gets no OnDestroy, to match its missing Awake.
    if (objects_.IsAlive(id) && component.awoken_) {
        contained("OnDestroy", [&] { component.OnDestroy(); });
    }
}

void Engine::DestroyComponentNow(Component& component) {
    // The object's own teardown retires and erases this component, so doing it here as well would
    // erase it in the middle of that walk.
    if (component.gameObject().tearingDown_) {
        return;
    }
    const ObjectId id = component.id();
    // Dropped before the hooks run. A delayed call that a hook schedules after this is discarded
    // by DelayedCalls::Run, which finds its owner dead.
    DropScheduledFor({id});
    RetireComponent(component);
    // Looked up again, since the hooks may have destroyed it. Detach comes before Erase so that
    // the object's component list is not left holding a dead component.
    if (auto* alive = static_cast<Component*>(objects_.Find(id))) {
        alive->gameObject().Detach(*alive);
        objects_.Erase(id);
    }
}

// Runs teardowns one after another, never nested. If tearing down A asks for B, the depth is
// already 1, so B is only queued and the loop reaches it once A is erased. If B lies below A it is
// already marked, and the request returns at once.
void Engine::DestroyNow(GameObject& object) {
    if (object.tearingDown_) {
        return;
    }
    queuedTeardowns_.push_back(object.id());
    if (teardownDepth_ > 0) {
        // Asked for from a callback of another teardown: it follows as soon as that one is done.
        return;
    }
    ++teardownDepth_;
    for (std::size_t i = 0; i < queuedTeardowns_.size(); ++i) {
        // Null when an earlier teardown in the queue took this object with it, or when it was
        // queued twice.
        if (GameObject* next = FindObject(queuedTeardowns_[i])) {
            TearDown(*next);
        }
    }
    queuedTeardowns_.clear();
    --teardownDepth_;
}

void Engine::TearDown(GameObject& root) {
    // While it is torn down the subtree is frozen: nothing can be parented into or out of it (see
    // Transform::SetParent), so the ids collected here stay the whole of it.
    const std::vector<ObjectId> subtree = SubtreeIds(root);
    ObjectIdSet ids;
    for (ObjectId memberId : subtree) {
        GameObject* member = FindObject(memberId);
        // The whole subtree is marked before the first hook runs, so any hook already sees every
        // member as being destroyed. No callback runs in this loop, which is why the lookup needs
        // no null test.
        member->tearingDown_ = true;
        ids.insert(memberId);
        for (ObjectId componentId : ComponentIds(*member)) {
            ids.insert(componentId);
        }
    }
    DropScheduledFor(ids);

    // All components are retired before anything is erased, so an OnDestroy can still reach the
    // other objects of the subtree.
    for (ObjectId memberId : subtree) {
        GameObject* member = FindObject(memberId);
        if (member == nullptr) {
            continue;
        }
        for (ObjectId componentId : ComponentIds(*member)) {
            auto* component = static_cast<Component*>(objects_.Find(componentId));
            if (component == nullptr) {
                continue;
            }
            RetireComponent(*component);
        }
    }

    // Of the links inside the subtree only the root's leads to an object that outlives it. It is
    // cut by hand, as SetParent does not move an object that is being torn down.
    if (Transform* parent = root.transform().parent()) {
        parent->DetachChild(root.transform());
        root.transform().parent_ = nullptr;
        root.transform().WorldChanged();
        Transform::CountHierarchyChange(parent);
    }
    // Children before parents, components before their object.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        if (GameObject* member = FindObject(*it)) {
            for (ObjectId componentId : ComponentIds(*member)) {
                objects_.Erase(componentId);
            }
            objects_.Erase(*it);
        }
    }
}

// Builds the index for a type the first time it is asked for, from the components already listed;
// from then on OnComponentAttached adds new ones. The cast pointer is stored with the id, so later
// searches need no type check.
Engine::ComponentsOfType& Engine::IndexedComponents(const void* type, ComponentCast cast) {
    for (ComponentsOfType& indexed : componentIndex_) {
        if (indexed.type == type) {
            return indexed;
        }
    }
    ComponentsOfType& indexed = componentIndex_.emplace_back(ComponentsOfType{type, cast, {}});
    for (ObjectId id : behaviours_) {
        if (auto* component = static_cast<Component*>(objects_.Find(id))) {
            if (void* typed = cast(*component)) {
                indexed.members.push_back({id, typed});
            }
        }
    }
    return indexed;
}

// Visits the components of one type until visit returns false. Without includeInactive it passes
// over those on inactive objects, but the component's own enabled flag is not looked at.
// Components added during the walk are not visited.
void Engine::ForEachComponentOf(const void* type, ComponentCast cast, bool includeInactive,
                                const std::function<bool(void*)>& visit) {
    // By index, with the entry looked up again each time: a visit may add components and index entries.
    const std::size_t countBefore = IndexedComponents(type, cast).members.size();
    for (std::size_t i = 0; i < countBefore; ++i) {
        const std::vector<ComponentsOfType::Member>& members = IndexedComponents(type, cast).members;
        // The list can be shorter than at the start if a visit led to pruning.
        if (i >= members.size()) {
            return;
        }
        // Copied, because the visit may add components and move the list.
        const ComponentsOfType::Member member = members[i];
        auto* component = static_cast<Component*>(objects_.Find(member.id));
        if (component == nullptr || component->gameObject().isBeingDestroyed()) {
            continue;
        }
        if (!includeInactive && !component->gameObject().activeInHierarchy()) {
            continue;
        }
        if (!visit(member.typed)) {
            return;
        }
    }
}

// Gives the first match in creation order among active objects, or null. It walks all objects, so
// the cost grows with their number.
GameObject* Engine::FindGameObject(std::string_view name) const {
    for (ObjectId id : gameObjects_) {
        auto* object = static_cast<GameObject*>(objects_.Find(id));
        if (object != nullptr && object->name() == name && object->activeInHierarchy() &&
            !object->isBeingDestroyed()) {
            return object;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Engine::rootObjects(SceneHandle scene) const {
    std::vector<GameObject*> roots;
    for (ObjectId id : gameObjects_) {
        auto* object = static_cast<GameObject*>(objects_.Find(id));
        // The scene is read from roots alone; what a child has stored does not count here.
        if (object != nullptr && object->transform().parent() == nullptr && object->scene_ == scene) {
            roots.push_back(object);
        }
    }
    return roots;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // Climbs to the root because rootObjects, and so DestroyScene, looks only at a root's scene.
    // Marking a child therefore keeps its whole tree.
    GameObject* root = &object;
    while (root->transform().parent() != nullptr) {
        root = &root->transform().parent()->gameObject();
    }
    root->scene_ = PERSISTENT_SCENE;
}

SceneHandle Engine::OpenScene() {
    // Only hands out the next handle; the active scene stays as it was.
    return nextScene_++;
}

void Engine::DestroyScene(SceneHandle scene) {
    // Kept as ids, since tearing down one root may destroy another before its turn comes.
    std::vector<ObjectId> roots;
    for (const GameObject* root : rootObjects(scene)) {
        roots.push_back(root->id());
    }
    for (ObjectId rootId : roots) {
        if (GameObject* root = FindObject(rootId)) {
            DestroyNow(*root);
        }
    }
    PruneDestroyed();
}

}  // namespace engine
