/*
 * Applies a rolled reward to the run and returns log lines. GrantGoldAndPity handles what comes
 * without a choice, while GrantClaim sends one claim to the function for its kind. The roll is
 * only read, so nothing here stops the same claim from being granted twice; the caller must claim
 * once.
 */
#include "encounters/rewards/reward_grants.h"

#include "base/numbers.h"
#include "encounters/rewards/reward_panel.h"
#include "rules/cards/card_instance.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/relics/relic_hooks.h"
#include "run/rewards/reward_roller.h"
#include "run/state/run_state.h"

namespace encounters {
namespace {

using run::RunState;

std::string GrantCard(const run::RewardRoll& roll, int index) {
    if (index < 0 || index >= base::Count(roll.cards)) return "领取卡牌时下标越界 —— 忽略。";
    const rules::CardPtr card = RunState::AddCardFromData(roll.cards[index]);
    if (!card) return "加牌失败（牌面资产为空？）—— 这张牌作废。";
    // Set on the deck's own card, and before its name is read for the log.
    if (roll.IsUpgraded(index)) card->SetIsUpgraded(true);
    return base::Format("领取卡牌「{0}」→ 整局牌组 {1} 张。", card->DisplayNameWithUpgrade(),
                        RunState::DeckInstances().size());
}

std::string GrantRelic(const rules::RelicData* relic) {
    if (!relic) return "这次没有遗物可领。";
    if (relic->IsErrorRelic()) return "领取「遗物error」：它是占位遗物（无效果、不计入已拥有），不会进遗物列表。";
    RunState::AddRelic(relic);
    return "领取遗物「" + relic->DisplayName() + "」。";
}

std::string GrantPart(const run::RewardRoll& roll) {
    if (!roll.hasPart) return "这次没有义体可领。";
    int gold = 0;
    // On false the part is not gained, and `gold` holds the sum paid in its place.
    if (RunState::AddAssemblyFromReward(roll.part, gold)) {
        return "领取义体「" + rules::CyberPartInfo::NameOf(roll.part) + "」（已装配，下一场自动挂上）。";
    }
    return base::Format("「完整义体装置」：这次不获得义体，改成 +{0} 金币（现在 {1}）。", gold, RunState::Gold());
}

}  // namespace

std::vector<std::string> GrantGoldAndPity(const run::RewardRoll& roll) {
    std::vector<std::string> lines;
    const int income = run::RewardRoller::BonusableGold(roll);
    // The purse is read after each payment. Starting from 50, an income of 30 with a bonus of 3
    // logs 83, and 20 without bonus then logs 103.
    const int bonus = rules::RelicHooks::AddGoldWithBonus(income);
    lines.push_back(bonus > 0 ? base::Format("金币 +{0}（工资条 +{1} → 共 +{2}，现在 {3}）", income, bonus,
                                             base::SaturatingAdd(income, bonus), RunState::Gold())
                              : base::Format("金币 +{0}（自动获得，现在 {1}）", income, RunState::Gold()));
    if (roll.goldWithoutBonus > 0) {
        RunState::AddGold(roll.goldWithoutBonus);
        lines.push_back(
            base::Format("金币 +{0}（「完整义体装置」把义体换成的钱：不算金币收入，不吃工资条加成 → 现在 {1}）",
                         roll.goldWithoutBonus, RunState::Gold()));
    }
    // Happens along with the gold, so the new chance holds even if the player skips all the rest.
    RunState::SetRareChancePercent(roll.rareChanceAfter);
    return lines;
}

std::string GrantClaim(const run::RewardRoll& roll, const RewardClaim& claim) {
    switch (claim.Kind) {
        case RewardClaimKind::Card: return GrantCard(roll, claim.CardIndex);
        case RewardClaimKind::Relic: return GrantRelic(roll.relic);
        case RewardClaimKind::Part: return GrantPart(roll);
    }
    // Reached only by a kind outside the enumerators above; it grants nothing and logs an empty
    // text.
    return {};
}

}  // namespace encounters
