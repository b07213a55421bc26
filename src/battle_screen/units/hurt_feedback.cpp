/*
 * Flashes a sprite and jitters its node when the unit's health reports a hit, and switches listed
 * components off at its death. Waking reads the health, the sprite's colour and the node's
 * position; enabling subscribes to the health; a hit then restarts routines that end by putting
 * the saved values back. Disabling drops the subscriptions, stops the routines and restores both
 * values, so an effect cut short leaves neither tint nor offset behind.
 */
#include "battle_screen/units/hurt_feedback.h"

#include "battle/units/health.h"
#include "battle_screen/units/hurt_shake.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/draw/jitter.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"

namespace battle_screen {

void HurtFeedback::VisitFields(engine::FieldVisitor& visit) {
    visit("targetRenderer", targetRenderer);
    visit("flashColor", flashColor);
    visit("flashDuration", flashDuration);
    visit("shakeDistance", shakeDistance);
    visit("shakeDuration", shakeDuration);
    visit("disableOnDeath", disableOnDeath);
}

void HurtFeedback::AddCompanions(engine::Node& node) {
    node.GetOrAdd<battle::Health>();
}

void HurtFeedback::OnWake() {
    _health = Owner().Get<battle::Health>();
    if (!targetRenderer) targetRenderer = Owner().GetInChildren<engine::SpriteRenderer>();
    if (targetRenderer) _originalColor = targetRenderer->color;
    _originalLocalPosition = Owner().LocalPosition();
}

void HurtFeedback::OnEnable() {
    if (!_health) return;
    _damaged = _health->Damaged.Subscribe([this](int) { OnDamaged(); });
    _died = _health->Died.Subscribe([this] { OnDied(); });
}

void HurtFeedback::OnDisable() {
    _damaged.Reset();
    _died.Reset();
    StopAllRoutines();
    RestoreColor();
    Owner().SetLocalPosition(_originalLocalPosition);
}

void HurtFeedback::OnDamaged() {
    if (targetRenderer) {
        // The earlier flash has to stop first, or its end would cut the new one short: with hits
        // at 0 and 0.1 s and a duration of 0.12 s, the colour would return at 0.12 s instead of
        // 0.22 s.
        _flashRoutine.Stop();
        _flashRoutine = StartRoutine(FlashRoutine());
    }
    if (shakeDistance > 0 && HurtShakeMath::IsRealDamage(_health->LastHealthDamage())) {
        _shakeRoutine.Stop();
        _shakeRoutine = StartRoutine(ShakeRoutine());
    }
}

void HurtFeedback::OnDied() {
    // Runs over a copy, so a change to the list while a component is being switched off cannot
    // upset the loop.
    for (const auto& component : std::vector(disableOnDeath)) {
        if (component) component->SetEnabled(false);
    }
}

engine::Routine HurtFeedback::FlashRoutine() {
    targetRenderer->color = flashColor;
    co_await engine::RealSeconds{flashDuration};
    RestoreColor();
}

engine::Routine HurtFeedback::ShakeRoutine() {
    float elapsed = 0;
    while (elapsed < shakeDuration) {
        elapsed += engine::Clock::RealDelta();
        // Adds to the saved position and not to the current one, so the jitters do not pile up.
        Owner().SetLocalPosition(_originalLocalPosition + HurtShakeMath::Offset(elapsed, shakeDuration, shakeDistance,
                                                                                engine::RandomInsideUnitCircle()));
        co_await engine::NextFrame{};
    }
    Owner().SetLocalPosition(_originalLocalPosition);
}

void HurtFeedback::RestoreColor() {
    if (targetRenderer) targetRenderer->color = _originalColor;
}

}  // namespace battle_screen
