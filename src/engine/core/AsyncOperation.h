#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineTypes.h"

namespace engine {

// A shared handle to a scene load or unload running over frames. Copies see the same operation. A
// default-constructed handle refers to none; using it throws std::logic_error.
class AsyncOperation {
  public:
    // A load reports this much progress once its loading work is done and it waits to be activated.
    static constexpr double LOADED_PROGRESS = 0.9;

    using CompletedHandler = std::function<void(const AsyncOperation&)>;

    AsyncOperation() = default;

    bool valid() const { return state_ != nullptr; }

    // 0 to LOADED_PROGRESS while loading, 1 once the scene is in (or out).
    double progress() const;
    bool isDone() const;
    // Done, and the scene was loaded (or unloaded). A failed or dropped operation is done but did not
    // succeed.
    bool succeeded() const;
    // Why the operation failed; empty while it runs and when it succeeded.
    const std::string& error() const;
    // The scene that was loaded or unloaded; NO_SCENE until the operation succeeded.
    SceneHandle scene() const;

    // While false, a load stops at LOADED_PROGRESS and does not activate. True by default.
    bool allowSceneActivation() const;
    void SetAllowSceneActivation(bool allow);

    // Called once when the operation is done, whether it succeeded or not; at once if it is done already.
    void OnCompleted(CompletedHandler handler);

    friend bool operator==(const AsyncOperation& a, const AsyncOperation& b) { return a.state_ == b.state_; }

  private:
    friend class SceneManager;

    struct State {
        double progress = 0.0;
        bool done = false;
        bool succeeded = false;
        bool allowSceneActivation = true;
        std::string error;
        SceneHandle scene = NO_SCENE;
        std::vector<CompletedHandler> completedHandlers;
    };

    static AsyncOperation Start();
    State& state() const;
    void SetProgress(double progress) const { state().progress = progress; }
    void Succeed(SceneHandle scene) const;
    void Fail(std::string error) const;
    void Finish() const;

    std::shared_ptr<State> state_;
};

}  // namespace engine
