/*
 * Carries out the single effect that a simple relic holds. Each hook compares `effect` with the
 * cases that belong to its moment and does nothing for the rest. Private helpers then act on
 * health, buffs, the deck or the run, and log the outcome. Temporary upgrades span two hooks:
 * battle start marks the cards, and battle end clears the marks.
 */
#include "rules/relics/simple_relic_data.h"

#include "battle/deck/deck_manager.h"
#include "battle/log/battle_log_scope.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "engine/assets/field_visitor.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_upgrades.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/cyber/pick_part.h"
#include "rules/relics/relic_hooks.h"
#include "rules/relics/relic_turn_tracker.h"
#include "run/state/run_state.h"

namespace rules {
namespace {

using run::RunState;

// Answers whether a shield was given, so that callers log a gain only when there was one. A
// missing unit, missing health or an amount of 0 or less gives none.
bool AddShield(RelicData::Unit player, int amount) {
    if (!player || !player->Health() || amount <= 0) return false;
    player->Health()->AddShield(static_cast<float>(amount));
    return true;
}

/// Assembled neither for the run nor for this battle.
std::vector<CyberPart> EmptySlots(engine::Ref<BuffContainer> buffs) {
    std::vector<CyberPart> parts;
    for (const CyberPart part : CyberPartInfo::All) {
        if (!RunState::HasAssembly(part) && !CyberPartInfo::HasAssembly(buffs, part)) parts.push_back(part);
    }
    return parts;
}

/// Answers how many were not marked before.
int MarkAttacksAndSkills(const std::vector<CardPtr>& cards) {
    int marked = 0;
    for (const CardPtr& card : cards) {
        const bool qualifies = card && (card->Kind() == CardKind::Attack || card->Kind() == CardKind::Skill);
        if (qualifies && TempCardUpgrades::Mark(card)) ++marked;
    }
    return marked;
}

}  // namespace

void SimpleRelicData::VisitFields(engine::FieldVisitor& visit) {
    RelicData::VisitFields(visit);
    visit("effect", effect);
    visit("amount", amount);
    visit("buff", buff);
    visit("assemblyByPart", assemblyByPart);
}

void SimpleRelicData::OnAcquired() const {
    if (effect != RelicEffect::MaxHealthBonus || amount <= 0) return;
    // The run keeps the raised maximum, so a second call for the same relic would raise it again.
    RunState::IncreaseMaxHealth(amount);
    Report("最大生命 +{} → {}（当前 {}）。", amount, RunState::MaxHealth(), RunState::CurrentHealth());
}

void SimpleRelicData::OnBattleStart(Unit player, const std::vector<Unit>& enemies, Deck deck) const {
    switch (effect) {
        case RelicEffect::BattleStartDamageAll: return DamageAll(player, enemies);
        case RelicEffect::BattleStartBuff: return GrantBuff(player);
        case RelicEffect::BattleStartRandomAssembly: return AssembleRandomPart(player);
        case RelicEffect::TempUpgradeAttackAndSkill: return UpgradeAttacksAndSkills(deck);
        default: return;
    }
}

void SimpleRelicData::OnFirstPlayerTurnStart(Unit player) const {
    if (effect == RelicEffect::FirstTurnEnergy) {
        GrantEnergy(player);
    } else if (effect == RelicEffect::FirstTurnExtraDraw) {
        DrawExtraCards(player);
    } else if (effect == RelicEffect::FirstTurnShield && AddShield(player, amount)) {
        Report("第 1 回合开始获得 {} 点护盾。", amount);
    }
}

void SimpleRelicData::OnPlayerTurnEnd(Unit player) const {
    if (effect != RelicEffect::EndTurnBlockIfNoAttack) return;
    // The flag must still describe the turn that is ending. If it were reset before this hook
    // fires, the shield would be given after every turn.
    if (RelicTurnTracker::PlayerPlayedAttackThisTurn()) {
        Report("本回合打出过攻击牌 → 回合结束不给格挡。");
    } else if (AddShield(player, amount)) {
        Report("本回合没打出攻击牌 → 回合结束获得 {} 点格挡。", amount);
    }
}

void SimpleRelicData::OnBattleEnd(Unit, bool victory) const {
    if (effect == RelicEffect::BattleEndHeal) {
        HealAfterBattle(victory);
    } else if (effect == RelicEffect::TempUpgradeAttackAndSkill) {
        // Runs after a defeat as well as a victory, because the marks must not reach the next
        // battle.
        if (const int cleared = TempCardUpgrades::Clear(); cleared > 0)
            Report("战斗结束，清掉 {} 张牌的临时升级。", cleared);
    }
}

void SimpleRelicData::OnPlayerDamageDealt(Unit player, Unit target, int hitCount) const {
    // Damage to the player's own side of the fight earns nothing, while a missing target still
    // counts.
    if (effect != RelicEffect::BlockPerDamageInstance || hitCount <= 0 || (target && target->IsPlayer())) return;
    // An amount of 3 with 4 hits becomes one gain of 12, not four gains of 3.
    const int gain = base::SaturatingMultiply(amount, hitCount);
    if (AddShield(player, gain)) Report("造成 {} 次伤害 → 获得 {} 点格挡。", hitCount, gain);
}

void SimpleRelicData::OnCyberLiberated(Unit player, CyberPart part) const {
    if (effect == RelicEffect::CyberLiberateShield && AddShield(player, amount)) {
        Report("解放「{}」→ 获得 {} 点护盾。", part, amount);
    }
}

// The list is taken by value, so the loop is not disturbed if the caller's list changes while
// damage is landing.
void SimpleRelicData::DamageAll(Unit player, std::vector<Unit> enemies) const {
    // This must stay a named variable: an unnamed result would be destroyed before the first hit.
    const auto attribution = battle::BattleLogScope::BeginAttacker(player);
    int hits = 0;
    for (const Unit enemy : enemies) {
        // Each enemy is checked just before its own hit, since earlier damage may have changed who
        // is alive. With an amount of 0 all are skipped and the report shows 0 hits.
        if (amount <= 0 || !battle::IsLiving(enemy) || !enemy->Health()) continue;
        enemy->Health()->TakeDamage(static_cast<float>(amount));
        ++hits;
    }
    Report("战斗开始对所有敌人造成 {} 点伤害（命中 {} 个）。", amount, hits);
}

void SimpleRelicData::GrantBuff(Unit player) const {
    // The report below reads `buff` without a check, so it relies on AddBuff answering false for a
    // null one.
    if (player && player->Buffs() && amount > 0 && player->Buffs()->AddBuff(buff, amount)) {
        Report("战斗开始获得 {} ×{}。", buff->DisplayName(), amount);
    } else {
        Warn("战斗开始没能挂上 {}（原因见紧邻的 [Buff] 警告行）。", buff ? buff->DisplayName() : "（没接 buff 资产）");
    }
}

void SimpleRelicData::AssembleRandomPart(Unit player) const {
    const engine::Ref<BuffContainer> buffs = player ? player->Buffs() : nullptr;
    // A player without buffs yields no candidates. The empty pick that follows from this keeps the
    // next condition from reaching through missing buffs.
    const std::vector<CyberPart> candidates = buffs ? EmptySlots(buffs) : std::vector<CyberPart>{};
    const std::optional<CyberPart> part = PickPart(run::RandomPurpose::RelicRandomAssemble, candidates);
    if (part && buffs->AddBuff(RunState::AssemblyBuffOf(*part), 1)) {
        Report("战斗开始随机装配了「{}」（本场有效；候选里已经剔除了已永久装配与本场已装配的部位）。", *part);
    } else {
        Warn("随机装配没发生（可装配的候选 {} 个；没有候选说明六个部位都装着义体）。", candidates.size());
    }
}

void SimpleRelicData::UpgradeAttacksAndSkills(Deck deck) const {
    // The run's deck is marked first, then the battle's piles, which reaches cards that exist only
    // in this battle. A card met in both adds to the count once, because Mark answers true only
    // for a new mark.
    int marked = MarkAttacksAndSkills(RunState::DeckInstances());
    if (deck) {
        for (const auto* pile : {&deck->Hand(), &deck->DrawPile(), &deck->DiscardPile()}) {
            marked += MarkAttacksAndSkills(*pile);
        }
    }
    Report("本场战斗内 {} 张攻击/技能牌获得临时升级（战斗结束恢复，永久升级标志不动）。", marked);
}

void SimpleRelicData::GrantEnergy(Unit player) const {
    const Deck deck = RelicHooks::DeckOf(player);
    if (!deck) return Warn("找不到玩家的 DeckManager，能量没给。");
    deck->GainEnergy(amount);
    Report("第 1 回合 +{} 能量 → {}/{}。", amount, deck->Energy(), deck->MaxEnergy());
}

void SimpleRelicData::DrawExtraCards(Unit player) const {
    int drawn = 0;
    // With no player or an amount of 0 nothing is drawn, yet the report still appears and shows 0.
    if (player && amount > 0) {
        const Deck deck = RelicHooks::DeckOf(player);
        if (!deck) return Warn("找不到玩家的 DeckManager，多抽没发生。");
        drawn = deck->DrawCards(amount);
    }
    Report("第 1 回合多抽 {} 张 → 实际抽到 {} 张。", amount, drawn);
}

void SimpleRelicData::HealAfterBattle(bool victory) const {
    if (!victory) return Report("战斗结束（失败）→ **不回血**（医疗安瓿只在胜利时生效）。");
    // The healing is measured as health after minus health before, so the log shows the real
    // change even where it differs from the amount. Going from 77 to 80 reports 3, whatever was
    // asked for.
    const int before = RunState::CurrentHealth();
    if (amount > 0) RunState::Heal(amount);
    Report("战斗结束（胜利）恢复 {} 点生命 → 实际回复 {} 点（现在 {}/{}）。", amount,
           RunState::CurrentHealth() - before, RunState::CurrentHealth(), RunState::MaxHealth());
}

}  // namespace rules
