/*
 * Plays out the immediate effect of a picked boss relic and then hands control back through
 * `done`. The dispatcher at the end either makes a direct change to `RunState` and calls `done`
 * itself, or passes `done` to an effect that works through panels and calls it later. Deck edits
 * are described as data and share one picker, while training is a chain of reward panels in which
 * closing one starts the next deal. Changes go into the shared run state as they are made, not
 * when the chain ends.
 */
#include "world/exit/boss_relic_effects.h"

#include "base/log.h"
#include "base/numbers.h"
#include "encounters/pickers/card_picker_panel.h"
#include "encounters/rewards/reward_panel.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_reward_pool.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/relics/boss_relic_data.h"
#include "run/rewards/reward_roller.h"
#include "run/state/run_state.h"
#include "world/exit/boss_relic_flow.h"

namespace world {
namespace {

using encounters::CardPickerPanel;
using rules::BossRelicData;
using rules::BossRelicId;
using rules::CardPtr;
using rules::CardRarity;
using run::RunState;
using Done = std::function<void()>;

constexpr std::string_view Tag = BossRelicFlow::LogTag;

// Adds just the parts the run lacks, so parts gained earlier are not added twice. Parts without a
// buff are counted before that skip, so owned ones are included: an owned part with no buff raises
// `withoutBuff` but not `added`.
void AssembleAllParts() {
    int added = 0;
    int withoutBuff = 0;
    for (const rules::CyberPart part : rules::CyberPartInfo::All) {
        if (!RunState::AssemblyBuffOf(part)) ++withoutBuff;
        if (RunState::HasAssembly(part)) continue;
        RunState::AddAssembly(part);
        ++added;
    }
    base::LogInfo("{}立刻装配全部 {} 个义体部位（本次新增 {} 个）→ {}", Tag, rules::CyberPartInfo::All.size(), added,
                  RunState::Describe());
    if (withoutBuff == 0) return;
    base::LogWarning(
        "{}有 {} 个部位在 BattleSetup 的「装配资产」里没有对应条目"
        "—— 下一场战斗它们挂不到玩家身上（跑一次 Tools/战斗/生成 buff 资产 会自动接好）。",
        Tag, withoutBuff);
}

void OpenWallet() {
    RunState::AddGold(BossRelicData::WalletGold);
    base::LogInfo("{}立刻获得 {} 金币（现在 {}）。", Tag, BossRelicData::WalletGold, RunState::Gold());
}

/// What a relic lets the player do to so many cards of the deck.
struct DeckEdit {
    BossRelicId relic;
    // Serves both as the picker's limit and as the number in its title.
    int count;
    // Goes into the title as it is, and to the picker again with 「已」 before it: 「移除」 gives 「已移除」.
    std::string_view verb;
    std::string_view hint;
    // May be empty, as for `Resignation`, which sets no condition on the card.
    CardPickerPanel::CardTest eligible;
    CardPickerPanel::PickCallback apply;
};

void RemoveCard(const CardPtr& card) {
    if (RunState::RemoveCard(card)) {
        base::LogInfo("{}移除「{}」（牌组剩 {} 张）。", Tag, card->DisplayName(), RunState::DeckInstances().size());
    } else {
        base::LogWarning("{}「{}」已经不在牌组里了 —— 这次移除没生效。", Tag, card->DisplayName());
    }
}

void UpgradeCard(const CardPtr& card) {
    // The picker's test already rules out upgraded cards; checking again here keeps a repeated
    // call from being logged as a new upgrade.
    if (card->IsUpgraded()) return base::LogWarning("{}「{}」已经升级过了 —— 这次没变化。", Tag, card->DisplayName());
    card->SetIsUpgraded(true);
    base::LogInfo("{}升级「{}」（整局牌组是同一批实例，永久有效）。", Tag, card->DisplayNameWithUpgrade());
}

DeckEdit Resignation() {
    return {BossRelicId::辞职信,
            BossRelicData::ResignRemoveCount,
            "移除",
            "点一张立刻从牌组里移除；选满自动结束（也可以提前点「完成」）",
            {},
            RemoveCard};
}

DeckEdit GymPass() {
    return {BossRelicId::健身房月卡,
            BossRelicData::GymUpgradeCount,
            "升级",
            "点一张立刻升级（已经升级过的牌不可选）；选满自动结束",
            [](const CardPtr& card) { return !card->IsUpgraded(); },
            UpgradeCard};
}

// An empty deck ends the effect at once through `done`, since a picker would have nothing to show.
// Otherwise `done` moves into the picker, so nothing here may use it after that.
void EditDeck(const DeckEdit& edit, Done done) {
    const std::string name = BossRelicData::DefaultNameOf(edit.relic);
    const run::DeckList& deck = RunState::DeckInstances();
    if (deck.empty()) {
        base::LogWarning("{}「{}」：整局牌组是空的 → 没有牌可以选，这次效果不生效。", Tag, name);
        return done();
    }
    base::LogInfo("{}「{}」：牌组 {} 张，要选 {} 张。", Tag, name, deck.size(), edit.count);
    CardPickerPanel::Open(base::Format("{}：选择 {} 张要{}的牌", name, edit.count, edit.verb), std::string(edit.hint),
                          deck, edit.count, edit.eligible, base::Format("已{}", edit.verb), edit.apply, std::move(done),
                          BossRelicFlow::PanelBackground(), BossRelicFlow::PanelButton());
}

// Cuts the deal numbers into a common stretch, then an uncommon one, and leaves the rest to rare.
// If the two counts were 3 and 2, deals 0 to 2 would be common, 3 and 4 uncommon, and 5 onwards
// rare.
CardRarity TrainingRarity(int deal) {
    if (deal < BossRelicData::TrainingCommonTimes) return CardRarity::Common;
    if (deal < BossRelicData::TrainingCommonTimes + BossRelicData::TrainingUncommonTimes) return CardRarity::Uncommon;
    return CardRarity::Rare;
}

void ClaimTrainingCard(const run::RewardRoll& roll, encounters::RewardClaim claim) {
    if (claim.Kind != encounters::RewardClaimKind::Card) return;
    // Valid indices run from 0 to one less than the number of cards; with three cards, 3 is
    // refused. The same index picks both the card and its upgrade flag, so it is checked before
    // either use.
    if (claim.CardIndex < 0 || claim.CardIndex >= base::Count(roll.cards)) {
        return base::LogWarning("{}领取培训牌时下标越界 —— 忽略。", Tag);
    }
    const CardPtr card = RunState::AddCardFromData(roll.cards[claim.CardIndex]);
    if (!card) return base::LogWarning("{}加牌失败（牌面资产为空？）—— 这张培训牌作废。", Tag);
    card->SetIsUpgraded(roll.IsUpgraded(claim.CardIndex));
    base::LogInfo("{}领取培训牌「{}」→ 整局牌组 {} 张。", Tag, card->DisplayNameWithUpgrade(),
                  RunState::DeckInstances().size());
}

/// Deals count from 0, and each one's panel opens the next as it closes.
void DealTraining(int deal, Done done) {
    constexpr int Deals = BossRelicData::TrainingTotalTimes;
    // A panel that closes during teardown would otherwise start the next deal and open a panel in
    // a scene that is going away. The chain stops here without calling `done`.
    if (engine::Scenes::IsTearingDown()) return;
    const std::string name = BossRelicData::DefaultNameOf(BossRelicId::技能培训指南);
    if (deal >= Deals) {
        base::LogInfo("{}「{}」：{} 次发牌走完。", Tag, name, Deals);
        return done();
    }
    const auto* pool = engine::Assets::Load<rules::CardRewardPool>(BossRelicFlow::CardPoolResourcePath);
    if (!pool) {
        base::LogWarning("{}找不到卡牌奖励池「{}」—— 「{}」的 {} 次发牌全部跳过。", Tag,
                         BossRelicFlow::CardPoolResourcePath, name, Deals);
        return done();
    }

    const CardRarity rarity = TrainingRarity(deal);
    const std::string rarityName = run::RewardRoller::RarityNameOf(rarity);
    const run::RewardRoll roll = run::RewardRoller::RollCardGroup(pool, rarity, run::RewardRoller::CardChoiceCount,
                                                                  run::RngRewardRandom::Instance(), false);
    // Holds a copy of `done`, which travels down the chain to the last deal. A skipped deal also
    // moves the count on, so the chain ends even if no rarity has cards.
    const auto dealNext = [deal, done] { DealTraining(deal + 1, done); };
    if (!roll.HasCards()) {
        base::LogWarning("{}「{}」档在卡牌奖励池里没有牌可发 → 这一次跳过（不跨稀有度兜底）。", Tag, rarityName);
        return dealNext();
    }
    base::LogInfo("{}第 {}/{} 次发牌（{}）：{}", Tag, deal + 1, Deals, rarityName, roll.Describe());
    // The claim callback keeps its own copy of the roll, since it may run after this function has
    // returned.
    encounters::RewardPanel::Open(
        roll, [roll](encounters::RewardClaim claim) { ClaimTrainingCard(roll, claim); }, dealNext,
        BossRelicFlow::PanelBackground(), BossRelicFlow::PanelButton(),
        base::Format("{}：{}（{}/{}）", name, rarityName, deal + 1, Deals), false);
}

}  // namespace

void ApplyBossRelicEffect(const rules::RelicData& relic, Done done) {
    const auto* boss = dynamic_cast<const BossRelicData*>(&relic);
    // A wrong asset type costs only the effect: `done` still runs, so the way to the next floor is
    // not held up.
    if (!boss) {
        base::LogWarning("{}选中的「{}」不是 BOSS 遗物资产（类型配错了？）→ 只记进遗物列表，不结算效果。", Tag,
                         relic.DisplayName());
        return done();
    }
    // Effects with panels return and take `done` with them; the others break and reach the call
    // below the switch. A case that moved `done` and then broke would end in calling a moved-from
    // function.
    switch (boss->bossId) {
        case BossRelicId::辞职信: return EditDeck(Resignation(), std::move(done));
        case BossRelicId::健身房月卡: return EditDeck(GymPass(), std::move(done));
        case BossRelicId::技能培训指南: return DealTraining(0, std::move(done));
        case BossRelicId::完整义体装置: AssembleAllParts(); break;
        case BossRelicId::领导的钱包: OpenWallet(); break;
        case BossRelicId::欠款条:
        case BossRelicId::褪黑素:
        case BossRelicId::强化加速器:
        case BossRelicId::冷却剂:
            base::LogInfo("{}「{}」的效果在战斗内生效（每场战斗第 1 个玩家回合开始时）。", Tag, relic.DisplayName());
            break;
    }
    done();
}

}  // namespace world
