#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/AudioMixer.h"
#include "engine/CameraRegistry.h"
#include "engine/Component.h"
#include "engine/DelayedCalls.h"
#include "engine/Haptics.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/MotionSettings.h"
#include "engine/ObjectTable.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/RenderWorld.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/TouchInput.h"
#include "engine/TweenManager.h"
#include "engine/UiSystem.h"
#include "engine/WebBrowser.h"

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

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachComponent(includeInactive, [&](Component& component) {
            found = dynamic_cast<T*>(&component);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        ForEachComponent(includeInactive, [&](Component& component) {
            if (auto* typed = dynamic_cast<T*>(&component)) {
                found.push_back(typed);
            }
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

    void ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit);
    void OnComponentAttached(Component& component);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void QueueStart(Component& component);
    void RunPendingStarts();
    void RunFixedSteps();
    template <class Hook>
    void ForEachLiveBehaviour(Hook hook);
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
    // After the touch service, whose over-UI query it sets and clears.
    UiSystem ui_{*this};
    Random random_{DEFAULT_RANDOM_SEED};
    int targetFrameRate_ = 0;
    bool quitRequested_ = false;

    std::vector<ObjectId> gameObjects_;
    std::vector<ObjectId> behaviours_;
    std::vector<ObjectId> pendingStarts_;
    std::vector<ObjectId> pendingDestroy_;
    std::vector<ObjectId> queuedTeardowns_;
    int teardownDepth_ = 0;
    double fixedAccumulator_ = 0.0;
    SceneHandle activeScene_ = 1;
    SceneHandle nextScene_ = 2;
    // Last: it reads the active scene when it is made, and outlives the objects destroyed in ~Engine.
    SceneManager scenes_;
};

}  // namespace engine
