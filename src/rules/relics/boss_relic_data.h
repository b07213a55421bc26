#pragma once

#include "rules/relics/relic_data.h"

namespace rules {

class BuffData;

/// New ids are appended; existing values keep their meaning.
BASE_ENUM(BossRelicId, 完整义体装置, 欠款条, 褪黑素, 辞职信, 技能培训指南, 强化加速器, 冷却剂, 领导的钱包, 健身房月卡);

/// A relic offered at a floor's exit. Its id decides what it does, not the asset.
class BossRelicData final : public RelicData {
public:
    static constexpr int Count = 9;
    /// How many are offered at once.
    static constexpr int ChoiceCount = 3;
    /// Paid in place of a cyber part while 完整义体装置 is owned.
    static constexpr int PartInsteadGold = 150;
    static constexpr int WalletGold = 1200;
    static constexpr int ResignRemoveCount = 3;
    static constexpr int GymUpgradeCount = 4;
    static constexpr int TrainingCommonTimes = 2;
    static constexpr int TrainingUncommonTimes = 2;
    static constexpr int TrainingRareTimes = 1;
    static constexpr int TrainingTotalTimes = TrainingCommonTimes + TrainingUncommonTimes + TrainingRareTimes;

    BossRelicId bossId = BossRelicId::领导的钱包;
    /// Put on the player in every battle; only 强化加速器 and 冷却剂 need one.
    const BuffData* battleBuff = nullptr;

    static std::string DefaultNameOf(BossRelicId relic);
    static std::string DefaultDescriptionOf(BossRelicId relic);

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnBattleStart(Unit player, const std::vector<Unit>& enemies, Deck deck) const override;
    void OnFirstPlayerTurnStart(Unit player) const override;

private:
    bool ActsInBattle() const;
};

/// A log message under a boss relic's built-in name.
template <class... Args>
std::string BossRelicLogLine(BossRelicId relic, base::FormatText<Args...> text, const Args&... args) {
    return RelicLogLine(BossRelicData::DefaultNameOf(relic), base::Format<Args...>(text, args...));
}

}  // namespace rules
