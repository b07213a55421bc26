/*
 * Carries out what a card does when played: damage, shield, healing, drawing, energy, buffs and
 * moving cards between piles. Each action first looks up the health, buffs or deck of the unit
 * concerned and does nothing, or answers zero, false or null, when that is not there. Damage runs
 * through one shared helper, which sets the order of log credit and relic reactions.
 */
#include "rules/cards/card_play_context.h"

#include "base/format.h"
#include "battle/deck/deck_manager.h"
#include "battle/log/battle_log_scope.h"
#include "battle/units/battle_text.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_container.h"
#include "rules/buffs/buff_holder.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/relics/relic_hooks.h"

namespace rules {

using battle::BattleLogScope;
using battle::BattleText;

namespace {

/// Runs the hits, which answer how many landed, in the caster's name. The relics hear of them only afterwards, so that
/// the log does not credit what a relic does to the card.
template <class Hits>
void Strike(const CardPlayContext& ctx, CardPlayContext::Unit target, Hits hits) {
    auto attacker = BattleLogScope::BeginAttacker(ctx.CasterCombatant());
    const int landed = hits();
    // Ended by hand, because left alone the scope would last until the function returns and so
    // cover the relic call too.
    attacker.Dispose();
    // Called even when no hit landed; the count passed on is then 0.
    RelicHooks::FirePlayerDamageDealt(ctx.CasterCombatant(), BattleText::ToCombatant(target), landed);
}

}  // namespace

std::string CardPlayContext::ToString() const {
    return base::Format("CardPlayContext({0}, {1}, 值 {2}, 目标 {3} 个)", CardId(), Kind(), Value(), TargetCount());
}

engine::Ref<battle::Combatant> CardPlayContext::CasterCombatant() const {
    return BattleText::ToCombatant(Caster());
}

engine::Ref<battle::DeckManager> CardPlayContext::Deck() const {
    return DeckOfUnit(CasterCombatant());
}

engine::Ref<battle::Health> CardPlayContext::ResolveHealth(Unit unit) {
    const auto combatant = BattleText::ToCombatant(unit);
    return combatant ? combatant->Health() : nullptr;
}

engine::Ref<BuffContainer> CardPlayContext::ResolveBuffs(Unit unit) {
    const auto combatant = BattleText::ToCombatant(unit);
    return combatant ? combatant->Buffs() : nullptr;
}

// The amount is for each hit, and the context's hit count says how many are tried. The health
// reports through `landed` how many went through, and that number is what the relics hear.
void CardPlayContext::DealDamageTo(Unit target, int amount) const {
    const auto health = ResolveHealth(target);
    if (!health) return;
    Strike(*this, target, [&] {
        int landed = 0;
        health->TakeDamageRepeated(static_cast<float>(amount), HitCount(), landed);
        return landed;
    });
}

void CardPlayContext::DealDamageOnce(Unit target, int amount) const {
    const auto health = ResolveHealth(target);
    // A dead target is turned away before the helper starts, so the relics are not called for it
    // either.
    if (!health || health->IsDead()) return;
    Strike(*this, target, [&] {
        health->TakeDamage(static_cast<float>(amount));
        // An amount of 0 still counts as one landed hit; only a negative one counts as none.
        return amount < 0 ? 0 : 1;
    });
}

void CardPlayContext::AddShieldTo(Unit target, int amount) const {
    const auto health = ResolveHealth(target);
    if (health && amount > 0) health->AddShield(static_cast<float>(amount));
}

void CardPlayContext::HealTarget(Unit target, int amount) const {
    const auto health = ResolveHealth(target);
    if (!health || amount <= 0) return;
    // Held in a local so that the scope is still open while the health is restored on the next
    // line.
    const auto healing = BattleLogScope::BeginHeal(BattleText::ToCombatant(target));
    health->Heal(static_cast<float>(amount));
}

// Answers what the deck reports, which need not be the count asked for, and 0 without a deck or
// for a count of 0 or less.
int CardPlayContext::DrawCards(int count) const {
    const auto deck = Deck();
    return deck && count > 0 ? deck->DrawCards(count) : 0;
}

void CardPlayContext::GainEnergy(int amount) const {
    // The amount goes to the deck as it is, zero and negative ones included.
    if (const auto deck = Deck()) deck->GainEnergy(amount);
}

std::shared_ptr<BuffInstance> CardPlayContext::ApplyBuffTo(Unit target, const BuffData* data, int stacks,
                                                           int duration) const {
    const auto buffs = ResolveBuffs(target);
    // Null therefore means that the data or the container was lacking, or that the container
    // itself answered null.
    return data && buffs ? buffs->AddBuff(data, stacks, duration) : nullptr;
}

bool CardPlayContext::GrantCaster(const BuffData* data, int stacks) const {
    // Success is judged by whether an instance came back, so a refused buff reads as false.
    return ApplyBuffTo(Caster(), data, stacks, PermanentDuration) != nullptr;
}

bool CardPlayContext::CanGrantCaster(const BuffData* data, int stacks) const {
    std::string reason;
    return CanGrantCaster(data, stacks, reason);
}

// Asks with the same permanent duration that GrantCaster uses, so both speak of the same request.
// With null data the answer is false and `reason` is left as it was.
bool CardPlayContext::CanGrantCaster(const BuffData* data, int stacks, std::string& reason) const {
    const auto buffs = CasterBuffs();
    if (!buffs) return CyberPartInfo::IsPlayerOwner(buffs, reason);  // Refuses, and words the reason.
    return data && data->CanApply(*buffs, stacks, PermanentDuration, reason);
}

bool CardPlayContext::ExhaustHandCard(CardPtr card) const {
    const auto deck = Deck();
    return deck && deck->ExhaustHandCard(std::move(card));
}

bool CardPlayContext::RetrieveFromDiscard(CardPtr card) const {
    const auto deck = Deck();
    return deck && deck->RetrieveFromDiscard(std::move(card));
}

CardPtr CardPlayContext::RetrieveRandomFromDiscard() const {
    const auto deck = Deck();
    // Null without a deck, so a caller must check the card before using it.
    return deck ? deck->RetrieveRandomFromDiscard() : nullptr;
}

}  // namespace rules
