/*
 * Implements the handle to one scene operation. Copies share one State, which Start allocates, and
 * the accessors reach it through state(), which throws on an empty handle. Succeed or Fail records
 * the outcome and then calls Finish, which marks the operation done and runs the waiting handlers.
 */
#include "engine/core/AsyncOperation.h"

#include <stdexcept>

namespace engine {

AsyncOperation AsyncOperation::Start() {
    AsyncOperation operation;
    operation.state_ = std::make_shared<State>();
    return operation;
}

AsyncOperation::State& AsyncOperation::state() const {
    if (state_ == nullptr) {
        throw std::logic_error("engine::AsyncOperation: the handle refers to no operation");
    }
    return *state_;
}

double AsyncOperation::progress() const {
    return state().progress;
}

bool AsyncOperation::isDone() const {
    return state().done;
}

bool AsyncOperation::succeeded() const {
    return state().succeeded;
}

const std::string& AsyncOperation::error() const {
    return state().error;
}

SceneHandle AsyncOperation::scene() const {
    return state().scene;
}

bool AsyncOperation::allowSceneActivation() const {
    return state().allowSceneActivation;
}

void AsyncOperation::SetAllowSceneActivation(bool allow) {
    state().allowSceneActivation = allow;
}

void AsyncOperation::OnCompleted(CompletedHandler handler) {
    if (state().done) {
        handler(*this);
    } else {
        state().completedHandlers.push_back(std::move(handler));
    }
}

void AsyncOperation::Succeed(SceneHandle scene) const {
    // The result is written before Finish, because the handlers it runs may read it through the
    // handle.
    State& s = state();
    s.progress = 1.0;
    s.succeeded = true;
    s.scene = scene;
    Finish();
}

void AsyncOperation::Fail(std::string error) const {
    // A failure leaves progress where it had got to, so isDone, not progress, tells that the
    // operation ended.
    state().error = std::move(error);
    Finish();
}

void AsyncOperation::Finish() const {
    State& s = state();
    s.done = true;
    // Taken out first: a handler may add another, which then runs at once.
    const std::vector<CompletedHandler> handlers = std::move(s.completedHandlers);
    s.completedHandlers.clear();
    for (const CompletedHandler& handler : handlers) {
        handler(*this);
    }
}

}  // namespace engine
