#include "engine/clock.h"

#include <algorithm>

namespace engine {
namespace {

/// A stall (a slow load, a dragged window, a stopped process) counts as no more than this on either clock. Otherwise
/// the frame after it would skip fades, take a click for a long press, and time out waits whose work never got a turn.
constexpr float LongestFrame = 0.1f;
constexpr float FastestScale = 100;

struct State {
    int frameCount = 0;
    double realTime = 0;
    float realDelta = 0;
    float uncappedRealDelta = 0;
    double gameTime = 0;
    float gameDelta = 0;
    float scale = 1;
    float physicsDebt = 0;
} state;

}  // namespace

int Clock::FrameCount() {
    return state.frameCount;
}

double Clock::RealTime() {
    return state.realTime;
}

float Clock::RealDelta() {
    return state.realDelta;
}

float Clock::UncappedRealDelta() {
    return state.uncappedRealDelta;
}

double Clock::GameTime() {
    return state.gameTime;
}

float Clock::GameDelta() {
    return state.gameDelta;
}

float Clock::PhysicsStepFraction() {
    return std::min(state.physicsDebt / PhysicsStepSeconds, 1.0f);
}

float Clock::Scale() {
    return state.scale;
}

void Clock::SetScale(float scale) {
    state.scale = scale > 0 ? std::min(scale, FastestScale) : 0;
}

void Clock::Reset() {
    state = {};
}

void Clock::BeginFrame(float realSeconds) {
    ++state.frameCount;
    state.uncappedRealDelta = realSeconds > 0 ? realSeconds : 0;
    state.realDelta = std::min(realSeconds, LongestFrame);
    state.realTime += state.realDelta;
    state.gameDelta = state.realDelta * state.scale;
    state.gameTime += state.gameDelta;
    state.physicsDebt += state.gameDelta;
}

bool Clock::TakePhysicsStep() {
    if (state.scale == 0 || state.physicsDebt < PhysicsStepSeconds) return false;
    state.physicsDebt -= PhysicsStepSeconds;
    return true;
}

}  // namespace engine
