/*
 * Works out a damped random offset and applies it to a node's position frame by frame, in real
 * time. `Shake` notes the rest position and restarts the clock, `OnUpdate` advances it and places
 * the node at rest plus offset, and `Stop` puts the node back. The pause gate keeps a new shake
 * from starting and holds a running one at its last offset.
 */
#include "battle_screen/units/hurt_shake.h"

#include <algorithm>

#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/draw/jitter.h"
#include "engine/scene/node.h"

namespace battle_screen {

using engine::Ref;
using engine::Vec2;

float HurtShakeMath::Damping(float elapsed, float duration) {
    // At 0.04 s of 0.16 s this gives 0.75, so an amplitude of 8 then allows an offset of at most
    // 6.
    return elapsed > 0 && elapsed < duration ? 1 - elapsed / duration : 0;
}

Vec2 HurtShakeMath::Offset(float elapsed, float duration, float amplitude, Vec2 direction) {
    const float strength = Damping(elapsed, duration) * amplitude;
    // Written this way round, the test also catches NaN.
    if (!(strength > 0)) return {};
    return (direction.LengthSquared() > 1 ? direction.Normalized() : direction) * strength;
}

float HurtShakeMath::Advance(float elapsed, float unscaledDelta, float duration, bool paused) {
    if (paused) return elapsed;
    return duration > 0 ? std::min(duration, elapsed + std::max(unscaledDelta, 0.0f)) : 0;
}

Ref<RectHurtShake> RectHurtShake::Attach(Ref<engine::Node> target, PauseGate pauseGate) {
    if (!target) return {};
    const Ref<RectHurtShake> shake = target->GetOrAdd<RectHurtShake>();
    shake->_target = target;
    shake->SetPauseGate(std::move(pauseGate));
    return shake;
}

void RectHurtShake::Shake() {
    if (!_target || IsPausedNow()) return;
    // During a shake the current position includes a jitter; taken as the rest position, it would
    // make the widget drift with repeated hits.
    if (!_running) _restPosition = _target->transform.position;
    _running = true;
    _elapsed = 0;
}

void RectHurtShake::MoveRest(Vec2 position) {
    _restPosition = position;
    if (_target) _target->transform.position = position;
}

void RectHurtShake::VisitFields(engine::FieldVisitor& visit) {
    visit("amplitudePx", amplitudePx);
    visit("duration", duration);
}

void RectHurtShake::OnWake() {
    if (!_target) _target = &Owner();
}

void RectHurtShake::OnUpdate() {
    if (!_running) return;
    if (!_target) return Stop();
    if (IsPausedNow()) return;

    _elapsed = HurtShakeMath::Advance(_elapsed, engine::Clock::RealDelta(), duration, false);
    // A duration of 0 or less ends here on the first update, since `Advance` then returns 0.
    if (_elapsed >= duration) return Stop();
    _target->transform.position =
        _restPosition + HurtShakeMath::Offset(_elapsed, duration, amplitudePx, engine::RandomInsideUnitCircle());
}

void RectHurtShake::OnDisable() {
    // Without a running shake the stored rest position may be out of date, and `Stop` would move
    // the target to it.
    if (_running) Stop();
}

void RectHurtShake::Stop() {
    _running = false;
    if (_target) _target->transform.position = _restPosition;
}

}  // namespace battle_screen
