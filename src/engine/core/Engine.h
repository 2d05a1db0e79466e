#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ApplicationPause.h"
#include "engine/core/CameraRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentTypeKey.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Physics.h"
#include "engine/core/PictureCache.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TouchInput.h"
#include "engine/core/TweenManager.h"
#include "engine/core/UiSystem.h"
#include "engine/device/Keyboard.h"
#include "engine/device/MotionSettings.h"
#include "engine/device/Screen.h"
#include "engine/device/WebBrowser.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/haptics/Haptics.h"

namespace engine {

class FileOps;
class GameObject;
class PictureCapture;
class PlayerData;
class PlayerDataFolder;
class PreferenceStore;
class SaveStore;

// Draws a frame; the platform backend provides one (the headless backend none).
class FrameRenderer {
  public:
    virtual ~FrameRenderer() = default;
    virtual void Render() = 0;
};

// The component engine: owns every object, the clocks and the schedulers, and runs frames in a fixed order:
//  1 clock, 2 input, 3 pending Start, 4 fixed steps, 5 Update, 6 tweens, 7 routines, 8 delayed calls by name,
//  9 LateUpdate, 10 deferred destruction, 11 render, 12 end-of-frame routines, 13 scene switch.
// Within a phase items run in the order they were scheduled; an item added during a phase runs next frame.
class Engine {
  public:
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;
    static constexpr std::uint64_t DEFAULT_RANDOM_SEED = 1;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that single-instance lookups and static helpers use: the one constructed first and alive.
    static Engine* Current();

    // Runs one frame. An error thrown by a component's Start passes on to the caller, and the components
    // still to start stay queued for the next frame; an error thrown by a routine is logged and ends that
    // routine alone.
    void Step(double unscaledDeltaTime);

    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame. Destroying a game object takes its children and components with it
    // and drops, without callbacks, every tween, routine and delayed call they own or are targeted by.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

    // In the order the components were added, through an index by type made on the first search for a
    // type and kept as components come and go.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        void* found = nullptr;
        ForEachComponentOf(ComponentTypeKey<T>(), &CastComponent<T>, includeInactive, [&found](void* typed) {
            found = typed;
            return false;
        });
        return static_cast<T*>(found);
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        ForEachComponentOf(ComponentTypeKey<T>(), &CastComponent<T>, includeInactive, [&found](void* typed) {
            found.push_back(static_cast<T*>(typed));
            return true;
        });
        return found;
    }
    // The first active game object with this name, in creation order.
    GameObject* FindGameObject(std::string_view name) const;
    std::vector<GameObject*> rootObjects(SceneHandle scene) const;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Log& log() { return log_; }
    ObjectTable& objects() { return objects_; }
    const ObjectTable& objects() const { return objects_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    RoutineScheduler& routines() { return routines_; }
    TweenManager& tweens() { return tweens_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    CameraRegistry& cameras() { return cameras_; }
    Physics& physics() { return physics_; }
    RenderWorld& renderWorld() { return renderWorld_; }
    const RenderWorld& renderWorld() const { return renderWorld_; }
    TouchInput& touch() { return touch_; }
    Keyboard& keyboard() { return keyboard_; }
    MotionSettings& motion() { return motion_; }
    PictureCache& pictures() { return *pictures_; }
    // Paints into `pictures` from now on: a tool that runs game after game in one process (the soak, a
    // sim that restarts the game) lets them share what the first one painted.
    void SharePictures(std::shared_ptr<PictureCache> pictures) { pictures_ = std::move(pictures); }
    const MotionSettings& motion() const { return motion_; }
    UiSystem& ui() { return ui_; }
    SceneManager& scenes() { return scenes_; }
    const SceneManager& scenes() const { return scenes_; }
    // The game's shared random generator: seeded with DEFAULT_RANDOM_SEED, so a run is the same every time
    // unless the game seeds it.
    Random& random() { return random_; }

    // Frames a second the game asks for; the window backend paces its frames to it. 0 leaves it to the
    // backend.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) {
        targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : 0;
    }

    // Asks the platform's runner to end the application after the current frame; it tears the game down as
    // when the player closes it.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Whether the application is in the background; the platform's runner sets it.
    ApplicationPause& applicationPause() { return applicationPause_; }

    void SetRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    // Offscreen pictures of a camera; null while no renderer that makes them runs.
    PictureCapture* pictureCapture() const { return pictureCapture_; }
    void SetPictureCapture(PictureCapture* capture) { pictureCapture_ = capture; }

    AudioMixer& audio() { return *audioMixer_; }
    const std::shared_ptr<AudioMixer>& sharedAudioMixer() const { return audioMixer_; }
    // The sound output; without one nothing pulls the mixer and voices never end.
    void SetAudioDevice(std::unique_ptr<AudioDevice> device) { audioDevice_ = std::move(device); }
    AudioDevice* audioDevice() const { return audioDevice_.get(); }
    Haptics& haptics() { return haptics_; }
    void SetHapticDevice(std::shared_ptr<HapticDevice> device);
    // Shows web pages in the system's browser; the platform gives it the system's opener.
    WebBrowser& browser() { return browser_; }

    // The player's stores, in the folder the platform opens (the --profile folder, the player's own, or a
    // headless run's fresh temporary one). Used before any was opened, they go to a temporary folder, with a
    // warning that names it: the data is lost at the end of the run.
    void OpenPlayerData(PlayerDataFolder folder);
    // The same, with the stores reading and writing through the platform's file operations.
    void OpenPlayerData(PlayerDataFolder folder, std::unique_ptr<FileOps> ops);
    PlayerData& playerData();
    PreferenceStore& preferences();
    SaveStore& saves();

    // Goes up whenever an object becomes active or inactive in its hierarchy or a component is switched on
    // or off: while it stays the same, what is shown changed only where things moved.
    std::uint64_t activationVersion() const { return activationVersion_; }

    // The scene new objects go to. Scenes are opened, switched and unloaded through scenes().
    SceneHandle activeScene() const { return activeScene_; }
    SceneHandle persistentScene() const { return PERSISTENT_SCENE; }
    void DontDestroyOnLoad(GameObject& object);

  private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void SetActiveScene(SceneHandle scene) { activeScene_ = scene; }
    SceneHandle OpenScene();
    void DestroyScene(SceneHandle scene);

    static constexpr SceneHandle PERSISTENT_SCENE = 0;

    // The live components of one type, each with its pointer as that type, in the order they were added.
    struct ComponentsOfType {
        struct Member {
            ObjectId id;
            void* typed;
        };
        const void* type;
        ComponentCast cast;
        std::vector<Member> members;
    };
    // Visits each component of the type, as that type, until `visit` returns false; those of objects
    // being destroyed, and of inactive ones unless asked for, are passed over.
    void ForEachComponentOf(const void* type, ComponentCast cast, bool includeInactive,
                            const std::function<bool(void*)>& visit);
    ComponentsOfType& IndexedComponents(const void* type, ComponentCast cast);
    void OnComponentAttached(Component& component);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void QueueStart(Component& component);
    void RunPendingStarts();
    void RunFixedSteps();
    template <class Hook>
    void ForEachLiveBehaviour(const std::vector<ObjectId>& hooked, Hook hook);
    void RunDeferredDestruction();
    void DestroyNow(GameObject& object);
    // Switches a component off and tells it it is going. Its clean-up code must not leave a teardown half
    // done: what it throws is logged with the component's object, and the teardown goes on.
    void RetireComponent(Component& component);
    void DestroyComponentNow(Component& component);
    void TearDown(GameObject& root);
    void PruneDestroyed();
    GameObject* FindObject(ObjectId id) const;
    std::vector<ObjectId> SubtreeIds(const GameObject& root) const;
    static std::vector<ObjectId> ChildIds(const GameObject& object);
    static std::vector<ObjectId> ComponentIds(const GameObject& object);
    void DropScheduledFor(const ObjectIdSet& ids);

    Log log_;
    ObjectTable objects_;
    Time time_;
    DelayedCalls delayedCalls_;
    RoutineScheduler routines_;
    TweenManager tweens_;
    FrameRenderer* renderer_ = nullptr;
    PictureCapture* pictureCapture_ = nullptr;
    std::shared_ptr<AudioMixer> audioMixer_ = std::make_shared<AudioMixer>();
    std::unique_ptr<AudioDevice> audioDevice_;
    Haptics haptics_{nullptr};
    WebBrowser browser_{log_};
    std::unique_ptr<PlayerData> playerData_;
    Screen screen_;
    CameraRegistry cameras_;
    Physics physics_;
    RenderWorld renderWorld_;
    TouchInput touch_;
    Keyboard keyboard_;
    MotionSettings motion_;
    std::shared_ptr<PictureCache> pictures_ = std::make_shared<PictureCache>();
    // After the touch service, whose over-UI query it sets and clears.
    UiSystem ui_{*this};
    Random random_{DEFAULT_RANDOM_SEED};
    int targetFrameRate_ = 0;
    bool quitRequested_ = false;
    ApplicationPause applicationPause_;

    std::vector<ObjectId> gameObjects_;
    std::vector<ObjectId> behaviours_;
    std::vector<ComponentsOfType> componentIndex_;
    // The components with code of their own for each per-frame hook, in the order they were added.
    std::vector<ObjectId> updaters_;
    std::vector<ObjectId> fixedUpdaters_;
    std::vector<ObjectId> lateUpdaters_;
    // The object table's erasures when the lists above were last cleared of the dead.
    std::uint64_t prunedAtErasure_ = 0;
    std::vector<ObjectId> pendingStarts_;
    std::vector<ObjectId> pendingDestroy_;
    std::vector<ObjectId> queuedTeardowns_;
    int teardownDepth_ = 0;
    std::uint64_t activationVersion_ = 0;
    double fixedAccumulator_ = 0.0;
    SceneHandle activeScene_ = 1;
    SceneHandle nextScene_ = 2;
    // Last: it reads the active scene when it is made, and outlives the objects destroyed in ~Engine.
    SceneManager scenes_;
};

}  // namespace engine
