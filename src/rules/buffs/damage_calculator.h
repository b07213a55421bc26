#pragma once

#include <string>

#include "engine/scene/ref.h"

namespace battle {
class Health;
struct DamagePreview;
}  // namespace battle

namespace rules {

class BuffContainer;

/// Every term of one hit's damage.
struct DamageBreakdown {
    int Base = 0;
    int AttackerBonus = 0;
    float AttackerMultiplier = 1;
    float DefenderMultiplier = 1;
    int DefenderFlat = 0;
    int Final = 0;

    /// Such as "6+2×0.75(攻)×1.5(防)-1(平减) = 8"; neutral terms are left out.
    std::string ToString() const;
};

/// The one place where a printed number becomes damage or block. It changes nothing, and any unit may be missing.
class DamageCalculator {
public:
    using Buffs = engine::Ref<BuffContainer>;

    /// floor(outgoing × (base + bonus) × incoming) − flat, and never below 0.
    static DamageBreakdown Compute(int baseDamage, Buffs attacker, Buffs defender);
    static int ResolveDamage(int baseDamage, Buffs attacker, Buffs defender);
    static DamageBreakdown ExplainDamage(int baseDamage, Buffs attacker, Buffs defender);
    static battle::DamagePreview PreviewDamage(int baseDamage, Buffs attacker,
                                               engine::Ref<battle::Health> defenderHealth, Buffs defenderBuffs);
    /// floor(multiplier × (base + bonus)), and never below 0.
    static int ResolveBlock(int baseBlock, Buffs owner);
    static int MultiHitTotal(int perHitValue, int hitCount);
};

}  // namespace rules
