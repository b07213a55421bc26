/*
 * Runs nested coroutines as one stack. RoutineRun::Step resumes the innermost coroutine, and each
 * `co_await` in it goes through an await_transform overload, which records a wait in the run or
 * pushes an inner routine. A RoutineHandle holds the run weakly, so an expired run counts as not
 * running.
 */
#include "engine/scene/routine.h"

#include "base/guarded.h"
#include "base/scope.h"
#include "engine/clock.h"
#include "engine/scene/routine_run.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->Stop();
}

void Routine::InnerAwaiter::await_resume() const {
    if (const std::exception_ptr exception = inner._coroutine.promise().exception) std::rethrow_exception(exception);
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    run->BeginWait().realTime = Clock::RealTime() + wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(GameSeconds wait) {
    run->BeginWait().gameTime = Clock::GameTime() + wait.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    // For a routine that is over no wait is recorded, so Step resumes the caller within the same
    // step.
    if (other.IsRunning()) run->BeginWait().other = other;
    return {};
}

Routine::InnerAwaiter Routine::promise_type::await_transform(Routine inner) {
    // Enter leaves `_waiting` false, so the inner routine begins in this same step.
    run->Enter(inner._coroutine);
    return {{}, std::move(inner)};
}

RoutineRun::RoutineRun(Routine routine) : _outermost(std::move(routine)) {
    Enter(_outermost._coroutine);
}

void RoutineRun::Enter(Routine::Coroutine coroutine) {
    coroutine.promise().run = this;
    _stack.push_back(coroutine);
}

RoutineRun::Wait& RoutineRun::BeginWait() {
    _waiting = true;
    // Resets the other conditions too: a wait begun in frame 10 is due in frame 11 unless the
    // caller adds a later time.
    return _wait = {.frame = Clock::FrameCount() + 1};
}

bool RoutineRun::IsDue() const {
    // Without the slack, thirty sixtieths of a second would fall just short of a half.
    constexpr double Slack = 1e-5;
    const bool early = Clock::FrameCount() < _wait.frame || Clock::RealTime() + Slack < _wait.realTime ||
                       Clock::GameTime() + Slack < _wait.gameTime;
    return !_stopped && !early && !_wait.other.IsRunning();
}

void RoutineRun::Step() {
    {
        const base::ScopedFlag stepping(_stepping);
        for (_waiting = false; !_waiting && !_stack.empty();) {
            const Routine::Coroutine innermost = _stack.back();
            innermost.resume();
            // The next pass resumes the awaiting coroutine, where await_resume rethrows what the
            // inner one threw.
            if (innermost.done()) _stack.pop_back();
        }
    }
    // Copied first, because Stop destroys the promise that holds it.
    const std::exception_ptr exception = _outermost._coroutine.promise().exception;
    if (_stopped || _stack.empty()) Stop();
    const auto rethrow = [&] { std::rethrow_exception(exception); };
    if (exception) base::Guarded("[协程] ", rethrow, base::LogLevel::Exception);
}

void RoutineRun::Stop() {
    _stopped = true;
    // A coroutine must not be destroyed while it runs, so Step calls Stop again once it has
    // suspended.
    if (_stepping) return;
    _stack.clear();
    const Routine finished = std::move(_outermost);
}

}  // namespace engine
