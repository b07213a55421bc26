#pragma once

namespace engine {

/// The two clocks. The game clock runs at a scale that dialogues and screens may set to 0; the real one never stops.
/// Both advance only between frames.
class Clock {
public:
    static constexpr float PhysicsStepSeconds = 0.02f;

    static int FrameCount();
    static double RealTime();
    static float RealDelta();
    /// `RealDelta` without its cap: all the time since the last frame began, a stall included. The platform collects
    /// input once a frame, at its start, so this is how long this frame's input had to come in. Whatever waits or
    /// moves wants `RealDelta`.
    static float UncappedRealDelta();
    static double GameTime();
    static float GameDelta();
    /// How far the game clock has come from the last physics step towards the next, from 0 to 1.
    static float PhysicsStepFraction();

    static float Scale();
    /// A negative scale counts as 0. `GameDelta` follows from the next frame on.
    static void SetScale(float scale);

private:
    friend class Engine;

    static void Reset();
    static void BeginFrame(float realSeconds);
    /// True as long as this frame is owed another physics step.
    static bool TakePhysicsStep();
};

}  // namespace engine
