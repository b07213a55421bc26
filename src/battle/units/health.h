#pragma once

#include "base/event.h"
#include "base/numbers.h"
#include "battle/units/damage.h"
#include "engine/scene/component.h"
#include "engine/scene/one_per_node.h"

namespace battle {

/// A unit's health and shield. It knows nothing of buffs or cards: damage arrives already computed, is floored, and is
/// taken by the shield first. An amount that makes no sense is ignored without a message. Events are raised once the
/// new state is stored, and their handlers may call back into the unit.
class Health : public engine::Component, public engine::OnePerNode<Health> {
public:
    int maxHealth = 100;
    /// Used only when `startAtFullHealth` is off.
    int startHealth = 100;
    bool startAtFullHealth = true;
    /// With 0 the unit can never gain any shield.
    int maxShield = 0;
    bool startAtFullShield = false;

    /// The floored damage of every hit on a living unit, also a hit of 0. `IsDead` is still false for the killing one.
    base::Event<int> Damaged;
    /// Current and maximum health.
    base::Event<int, int> HealthChanged;
    /// The health actually regained.
    base::Event<int> Healed;
    /// Current and maximum shield.
    base::Event<int, int> ShieldChanged;
    /// Once for each death by a hit or by `Kill`.
    base::Event<> Died;

    static int RoundAmount(float value) { return base::FloorToInt(value); }

    int MaxHealth() const { return maxHealth; }
    int CurrentHealth() const { return _currentHealth; }
    int MaxShield() const { return maxShield; }
    int CurrentShield() const { return _currentShield; }
    virtual bool IsDead() const { return _isDead; }
    bool HasShield() const { return _currentShield > 0; }
    bool IsFullHealth() const { return _currentHealth >= maxHealth; }
    float HealthPercent() const;
    float ShieldPercent() const;

    int LastRawDamage() const { return _lastHit.RawDamage; }
    int LastShieldAbsorbed() const { return _lastHit.ShieldAbsorbed; }
    int LastHealthDamage() const { return _lastHit.HealthDamage; }
    int LastHealAmount() const { return _lastHealAmount; }
    /// The amount last granted, even where the cap cut it; 0 once anything else has changed the shield.
    int LastShieldGained() const { return _lastShieldGained; }

    virtual void TakeDamage(float damage);
    /// Equal hits, at least one, until the unit is dead. Answers the health lost.
    int TakeDamageRepeated(float perHit, int hitCount);
    int TakeDamageRepeated(float perHit, int hitCount, int& landed);
    DamagePreview PreviewDamage(float damage) const;
    /// How many hits `TakeDamageRepeated` would land.
    int PreviewDamageRepeated(float perHit, int hitCount) const;

    void Heal(float amount);
    void AddShield(float amount);
    void RemoveShield(float amount);
    void ClearShield();
    /// Passes the shield by.
    void Kill();

    /// Never raises `Died`; a positive value revives.
    void SetHealth(int value);
    /// Alive, with full health and a full shield.
    void ResetHealth();
    void SetMaxHealth(int value, bool refill);
    void IncreaseMaxHealth(int amount, bool healByAmount);
    void SetMaxShield(int value, bool refill);

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

protected:
    void OnWake() override;

private:
    void DropShield(int amount);
    void ChangeShield(int shield);

    int _currentHealth = 0;
    int _currentShield = 0;
    bool _isDead = false;
    DamageContext _lastHit;
    int _lastHealAmount = 0;
    int _lastShieldGained = 0;
};

}  // namespace battle
