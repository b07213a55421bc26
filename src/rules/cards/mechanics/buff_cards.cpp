/*
 * Plays the cards whose main effect is a buff: one kind puts it on the play's targets, the other
 * grants the caster an ability and may liberate cyber parts first. `WhyNotPlayable` gives the
 * reason against a play, or an empty string when there is none. `Play` does not ask it again, so
 * the caller has to check first.
 */
#include "rules/cards/mechanics/buff_cards.h"

#include "base/log.h"
#include "engine/assets/field_visitor.h"
#include "rules/buffs/ability_buff_data.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/cyber/cyber_part_info.h"

namespace rules {

void ApplyBuffCardData::VisitFields(engine::FieldVisitor& visit) {
    CardData::VisitFields(visit);
    visit("buff", buff);
    visit("stacks", stacks);
    visit("duration", duration);
}

std::string ApplyBuffCardData::WhyNotPlayable(const CardPlayContext& ctx) const {
    // A missing buff is no reason to refuse the card; `Play` logs it and does nothing.
    if (!buff) return {};
    for (const auto& target : ctx.Targets()) {
        const auto buffs = CardPlayContext::ResolveBuffs(RecipientFor(ctx, target));
        std::string reason;
        // A `duration` of 0 stands for permanent and is translated before the buff is asked. The
        // first recipient to refuse makes the whole card unplayable, while one without buffs is
        // passed over.
        if (buffs && !buff->CanApply(*buffs, Stacks(), duration == 0 ? PermanentDuration : duration, reason)) {
            return reason;
        }
    }
    return {};
}

void ApplyBuffCardData::Play(const CardPlayContext& ctx) const {
    if (!buff) {
        base::LogError("[ApplyBuffCardData] 卡牌「{0}」没有配置 Buff 资产，打出后不会发生任何事。", DisplayName());
        return;
    }
    // Runs once per target even when the recipient is the caster, so an empty target list applies
    // nothing.
    for (const auto& target : ctx.Targets()) ctx.ApplyBuffTo(RecipientFor(ctx, target), Buff(), Stacks(), Duration());
}

CardPlayContext::Unit ApplyBuffCardData::RecipientFor(const CardPlayContext& ctx, CardPlayContext::Unit target) const {
    // HandCard and DiscardCard are not listed and use the target as given, which for those modes
    // is the caster already.
    const bool onCaster =
        targeting == TargetMode::None || targeting == TargetMode::Self || targeting == TargetMode::Part;
    return onCaster ? ctx.Caster() : target;
}

void AbilityCardData::VisitFields(engine::FieldVisitor& visit) {
    CardData::VisitFields(visit);
    visit("abilityBuff", abilityBuff);
    visit("stacks", stacks);
    visit("upgradedStacks", upgradedStacks);
    visit("liberateAllOnPlay", liberateAllOnPlay);
    visit("liberationByPart", liberationByPart);
    visit("liberationTurns", liberationTurns);
}

CardPhraseValues AbilityCardData::PrintedPhrases(bool upgraded) const {
    // The cast gives null for an unset buff and for one that is not an ability, and both then
    // print no numbers.
    const auto* ability = dynamic_cast<const AbilityBuffData*>(abilityBuff);
    return ability ? ability->StackPhraseValues(StacksFor(upgraded)) : CardPhraseValues::None();
}

std::string AbilityCardData::WhyNotPlayable(const CardPlayContext& ctx) const {
    if (!abilityBuff) return "这张能力牌还没配能力 buff 资产（先跑一次生成卡牌资产）。";
    const auto buffs = ctx.CasterBuffs();
    // Only a buff that does not stack is refused while active; a stackable ability can be played
    // again.
    if (buffs && !abilityBuff->Stackable() && buffs->HasBuff(abilityBuff))
        return "这张能力牌已经生效了（同名能力不叠加）。";
    return {};
}

void AbilityCardData::Play(const CardPlayContext& ctx) const {
    if (LiberateAllOnPlay()) {
        // Liberation comes before the grant, so the parts have been tried by the time the ability
        // arrives. No result is read, so one part that fails does not stop the others.
        for (CyberPart part : CyberPartInfo::All) {
            CardPartLiberation::TryLiberate(ctx, liberationByPart, LiberationTurns(), part);
        }
    }
    ctx.GrantCaster(AbilityBuff(), StacksFor(ctx.IsUpgraded()));
}

}  // namespace rules
