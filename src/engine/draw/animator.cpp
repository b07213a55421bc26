/*
 * Picks a state on each late update by comparing its threshold with one named parameter, and shows
 * the frame that is due on the sprite renderer. A parameter may be set at any time before that and
 * acts on the next late update. The time spent in a state is kept between updates and starts again
 * when another state is chosen.
 */
#include "engine/draw/animator.h"

#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"

namespace engine {

void AnimatorState::VisitFields(FieldVisitor& visit) {
    visit("threshold", threshold);
    visit("frames", frames);
    visit("framesPerSecond", framesPerSecond);
    visit("flipX", flipX);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found != _parameters.end() ? found->second : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    _parameters[std::string(name)] = value;
}

void Animator::VisitFields(FieldVisitor& visit) {
    visit("target", target);
    visit("parameter", parameter);
    visit("states", states);
}

void Animator::OnWake() {
    if (!target) target = Owner().GetInChildren<SpriteRenderer>(Inactive::Include);
}

void Animator::OnLateUpdate() {
    if (!target || states.empty()) return;
    const float value = GetFloat(parameter);
    const auto state = std::ranges::min_element(
        states, {}, [&](const AnimatorState& each) { return std::abs(each.threshold - value); });
    const size_t chosen = state - states.begin();
    // `exchange` stores the new choice and returns the old one, so the comparison sees the state
    // of the previous update.
    _secondsInState = std::exchange(_playing, chosen) == chosen ? _secondsInState + Clock::GameDelta() : 0;

    // This comes before the test for frames, so a state without any can still turn the sprite.
    target->flipX = state->flipX;
    if (state->frames.empty()) return;
    // After 0.3 seconds at 8 frames per second the step is 2, which wraps to frame 0 in a run of
    // two.
    const int step = base::FloorToInt(static_cast<float>(_secondsInState * state->framesPerSecond));
    if (const Sprite* frame = state->frames[base::Wrap(step, base::Count(state->frames))]) target->sprite = frame;
}

}  // namespace engine
