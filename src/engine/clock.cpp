#include "engine/clock.h"

#include <algorithm>

namespace engine {
namespace {

/// After a longer stall the game clock falls behind, and does not make the next frame slow by catching up.
constexpr float LongestGameFrame = 0.25f;
constexpr float FastestScale = 100;

struct State {
    int frameCount = 0;
    double realTime = 0;
    float realDelta = 0;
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
    state.realDelta = realSeconds;
    state.realTime += realSeconds;
    state.gameDelta = std::min(realSeconds, LongestGameFrame) * state.scale;
    state.gameTime += state.gameDelta;
    state.physicsDebt += state.gameDelta;
}

bool Clock::TakePhysicsStep() {
    if (state.scale == 0 || state.physicsDebt < PhysicsStepSeconds) return false;
    state.physicsDebt -= PhysicsStepSeconds;
    return true;
}

}  // namespace engine
