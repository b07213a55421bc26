/*
 * Turns stacks into concrete effects for the ability buffs. BuffContainer calls the hooks with the
 * instance that carries the stacks; hooks are const, so running state such as the copies count
 * lives on that instance. A hook computes its amount in a small helper, then acts on the owner,
 * the deck or the enemies. Card text values use the same helpers, so a changed formula reaches
 * both. Some abilities only answer a query, which the container sums over the active buffs.
 */
#include "rules/buffs/ability_buffs.h"

#include "base/log.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/log/battle_log_scope.h"
#include "battle/units/health.h"
#include "engine/assets/field_visitor.h"
#include "rules/buffs/buff_holder.h"
#include "rules/buffs/damage_calculator.h"
#include "rules/cards/card_phrase_values.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/cyber/pick_part.h"

namespace rules {

int AbilityBlockOnLiberateBuffData::BlockFor(int stacks) const {
    return ForStacks(stacks, blockPerStack);
}

int AbilityBlockOnLiberateBuffData::DrawFor(int copies) const {
    return ForCopies(copies, std::max(0, drawPerLiberation));
}

void AbilityBlockOnLiberateBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("blockPerStack", blockPerStack);
    visit("drawPerLiberation", drawPerLiberation);
}

// The first application is one copy, however many stacks it brings.
void AbilityBlockOnLiberateBuffData::OnApplied(BuffInstance& self) const {
    self.SetCopies(1);
}

// A rise adds one copy whatever its size: going from 2 to 4 stacks moves the copies from 1 to 2.
// Losing stacks leaves the copies alone.
void AbilityBlockOnLiberateBuffData::OnStacksChanged(BuffInstance& self, int oldStacks) const {
    if (self.Stacks() > oldStacks) self.SetCopies(self.Copies() + 1);
}

void AbilityBlockOnLiberateBuffData::OnCyberLiberated(BuffInstance& self, CyberPart) const {
    GrantShield(self, BlockFor(self.Stacks()));
    DrawCards(self, DrawFor(self.Copies()));
}

// Draw is left out because it goes by copies, which a stack count alone cannot tell.
CardPhraseValues AbilityBlockOnLiberateBuffData::StackPhraseValues(int stacks) const {
    return {.Block = BlockFor(stacks)};
}

// The product saturates, so extreme stacks stop at the integer limit instead of wrapping round.
int AbilityBlockPerOverheatBuffData::BlockFor(int stacks, int overheatedParts) const {
    return base::SaturatingMultiply(overheatedParts, ForStacks(stacks, blockPerStack));
}

void AbilityBlockPerOverheatBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("blockPerStack", blockPerStack);
}

void AbilityBlockPerOverheatBuffData::OnTurnStart(BuffInstance& self) const {
    GrantShield(self, BlockFor(self.Stacks(), CyberPartInfo::OverheatedCount(self.Owner())));
}

// One part is assumed, so the card shows the block per overheated part, not the current total.
CardPhraseValues AbilityBlockPerOverheatBuffData::StackPhraseValues(int stacks) const {
    return {.Block = BlockFor(stacks, 1)};
}

int AbilityDamageOnOverheatBuffData::DamageFor(int stacks) const {
    return ForStacks(stacks, damagePerStack);
}

void AbilityDamageOnOverheatBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("damagePerStack", damagePerStack);
}

void AbilityDamageOnOverheatBuffData::OnCyberOverheated(BuffInstance& self, CyberPart) const {
    const int baseDamage = DamageFor(self.Stacks());
    const auto deck = DeckOf(self);
    if (baseDamage <= 0 || !deck || !deck->Fight()) return;

    // Walks a copy, since a killing blow may set off hooks that change the fight's enemy list.
    for (const auto enemy : battle::CombatantList(deck->Fight()->Enemies())) {
        // Checked when each enemy's turn comes, because the effects of an earlier hit may already
        // have killed it.
        if (!battle::IsLiving(enemy) || !enemy->Health()) continue;
        // Resolved separately for each enemy, as the target's own buffs enter the formula.
        const int damage = DamageCalculator::ResolveDamage(baseDamage, self.Owner(), enemy->Buffs());
        if (damage <= 0) continue;
        const auto attribution = battle::BattleLogScope::BeginAttacker(HolderOf(self));
        enemy->Health()->TakeDamage(static_cast<float>(damage));
    }
}

CardPhraseValues AbilityDamageOnOverheatBuffData::StackPhraseValues(int stacks) const {
    return {.DamageWhenMet = DamageFor(stacks)};
}

int AbilityDamagePerLiberatedBuffData::BonusFor(int stacks, int liberatedParts) const {
    return base::SaturatingMultiply(liberatedParts, ForCopies(stacks, damagePerLiberated));
}

void AbilityDamagePerLiberatedBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("damagePerLiberated", damagePerLiberated);
}

// Counted on each query, so there is no stored bonus to update when a part's state changes.
int AbilityDamagePerLiberatedBuffData::GetDamageBonus(const BuffInstance& self) const {
    return BonusFor(self.Stacks(), CyberPartInfo::LiberatedCount(self.Owner()));
}

int AbilityDrawOnLiberateBuffData::DrawFor(int stacks) const {
    return ForCopies(stacks, drawPerLiberation);
}

void AbilityDrawOnLiberateBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("drawPerLiberation", drawPerLiberation);
}

void AbilityDrawOnLiberateBuffData::OnCyberLiberated(BuffInstance& self, CyberPart) const {
    DrawCards(self, DrawFor(self.Stacks()));
}

CardPhraseValues AbilityDrawOnLiberateBuffData::StackPhraseValues(int stacks) const {
    return {.Draw = DrawFor(stacks)};
}

int AbilityEnergyIfLiberatedBuffData::EnergyFor(int stacks) const {
    return ForCopies(stacks, energy);
}

void AbilityEnergyIfLiberatedBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("minLiberated", minLiberated);
    visit("energy", energy);
}

// The threshold is all or nothing: with minLiberated at 2, one part grants nothing, while two or
// three grant the same energy. Parts are counted when the hook runs.
void AbilityEnergyIfLiberatedBuffData::OnTurnStartPostDraw(BuffInstance& self) const {
    if (GrantsFor(CyberPartInfo::LiberatedCount(self.Owner()))) GainEnergy(self, EnergyFor(self.Stacks()));
}

int AbilityHeatDecayTurnStartBuffData::PerTurnFor(int stacks) const {
    return ForCopies(stacks, reducePerTurn);
}

void AbilityHeatDecayTurnStartBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("reducePerTurn", reducePerTurn);
}

// Stacks decide how much each part cools, not how many parts do.
void AbilityHeatDecayTurnStartBuffData::OnTurnStart(BuffInstance& self) const {
    const int turns = PerTurnFor(self.Stacks());
    for (const CyberPart part : CyberPartInfo::CollectOverheated(self.Owner())) {
        CyberPartInfo::ReduceOverheat(self.Owner(), part, turns);
    }
}

int AbilityIncomingReducePerLiberatedBuffData::ReduceFor(int stacks, int liberatedParts) const {
    // Keeps a perGroup of 0 away from the division below.
    if (liberatedParts <= 0 || perGroup <= 0) return 0;
    // Integer division drops an incomplete group: with perGroup at 2, five liberated parts make
    // two groups and one part makes none.
    return base::SaturatingMultiply(liberatedParts / perGroup, ForCopies(stacks, reducePerGroup));
}

void AbilityIncomingReducePerLiberatedBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("perGroup", perGroup);
    visit("reducePerGroup", reducePerGroup);
}

int AbilityIncomingReducePerLiberatedBuffData::GetIncomingDamageBonus(const BuffInstance& self) const {
    return ReduceFor(self.Stacks(), CyberPartInfo::LiberatedCount(self.Owner()));
}

int AbilityLiberateRandomTurnStartBuffData::CountFor(int stacks) const {
    return ForCopies(stacks, std::max(1, liberatePerTurn));
}

void AbilityLiberateRandomTurnStartBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("liberationByPart", liberationByPart);
    visit("liberatePerTurn", liberatePerTurn);
    visit("liberationTurns", liberationTurns);
}

// A newly admitted liberation calls the OnCyberLiberated hooks from inside AddBuff, so the owner's
// other abilities react before the next part is picked.
void AbilityLiberateRandomTurnStartBuffData::OnTurnStart(BuffInstance& self) const {
    std::vector<CyberPart> silent = CyberPartInfo::CollectSilent(self.Owner());
    for (int left = CountFor(self.Stacks()); left > 0; --left) {
        const std::optional<CyberPart> part = PickPart(run::RandomPurpose::Combat, silent);
        // Without a pick the rest of the count is dropped: a count of 4 with three silent parts
        // ends after three.
        if (!part) return;
        // Struck off whatever follows, so one turn cannot pick a part twice and a refused part is
        // not tried again.
        std::erase(silent, *part);
        const CyberLiberationBuffData* liberation = LiberationFor(*part);
        // A part with no entry in liberationByPart uses up its pick silently; a null from AddBuff
        // means the buff was refused, which is logged.
        if (liberation && !self.Owner()->AddBuff(liberation, liberationTurns)) {
            base::LogWarning("[Buff] 归零：没能解放「{}」（它可能已经不在静默状态了）—— 这一回合的随机解放没有生效。",
                             CyberPartInfo::NameOf(*part));
        }
    }
}

int AbilityLiberationTurnsBonusBuffData::BonusFor(int stacks) const {
    return ForStacks(stacks, turnsPerStack);
}

void AbilityLiberationTurnsBonusBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("turnsPerStack", turnsPerStack);
}

int AbilityLiberationTurnsBonusBuffData::GetLiberationTurnsBonus(const BuffInstance& self) const {
    return BonusFor(self.Stacks());
}

int AbilityStrengthOnLiberateBuffData::StrengthFor(int stacks) const {
    return ForCopies(stacks, strengthPerLiberation);
}

void AbilityStrengthOnLiberateBuffData::VisitFields(engine::FieldVisitor& visit) {
    BuffData::VisitFields(visit);
    visit("strengthBuff", strengthBuff);
    visit("strengthPerLiberation", strengthPerLiberation);
}

void AbilityStrengthOnLiberateBuffData::OnCyberLiberated(BuffInstance& self, CyberPart) const {
    // An unset strengthBuff ends here without a warning. Otherwise only a refusal, a null from
    // AddBuff, goes on to the log.
    if (!strengthBuff || self.Owner()->AddBuff(strengthBuff, StrengthFor(self.Stacks()))) return;
    base::LogWarning("[Buff] 城市妄想：这次解放没能加上力量（力量 buff 被规则拒绝了）—— 这次解放白给。");
}

}  // namespace rules
