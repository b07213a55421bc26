#pragma once

#include <functional>

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace battle_screen {

/// Answers true while the fight is paused.
using PauseGate = std::function<bool()>;

/// When a hurt unit's picture shakes, and how far.
class HurtShakeMath {
public:
    static constexpr float DefaultAmplitudePx = 8;
    static constexpr float DefaultDuration = 0.16f;

    /// Something of the hit got past the shield.
    static constexpr bool IsRealDamage(int lastHealthDamage) { return lastHealthDamage > 0; }
    static constexpr bool ShouldTrigger(bool paused, int lastHealthDamage) {
        return !paused && IsRealDamage(lastHealthDamage);
    }
    static constexpr bool CanBindUiShake(bool nodeFound, bool isUiElement) { return nodeFound && isUiElement; }

    /// Falls from 1 to 0 over the shake; 0 outside it.
    static float Damping(float elapsed, float duration);
    /// A direction longer than 1 is cut to that length.
    static engine::Vec2 Offset(float elapsed, float duration, float amplitude, engine::Vec2 direction);
    static float Advance(float elapsed, float unscaledDelta, float duration, bool paused);
};

/// Jitters a widget about its rest position for a moment of real time.
class RectHurtShake final : public engine::Component {
public:
    float amplitudePx = HurtShakeMath::DefaultAmplitudePx;
    float duration = HurtShakeMath::DefaultDuration;

    /// The shake on the target's node, added if need be; empty without a target.
    static engine::Ref<RectHurtShake> Attach(engine::Ref<engine::Node> target, PauseGate pauseGate);

    /// Starts afresh about the same rest position. Ignored during a pause.
    void Shake();

    /// While the gate answers true, a running shake is frozen.
    void SetPauseGate(PauseGate pauseGate) { _pauseGate = std::move(pauseGate); }
    bool IsPausedNow() const { return _pauseGate && _pauseGate(); }
    bool IsRunning() const { return _running; }
    engine::Vec2 RestPosition() const { return _restPosition; }
    /// Puts the target there, and a running shake goes on about it.
    void MoveRest(engine::Vec2 position);

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Stop();

    engine::Ref<engine::Node> _target;
    engine::Vec2 _restPosition;
    float _elapsed = 0;
    bool _running = false;
    PauseGate _pauseGate;
};

}  // namespace battle_screen
