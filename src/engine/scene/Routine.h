#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

struct TaskState;

/// What a routine is waiting for. Make one with the functions below and `co_await` it.
struct Wait {
    enum class Kind { GameTime, RealTime, Condition, Step, EndOfFrame };

    Kind kind = Kind::GameTime;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Park(*routine.promise().task, routine);
    }
    void await_resume() const {}

private:
    void Park(TaskState& task, std::coroutine_handle<> routine);
};

/// Game time, which a pause stops. Even 0 lasts until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
/// Time that the time scale does not change.
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
inline Wait NextFrame() {
    return RealSeconds(0);
}
/// Until the next physics step is over.
inline Wait NextStep() {
    return {Wait::Kind::Step};
}
/// Until this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Goes straight on if the condition already holds; otherwise tries it once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// A coroutine that a component runs with `Start`, or that another routine awaits.
/// It outlives its caller's stack: take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        TaskState* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        _handle.promise().task = caller.promise().task;
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {
        if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// A started routine or a delayed call. Dropping this does not stop it.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<TaskState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// Does nothing if it has ended. A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<TaskState> _state;
};

}  // namespace Velmora::Engine
