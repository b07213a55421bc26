/*
 * Answers what a card asks about its caster's cyber parts and words the same questions for its
 * text. Each answer is read from the caster's buffs at the moment of the call and nothing is
 * cached. The test and the wording are two separate switches over the same enum, so a new
 * condition needs a case in both.
 */
#include "rules/cards/card_conditions.h"

#include "base/format.h"
#include "engine/assets/field_visitor.h"
#include "rules/buffs/buff_container.h"
#include "rules/cards/card_play_context.h"
#include "rules/cyber/cyber_part_info.h"

namespace rules {

bool CardConditions::IsMet(engine::Ref<BuffContainer> buffs, CardCondition condition, CyberPart part) {
    switch (condition) {
        case CardCondition::PartLiberated: return CyberPartInfo::HasLiberation(buffs, part);
        case CardCondition::LiberatedThisTurn: return buffs && buffs->LiberatedThisTurn();
        case CardCondition::PartAssembled: return CyberPartInfo::HasAssembly(buffs, part);
        // Reads the same count as AnyLiberated below, so one of the two holds whenever the other
        // does not: a count of 0 meets this one, a count of 2 the other.
        case CardCondition::NoLiberated: return CyberPartInfo::LiberatedCount(buffs) == 0;
        case CardCondition::NotLiberatedThisTurn: return buffs && !buffs->LiberatedThisTurn();
        case CardCondition::AnyLiberated: return CyberPartInfo::LiberatedCount(buffs) > 0;
        // None lands here and counts as met, as would an enumerator without a case of its own.
        default: return true;
    }
}

bool CardConditions::IsMet(const CardPlayContext& ctx, CardCondition condition, CyberPart part) {
    return IsMet(ctx.CasterBuffs(), condition, part);
}

// Gives a bare clause without closing punctuation, and an empty string for None.
std::string CardConditions::Describe(CardCondition condition, CyberPart part) {
    switch (condition) {
        case CardCondition::PartLiberated: return "若" + CyberPartInfo::NameOf(part) + "已解放";
        case CardCondition::LiberatedThisTurn: return "若你本回合解放过义体";
        case CardCondition::PartAssembled: return "若" + CyberPartInfo::NameOf(part) + "已装配";
        case CardCondition::NoLiberated: return "若你没有任何已解放的义体";
        case CardCondition::NotLiberatedThisTurn: return "若你本回合未解放过义体";
        case CardCondition::AnyLiberated: return "若你有已解放的义体";
        default: return {};
    }
}

int CardConditions::LiberatedCount(const CardPlayContext& ctx) {
    return CyberPartInfo::LiberatedCount(ctx.CasterBuffs());
}

std::string CardConditions::WhyTooFewLiberated(const CardPlayContext& ctx, int needed) {
    const int liberated = LiberatedCount(ctx);
    // With 2 needed and 1 liberated the text names both numbers; with 2 or more liberated it is
    // empty, which means no refusal.
    return liberated >= needed ? ""
                               : base::Format("需要至少 {0} 个已解放的义体部位（现在 {1} 个）。", needed, liberated);
}

// This base is not an asset itself, so a card that has a condition must call this from its own
// VisitFields.
void WithCondition::VisitCondition(engine::FieldVisitor& visit) {
    visit("condition", condition);
    visit("conditionPart", conditionPart);
}

}  // namespace rules
