#pragma once

namespace battle {

/// What one hit did.
struct DamageContext {
    int RawDamage = 0;
    int ShieldAbsorbed = 0;
    int HealthDamage = 0;

    bool DidLoseHealth() const { return HealthDamage > 0; }
    bool operator==(const DamageContext&) const = default;
};

/// What one hit would do.
struct DamagePreview {
    int RawDamage = 0;
    int ShieldAbsorbed = 0;
    int HealthDamage = 0;
    bool WillDie = false;

    bool operator==(const DamagePreview&) const = default;
};

}  // namespace battle
