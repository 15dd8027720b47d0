#pragma once

#include <coroutine>
#include <exception>
#include <utility>

/// A function that waits and goes on later, with `co_await Seconds(2)` or `co_await NextFrame()`.
/// It does nothing until it is handed to `Component::StartRoutine`. Give it its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        float wait = 0;  // seconds; negative waits for the next frame, even during a pause
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Waits in scaled time, and for at least a frame.
struct Seconds : std::suspend_always {
    explicit Seconds(float duration) : duration(duration) {}
    void await_suspend(Routine::Handle routine) const { routine.promise().wait = duration > 0 ? duration : 0; }

    float duration;
};

struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const { routine.promise().wait = -1; }
};
