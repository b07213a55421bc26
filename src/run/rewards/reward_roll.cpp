/*
 * Puts a rolled reward into one line of text for the log. `Describe` adds the parts that apply,
 * using `DescribeCards` for the cards and `IsUpgraded` to read the flags that run parallel to
 * them.
 */
#include "run/rewards/reward_roll.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/enemies/monster_pool.h"
#include "rules/cards/card_data.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/relics/relic_data.h"

namespace run {
namespace {

std::string DescribeCards(const RewardRoll& roll) {
    if (!roll.HasCards()) return "【没有牌可发】";
    std::vector<std::string> names;
    for (const rules::CardData* card : roll.cards) {
        // The number of names so far is the index of the current card, so this must be read before
        // the push. A null card also gets a name, which keeps the two in step.
        const bool upgraded = roll.IsUpgraded(base::Count(names));
        names.push_back((card ? card->DisplayName() : "【空】") + (upgraded ? "(已升级)" : ""));
    }
    return base::Join(names, " / ");
}

}  // namespace

bool RewardRoll::IsUpgraded(int index) const {
    return index >= 0 && index < base::Count(upgraded) && upgraded[static_cast<size_t>(index)];
}

std::string RewardRoll::Describe() const {
    std::vector<std::string> items{base::Format("等级={0}", tier), base::Format("金币={0}", gold)};
    if (goldWithoutBonus > 0) {
        items.push_back(base::Format("（其中 {0} 金是义体补偿，不算金币收入 → 不吃「工资条」加成）", goldWithoutBonus));
    }
    items.push_back("候选=" + DescribeCards(*this));
    if (relic) items.push_back("遗物=" + relic->DisplayName());
    if (hasPart) items.push_back("义体=" + rules::CyberPartInfo::NameOf(part));
    if (partCompensatedByGold) {
        // Both kinds of compensation set the same flag; a nonzero `goldWithoutBonus` tells the
        // relic's conversion from the payment for owning every part.
        items.emplace_back(goldWithoutBonus > 0 ? "（义体被「完整义体装置」换成金币）" : "（义体已全拥有 → 金币补偿）");
    }
    items.push_back(base::Format("稀有率 {0}%→{1}%", rareChanceBefore, rareChanceAfter) +
                    (rareChanceBefore > 0 && rareChanceAfter == 0 ? "（出了稀有牌，归零）" : ""));
    if (!note.empty()) items.push_back(note);
    return base::Join(items, "　");
}

}  // namespace run
