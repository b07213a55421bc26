/*
 * Supplies the boss relics' built-in names and descriptions, and passes the battle hooks on to
 * BossRelicBattleSetup for relics that act in battle. Several owned relics may each ask, because
 * the set-up recognises a deck it has already served.
 */
#include "rules/relics/boss_relic_data.h"

#include "engine/assets/field_visitor.h"
#include "rules/buffs/buff_data.h"
#include "rules/relics/boss_relic_battle_setup.h"

namespace rules {

std::string BossRelicData::DefaultNameOf(BossRelicId relic) {
    return base::EnumName(relic);
}

std::string BossRelicData::DefaultDescriptionOf(BossRelicId relic) {
    using enum BossRelicId;
    switch (relic) {
        case 完整义体装置:
            // The amounts come from the class constants and follow them, but the 6 parts are
            // written into the text.
            return base::Format("立刻装配全部 6 个义体部位。之后每次获得义体时，改为获得 {0} 金币。", PartInsteadGold);
        case 欠款条: return "能量上限 +1。但你不能在充电桩处休息（「休息」会被禁用）。";
        case 褪黑素: return "能量上限 +1。但每回合最多只能进行一次洗牌（同一回合里第 2 次及以后的洗牌会被跳过）。";
        case 辞职信: return base::Format("从你的卡组中移除 {0} 张卡牌（由你逐张选择）。", ResignRemoveCount);
        case 技能培训指南:
            return base::Format("选择获得：{0} 张普通牌、{1} 张罕见牌、{2} 张稀有牌（每次只发对应稀有度）。",
                                TrainingCommonTimes, TrainingUncommonTimes, TrainingRareTimes);
        case 强化加速器: return "每回合多抽一张牌。";
        case 冷却剂: return "义体过热的回合数 −1（最少 1 回合，不会变成「永久过热」）。";
        case 领导的钱包: return base::Format("获得 {0} 金币。", WalletGold);
        case 健身房月卡: return base::Format("选择 {0} 张牌升级。", GymUpgradeCount);
    }
    // Reached only by a value that is none of the listed relics.
    return "";
}

void BossRelicData::VisitFields(engine::FieldVisitor& visit) {
    RelicData::VisitFields(visit);
    visit("bossId", bossId);
    visit("battleBuff", battleBuff);
}

void BossRelicData::OnBattleStart(Unit player, const std::vector<Unit>&, Deck deck) const {
    if (ActsInBattle()) BossRelicBattleSetup::ApplyForBattle(player, deck);
}

void BossRelicData::OnFirstPlayerTurnStart(Unit player) const {
    if (ActsInBattle()) BossRelicBattleSetup::ApplyFirstTurnTopUp(player);
}

bool BossRelicData::ActsInBattle() const {
    using enum BossRelicId;
    // Any one of these triggers the set-up for all owned boss relics. A relic missing here never
    // asks for it, so its `battleBuff` would depend on another relic's request.
    return bossId == 欠款条 || bossId == 褪黑素 || bossId == 强化加速器 || bossId == 冷却剂;
}

}  // namespace rules
