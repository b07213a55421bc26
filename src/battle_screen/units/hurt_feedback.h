#pragma once

#include <vector>

#include "base/event.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace battle {
class Health;
}

namespace engine {
class SpriteRenderer;
}

namespace battle_screen {

/// For a unit that is drawn as a sprite on the map: flashes it on every hit, shakes it when it loses health, and
/// switches components off when it dies. It works only where a scene places it.
class HurtFeedback final : public engine::Component {
public:
    /// Left empty, the first on or below the node.
    engine::Ref<engine::SpriteRenderer> targetRenderer;
    engine::Color flashColor = engine::Color::White();
    float flashDuration = 0.12f;
    /// In units of the map; 0 for no shake.
    float shakeDistance = 0.08f;
    float shakeDuration = 0.12f;
    std::vector<engine::Ref<engine::Component>> disableOnDeath;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void AddCompanions(engine::Node& node) override;
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDamaged();
    void OnDied();
    engine::Routine FlashRoutine();
    engine::Routine ShakeRoutine();
    void RestoreColor();

    engine::Ref<battle::Health> _health;
    engine::Color _originalColor;
    engine::Vec2 _originalLocalPosition;
    engine::RoutineHandle _flashRoutine;
    engine::RoutineHandle _shakeRoutine;
    base::Subscription _damaged;
    base::Subscription _died;
};

}  // namespace battle_screen
