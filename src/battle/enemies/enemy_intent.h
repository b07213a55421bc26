#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/scene/ref.h"
#include "rules/cards/card_types.h"

namespace rules {
class BuffContainer;
class BuffData;
class CardData;
}  // namespace rules

namespace battle {

BASE_ENUM(EnemyIntentKind, Unknown, Attack, Block, Debuff, SelfBuff, ShuffleStatusCard, LimitPlayerCards,
          RemoveSelfBuff, Stunned);

/// What an enemy means to do on its turn: one action, and perhaps further ones after it.
struct EnemyIntent {
    using Buffs = engine::Ref<rules::BuffContainer>;

    EnemyIntentKind Kind = EnemyIntentKind::Unknown;
    /// As planned: damage per hit, shield, stacks, status cards or allowed plays.
    int Value = 0;
    /// An attack's or a block's number before any buff.
    int BaseValue = 0;
    int HitCount = 1;
    const rules::BuffData* Buff = nullptr;
    /// In turns; 0 makes a buff permanent.
    int BuffDuration = 0;
    const rules::CardData* StatusCard = nullptr;
    rules::CardKind LimitKind = rules::CardKind::Attack;
    std::vector<EnemyIntent> Additional;

    EnemyIntent() = default;
    /// Brings the numbers into range. A negative `baseValue` stands for the value itself.
    EnemyIntent(EnemyIntentKind kind, int value, int hitCount = 1, const rules::BuffData* buff = nullptr,
                int buffDuration = 0, int baseValue = -1, const rules::CardData* statusCard = nullptr,
                std::vector<EnemyIntent> additional = {}, rules::CardKind limitKind = rules::CardKind::Attack);

    static EnemyIntent None() { return {}; }
    static EnemyIntent Stunned();
    static EnemyIntent Attack(int damagePerHit, int hitCount = 1, int baseDamagePerHit = -1);
    static EnemyIntent Block(int finalBlock, int baseBlock = -1);
    static EnemyIntent Debuff(const rules::BuffData* buff, int stacks, int duration);
    static EnemyIntent SelfBuff(const rules::BuffData* buff, int stacks, int duration);
    static EnemyIntent ShuffleStatusCard(const rules::CardData* card, int count);
    static EnemyIntent LimitPlayerCards(int limit, int turns, rules::CardKind kind);
    static EnemyIntent RemoveSelfBuff(const rules::BuffData* buff);
    /// Joins actions into one flat intent, leaving out the empty ones.
    static EnemyIntent Compose(const std::vector<EnemyIntent>& actions);

    bool IsEmpty() const { return Kind == EnemyIntentKind::Unknown; }
    bool HasMultipleActions() const { return !Additional.empty(); }
    /// This action, then the additional ones.
    std::vector<EnemyIntent> AllActions() const;
    /// An attack's damage over all its hits; otherwise `Value`.
    int TotalValue() const;
    /// An attack or a block under the buffs in force now; otherwise `Value`. Either side may be absent.
    int ResolveValueNow(Buffs attackerBuffs, Buffs defenderBuffs) const;

    /// Every action with its planned number.
    std::string Describe() const;
    /// Every action with its number as it would be now; `annotatePlanned` adds the planned one where it differs.
    std::string DescribeResolved(Buffs attackerBuffs, Buffs defenderBuffs, bool annotatePlanned) const;
    std::string ToString() const { return Describe(); }
    /// Only an attack and a block show `value`.
    static std::string DescribeAction(const EnemyIntent& intent, int value);
    static std::string DescribeOne(const EnemyIntent& intent) { return DescribeAction(intent, intent.Value); }
    static std::string LimitKindName(rules::CardKind kind);
};

}  // namespace battle
