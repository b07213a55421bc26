#pragma once

#include <vector>

#include "engine/scene/routine.h"

namespace engine {

/// One started routine with the routines it is awaiting, and what it is waiting for.
class RoutineRun {
public:
    explicit RoutineRun(Routine routine);

    bool IsRunning() const { return !_stopped; }
    bool IsDue() const;
    /// Runs up to the next wait. The caller must keep this object alive meanwhile.
    void Step();
    void Stop();

private:
    friend struct Routine::promise_type;

    struct Wait {
        int frame = 0;
        double realTime = 0;
        double gameTime = 0;
        RoutineHandle other;
    };

    void Enter(Routine::Coroutine coroutine);
    /// Waits for the next frame at least.
    Wait& BeginWait();

    Routine _outermost;
    /// The outermost coroutine first, the one to resume last.
    std::vector<Routine::Coroutine> _stack;
    Wait _wait;
    bool _waiting = false;
    bool _stepping = false;
    bool _stopped = false;
};

}  // namespace engine
