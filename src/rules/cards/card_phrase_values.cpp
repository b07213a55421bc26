/*
 * Hashes and prints the secondary numbers of a card's text.
 */
#include "rules/cards/card_phrase_values.h"

#include "base/format.h"

namespace rules {

uint32_t CardPhraseValues::Hash() const {
    uint32_t hash = 0;
    // Lists the same eight fields that the equality compares. Their order matters to the result,
    // so a new field belongs here and in ToString.
    for (int number : {Block, BlockPerUnit, DamageWhenMet, DamagePerUnit, Draw, Energy, DelayedBlock, ExtraHitDamage}) {
        hash = CombineHash(hash, number);
    }
    return hash;
}

std::string CardPhraseValues::ToString() const {
    if (IsEmpty()) return "(无次要数值)";
    return base::Format("格挡 {0} / 每单位格挡 {1} / 条件伤害 {2} / 每单位伤害 {3}", Block, BlockPerUnit, DamageWhenMet,
                        DamagePerUnit) +
           base::Format(" / 抽牌 {0} / 能量 {1} / 延迟格挡 {2} / 额外段伤害 {3}", Draw, Energy, DelayedBlock,
                        ExtraHitDamage);
}

}  // namespace rules
