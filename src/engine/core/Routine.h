#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// What a suspended routine waits for. Written by the awaiters below, read by the scheduler.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> condition;
};

// co_await WaitForSeconds{1.5}: resumes once game time has advanced that far (time scale applies).
struct WaitForSeconds {
    double seconds;
};
// Like WaitForSeconds on the unscaled clock.
struct WaitForSecondsRealtime {
    double seconds;
};
// Resumes in the routine phase of the next frame.
struct NextFrame {};
// Resumes after this frame has been rendered.
struct EndOfFrame {};
// Resumes in the first routine phase of a later frame in which the condition holds. Name a capturing lambda
// before the co_await: a temporary lambda inside the expression is destroyed twice by g++ 12.
struct WaitUntil {
    std::function<bool()> condition;
};

// Whether a routine's first parameter (for a member function, its object) is an engine object. Asked through
// pointers, which also answers for a coroutine lambda, whose closure is still incomplete where this is asked;
// g++ 12 may deduce a reference for a member defined inside its class.
template <class Self>
constexpr bool IsRoutineBodyOwner() {
    using Pointer = std::add_pointer_t<std::remove_cvref_t<Self>>;
    return std::is_convertible_v<Pointer, const Object*>;
}

// A coroutine the engine's routine scheduler runs. Write it as a member function returning Routine and start
// it with Component::StartCoroutine; it can await only the wait types above, one at a time. A routine that is
// a member of one component and started on another ends when either of them is destroyed.
class [[nodiscard]] Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        // The object whose member function the routine is (for a free function: its first parameter, when
        // that is an engine object); its body must not run once that object is gone.
        ObjectId bodyOwner;

        promise_type() = default;
        template <class Self, class... Parameters>
        requires(IsRoutineBodyOwner<Self>()) explicit promise_type(Self& self, Parameters&&...)
            : bodyOwner(self.id()) {}

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

        Awaiter await_transform(WaitForSeconds w) { return Set(RoutineWait::Kind::Seconds, w.seconds); }
        Awaiter await_transform(WaitForSecondsRealtime w) {
            return Set(RoutineWait::Kind::SecondsRealtime, w.seconds);
        }
        Awaiter await_transform(NextFrame) { return Set(RoutineWait::Kind::NextFrame, 0.0); }
        Awaiter await_transform(EndOfFrame) { return Set(RoutineWait::Kind::EndOfFrame, 0.0); }
        Awaiter await_transform(WaitUntil w) {
            Set(RoutineWait::Kind::Until, 0.0);
            wait.condition = std::move(w.condition);
            return {};
        }

      private:
        Awaiter Set(RoutineWait::Kind kind, double seconds) {
            wait.kind = kind;
            wait.seconds = seconds;
            wait.condition = nullptr;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool valid() const { return static_cast<bool>(handle_); }

  private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> TakeHandle() { return std::exchange(handle_, {}); }
    void Release() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    std::coroutine_handle<promise_type> handle_;
};

// Names a started routine for StopCoroutine. A handle of a finished routine stops nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsNull() const { return id == 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace engine
