#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

class RoutineRun;

/// A started routine. The handle may outlive it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// The routine never resumes; if it is the caller, it finishes its step first. Harmless when it is over.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> _run;
};

// What a routine can `co_await`, besides another `Routine` (which runs inside it) and a `RoutineHandle` (which runs
// by itself). A wait of zero seconds lasts one frame.
struct NextFrame {};
struct RealSeconds {
    float seconds;
};
struct GameSeconds {
    float seconds;
};

/// A coroutine that a component steps once a frame; see `Component::StartRoutine`. Take arguments by value, and never
/// write one as a capturing lambda. An exception ends it, reaches the routine that awaits it, and is logged at the top.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend class RoutineRun;
    struct InnerAwaiter;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

struct Routine::InnerAwaiter : std::suspend_always {
    Routine inner;
    void await_resume() const;
};

struct Routine::promise_type {
    RoutineRun* run = nullptr;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return await_transform(RealSeconds{0}); }
    std::suspend_always await_transform(RealSeconds wait);
    std::suspend_always await_transform(GameSeconds wait);
    std::suspend_always await_transform(const RoutineHandle& other);
    InnerAwaiter await_transform(Routine inner);
};

}  // namespace engine
