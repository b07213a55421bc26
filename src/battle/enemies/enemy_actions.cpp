/*
 * Turns one enemy's intents into effects on units: damage, shield, buffs, status cards and play
 * limits. Each action first checks that it has what it needs, then works through the health, buffs
 * or deck of the unit concerned. An attack settles its number first and leaves the hits to
 * `Strike`, while both buff actions share `ApplyBuff`. The object keeps no state between actions;
 * its log switch silences notes but not warnings.
 */
#include "battle/enemies/enemy_actions.h"

#include "base/log.h"
#include "battle/deck/deck_manager.h"
#include "battle/enemies/enemy_brain.h"
#include "battle/log/battle_log_scope.h"
#include "battle/log/battle_trace.h"
#include "battle/units/battle_text.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_container.h"
#include "rules/buffs/buff_data.h"

namespace battle {

EnemyActions::AttackResult EnemyActions::Attack(const EnemyIntent& intent, Unit target) const {
    if (!target) {
        Note("想攻击但没有存活目标，本次行动取消。");
        BattleTrace::Result("想攻击但没有存活目标 —— 本次行动取消（不会有伤害记录）");
        return {};
    }

    // The planned number may be out of date, so it is worked out again from the buffs both sides
    // have at the moment of the blow.
    const int perHit = intent.ResolveValueNow(BuffsOf(_self), target->Buffs());
    if (perHit != intent.Value) {
        Note(base::Format("的攻击按当前状态重算：{} → {}（规划之后玩家/自己身上的 buff 变了）", intent.Value, perHit));
    }
    // The target is still reported, but as not fully blocked, so this case can't lead to a stun.
    if (!target->Health()) {
        BattleTrace::Result("目标「{}」没有血量组件 —— 这次攻击没有结算", BattleText::NameOf(target));
        return {target};
    }

    const int healthLost = Strike(target, perHit, intent.HitCount);
    // Checked after the hits have landed. If a shield takes them all, the loss is 0 and the block
    // is full; losing a single point is enough to make it false.
    return {target, healthLost == 0 && IsLiving(target)};
}

int EnemyActions::Strike(Unit target, int perHit, int hitCount) const {
    const float damage = static_cast<float>(perHit);
    // The preview has to run before the damage, while the target's health and shield are still
    // untouched. It also lets the trace line come ahead of whatever the damage itself records.
    const int previewedHits = target->Health()->PreviewDamageRepeated(damage, hitCount);
    BattleTrace::Result(EnemyBrain::DescribeAttackResult(BattleText::NameOf(target), perHit, hitCount, previewedHits));

    // Not read again, but it has to stay alive across the damage call, so that the damage is dealt
    // inside this attacker's scope.
    const auto attribution = BattleLogScope::BeginAttacker(_self);
    int actualHits = 0;
    const int healthLost = target->Health()->TakeDamageRepeated(damage, hitCount, actualHits);
    if (_logDecisions && previewedHits != actualHits) {
        base::LogWarning(
            "[EnemyBrain] 多段攻击的预演段数（{}）与实际段数（{}）"
            "不一致 —— PreviewDamageRepeated 与 TakeDamage 的算术分叉了。",
            previewedHits, actualHits);
    }
    return healthLost;
}

EnemyActions::Unit EnemyActions::Block(const EnemyIntent& intent) const {
    if (_self && _self->Health()) {
        // A block has no target, so the second set of buffs is empty and only the enemy's own
        // count.
        _self->Health()->AddShield(static_cast<float>(intent.ResolveValueNow(_self->Buffs(), {})));
    }
    return _self;
}

EnemyActions::Unit EnemyActions::Debuff(const EnemyIntent& intent, Unit target) const {
    return ApplyBuff(intent, target, "的 debuff 意图", "的 debuff 意图");
}

EnemyActions::Unit EnemyActions::SelfBuff(const EnemyIntent& intent) const {
    return ApplyBuff(intent, _self, "的自我增益意图", "的自我增益");
}

EnemyActions::Unit EnemyActions::ApplyBuff(const EnemyIntent& intent, Unit target, std::string_view missing,
                                           std::string_view refused) const {
    // A missing or dead target ends the action silently; the two cases below leave a warning.
    if (!IsLiving(target)) return {};
    if (!intent.Buff) {
        Warn(base::Format("{}没有配置 buff 资产，本次行动取消。", missing));
        return {};
    }
    // False from `AddBuff` means that the rules refused the buff, and the caller then gets an
    // empty unit, as if nothing had been tried.
    if (target->Buffs() && !target->Buffs()->AddBuff(intent.Buff, intent.Value, intent.BuffDuration)) {
        Warn(base::Format("{}「{}」被规则拒绝，本次行动视为未生效。", refused, intent.Buff->DisplayName()));
        return {};
    }
    return target;
}

EnemyActions::Unit EnemyActions::ShuffleStatusCard(const EnemyIntent& intent, Unit target) const {
    if (!target) return {};
    if (!intent.StatusCard) {
        Warn("的塞牌意图没有配置状态牌资产，本次行动取消。");
        return {};
    }
    const engine::Ref<DeckManager> deck = target->Owner().Get<DeckManager>();
    if (!deck) {
        Warn("想塞状态牌，但目标身上没有 DeckManager，本次行动取消。");
        return {};
    }
    // If no card went into the pile, the action counts as having had no effect, without a warning.
    return deck->PushStatusCardsToDrawPile(intent.StatusCard, intent.Value) > 0 ? target : Unit();
}

EnemyActions::Unit EnemyActions::LimitPlayerCards(const EnemyIntent& intent, Unit target) const {
    if (!target) return {};
    const engine::Ref<DeckManager> deck = target->Owner().Get<DeckManager>();
    if (!deck) {
        Warn("想限制出牌，但目标身上没有 DeckManager，本次行动取消。");
        return {};
    }
    // The intent's general fields are reused here: `Value` is passed as the number of cards and
    // `BuffDuration` as the number of turns.
    deck->SetPlayLimit(intent.LimitKind, intent.Value, intent.BuffDuration);
    return target;
}

EnemyActions::Unit EnemyActions::RemoveSelfBuff(const EnemyIntent& intent) const {
    const EnemyIntent::Buffs buffs = BuffsOf(_self);
    // Answers the enemy only if the removal succeeded.
    return buffs && buffs->RemoveBuff(intent.Buff) ? _self : Unit();
}

void EnemyActions::SkipTurn() const {
    if (const EnemyIntent::Buffs buffs = BuffsOf(_self)) buffs->TryConsumeSkipAction();
}

void EnemyActions::TryStunSelf(const rules::BuffData& stunBuff, int turns) const {
    const EnemyIntent::Buffs buffs = BuffsOf(_self);
    if (!buffs) return;
    // Adds one stack that lasts `turns`. Success is only noted when decisions are logged, but a
    // refusal is warned about either way.
    if (buffs->AddBuff(&stunBuff, 1, turns)) {
        Note(base::Format("的伤害被完全格挡 → 眩晕 {} 回合。", turns));
    } else {
        Warn(base::Format("的伤害被完全格挡，但「{}」挂不上（被规则拒绝）。", stunBuff.DisplayName()));
    }
}

void EnemyActions::Note(std::string_view message) const {
    if (_logDecisions) base::LogInfo("[EnemyBrain] {} {}", BattleText::NameOf(_self), message);
}

void EnemyActions::Warn(std::string_view message) const {
    base::LogWarning("[EnemyBrain] {} {}", BattleText::NameOf(_self), message);
}

}  // namespace battle
