/*
 * Keeps a unit's health and shield between 0 and their caps, and reports changes through events.
 * Real and previewed hits share `SplitHit`, so both divide damage alike. Death is a flag apart
 * from the health value, which lets handlers run between the loss of the last health and `Died`.
 * Because handlers may change the unit again, methods store their results first and keep what they
 * still need in locals.
 */
#include "battle/units/health.h"

#include "engine/assets/field_visitor.h"

namespace battle {
namespace {

// With 12 raw damage, 5 shield and 30 health, the shield takes 5 and health loses 7. With only 4
// health the loss is 4, so damage beyond death is not counted.
DamageContext SplitHit(int raw, int health, int shield) {
    const int absorbed = std::max(0, std::min(shield, raw));
    return {.RawDamage = raw, .ShieldAbsorbed = absorbed, .HealthDamage = std::min(health, raw - absorbed)};
}

int WithinCap(int value, int cap) {
    // The lower bound is applied last, so even a negative cap gives 0.
    return std::max(0, std::min(value, cap));
}

float Fraction(int value, int cap) {
    // A unit without a shield has a cap of 0, which must not become a divisor.
    return cap > 0 ? static_cast<float>(value) / static_cast<float>(cap) : 0.0f;
}

}  // namespace

float Health::HealthPercent() const {
    return Fraction(_currentHealth, maxHealth);
}

float Health::ShieldPercent() const {
    return Fraction(_currentShield, maxShield);
}

void Health::TakeDamage(float damage) {
    if (damage < 0 || IsDead()) return;
    // A handler may start another hit and overwrite `_lastHit`, so the steps below read this local
    // copy.
    const DamageContext hit = SplitHit(RoundAmount(damage), _currentHealth, _currentShield);
    _lastHit = hit;
    // Cleared before the events, so that a `ShieldChanged` handler does not take the loss for a
    // grant.
    _lastShieldGained = 0;
    _currentHealth = WithinCap(_currentHealth - hit.HealthDamage, maxHealth);
    _currentShield = WithinCap(_currentShield - hit.ShieldAbsorbed, maxShield);

    if (hit.ShieldAbsorbed > 0) ShieldChanged.Raise(_currentShield, maxShield);
    Damaged.Raise(hit.RawDamage);
    if (hit.DidLoseHealth()) HealthChanged.Raise(_currentHealth, maxHealth);

    // A handler may have healed the unit, or hit it again and so announced the death already.
    if (_currentHealth > 0 || _isDead) return;
    // Set before `Died`, so that a handler that strikes or kills the unit again cannot announce
    // the same death twice.
    _isDead = true;
    Died.Raise();
}

int Health::TakeDamageRepeated(float perHit, int hitCount) {
    int landed = 0;
    return TakeDamageRepeated(perHit, hitCount, landed);
}

int Health::TakeDamageRepeated(float perHit, int hitCount, int& landed) {
    int lost = 0;
    // A count of 0 or less still gives one hit. `landed` also counts hits that `TakeDamage`
    // ignores for being negative.
    for (landed = 0; landed < std::max(1, hitCount) && !IsDead(); ++landed) {
        const int before = _currentHealth;
        TakeDamage(perHit);
        // A handler may heal more than the hit took; such a hit adds 0 and does not lower the sum.
        lost = base::SaturatingAdd(lost, std::max(0, before - _currentHealth));
    }
    return lost;
}

DamagePreview Health::PreviewDamage(float damage) const {
    if (IsDead()) return {.WillDie = true};
    if (damage < 0) return {};
    const DamageContext hit = SplitHit(RoundAmount(damage), _currentHealth, _currentShield);
    // `SplitHit` caps the loss at the current health, so reaching it means death.
    return {hit.RawDamage, hit.ShieldAbsorbed, hit.HealthDamage, hit.HealthDamage >= _currentHealth};
}

// Plays the hits on copies of health and shield, without whatever handlers might do. With 20
// health, 5 shield and hits of 10, health goes to 15, 5 and 0, so the answer is 3.
int Health::PreviewDamageRepeated(float perHit, int hitCount) const {
    if (IsDead()) return 0;
    const int hits = std::max(1, hitCount);
    // Negative hits do nothing, yet `TakeDamageRepeated` counts them all, and so does this.
    if (perHit < 0) return hits;
    int health = _currentHealth;
    int shield = _currentShield;
    // Stops one hit short: if the unit survives the earlier ones, the last lands whether it kills
    // or not.
    for (int landed = 1; landed < hits; ++landed) {
        const DamageContext hit = SplitHit(RoundAmount(perHit), health, shield);
        health -= hit.HealthDamage;
        shield -= hit.ShieldAbsorbed;
        if (health <= 0) return landed;
    }
    return hits;
}

void Health::Heal(float amount) {
    // Cleared first, so a refused heal reads as 0.
    _lastHealAmount = 0;
    const int offered = RoundAmount(amount);
    if (offered < 1 || IsDead() || IsFullHealth()) return;
    // Taking the smaller of the offer and the gap avoids a sum that could overflow.
    const int rise = std::min(offered, maxHealth - _currentHealth);
    _currentHealth += rise;
    _lastHealAmount = rise;
    HealthChanged.Raise(_currentHealth, maxHealth);
    Healed.Raise(rise);
}

void Health::AddShield(float amount) {
    _lastShieldGained = 0;
    const int granted = RoundAmount(amount);
    if (granted < 1 || IsDead() || maxShield < 1) return;
    // Stored before the event, for handlers that read it. At 8 of 10 shield, a grant of 5 leaves
    // 10 and records 5.
    _lastShieldGained = granted;
    ChangeShield(std::min(base::SaturatingAdd(_currentShield, granted), maxShield));
}

void Health::RemoveShield(float amount) {
    DropShield(RoundAmount(amount));
}

void Health::ClearShield() {
    DropShield(_currentShield);
}

void Health::DropShield(int amount) {
    // A negative amount would otherwise add shield.
    if (amount < 1) return;
    _lastShieldGained = 0;
    ChangeShield(std::max(0, _currentShield - amount));
}

void Health::ChangeShield(int shield) {
    // Stores the new value and raises the event only if the old one differed.
    if (std::exchange(_currentShield, shield) != shield) ShieldChanged.Raise(shield, maxShield);
}

void Health::Kill() {
    if (IsDead()) return;
    const int healthBefore = std::exchange(_currentHealth, 0);
    // Raw damage and absorption stay 0 here, and `Damaged` is not raised.
    _lastHit = {.HealthDamage = healthBefore};
    _isDead = true;
    if (healthBefore > 0) HealthChanged.Raise(0, maxHealth);
    Died.Raise();
}

void Health::SetHealth(int value) {
    const int health = WithinCap(value, maxHealth);
    if (health == _currentHealth) return;
    _currentHealth = health;
    _isDead = health <= 0;
    HealthChanged.Raise(health, maxHealth);
}

// Everything is stored before the first event, so a `ShieldChanged` handler already finds the unit
// alive and healthy. Both events are raised even if nothing changed.
void Health::ResetHealth() {
    _isDead = false;
    _currentHealth = maxHealth;
    _currentShield = maxShield;
    _lastShieldGained = 0;
    ShieldChanged.Raise(_currentShield, maxShield);
    HealthChanged.Raise(_currentHealth, maxHealth);
}

void Health::SetMaxHealth(int value, bool refill) {
    maxHealth = std::max(0, value);
    _currentHealth = refill ? maxHealth : WithinCap(_currentHealth, maxHealth);
    HealthChanged.Raise(_currentHealth, maxHealth);
}

void Health::IncreaseMaxHealth(int amount, bool healByAmount) {
    if (amount <= 0) return;
    maxHealth = base::SaturatingAdd(maxHealth, amount);
    // A dead unit gets the higher cap but no health. A living one at 30 of 50, raised by 20, has
    // 50 of 70.
    if (healByAmount && !IsDead()) _currentHealth = WithinCap(base::SaturatingAdd(_currentHealth, amount), maxHealth);
    HealthChanged.Raise(_currentHealth, maxHealth);
}

void Health::SetMaxShield(int value, bool refill) {
    maxShield = std::max(0, value);
    _currentShield = refill ? maxShield : WithinCap(_currentShield, maxShield);
    // A refill is not a grant.
    _lastShieldGained = 0;
    ShieldChanged.Raise(_currentShield, maxShield);
}

void Health::VisitFields(engine::FieldVisitor& visit) {
    visit("maxHealth", maxHealth);
    visit("startHealth", startHealth);
    visit("startAtFullHealth", startAtFullHealth);
    visit("maxShield", maxShield);
    visit("startAtFullShield", startAtFullShield);
}

// The commands hold `this`, so they must not outlive the component. The fractional hits floor to 4
// and 0.
std::vector<engine::DebugCommand> Health::DebugCommands() {
    return {
        {"调试/受到 10 点伤害", [this] { TakeDamage(10); }},
        {"调试/受到 4.5 点伤害", [this] { TakeDamage(4.5f); }},
        {"调试/受到 0.9 点伤害", [this] { TakeDamage(0.9f); }},
        {"调试/受到 0 点伤害", [this] { TakeDamage(0); }},
        {"调试/回复 10 点生命", [this] { Heal(10); }},
        {"调试/获得 10 点护盾", [this] { AddShield(10); }},
        {"调试/立即阵亡", [this] { Kill(); }},
        {"调试/回满生命和护盾", [this] { ResetHealth(); }},
    };
}

// Negative caps become 0 before anything is derived from them. No event is raised, so a unit that
// starts at 0 health is dead without `Died`.
void Health::OnWake() {
    maxHealth = std::max(0, maxHealth);
    maxShield = std::max(0, maxShield);
    _currentHealth = startAtFullHealth ? maxHealth : WithinCap(startHealth, maxHealth);
    _currentShield = startAtFullShield ? maxShield : 0;
    _isDead = _currentHealth <= 0;
}

}  // namespace battle
