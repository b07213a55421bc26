/*
 * Describes the purposes for the rest of the random code: their count sizes the stream tables of
 * `RunRandom` and bounds its valid numbers, and their scope decides which table a draw uses.
 */
#include "run/random/random_purpose.h"

#include "base/numbers.h"

namespace run {

int RandomPurposes::Count() {
    return base::Count(EnumTableOf(RandomPurpose{}).Members());
}

bool RandomPurposes::IsBattleScoped(RandomPurpose purpose) {
    using enum RandomPurpose;
    // A purpose listed here also drops out of the saved positions, since
    // `RunRandom::CaptureStates` skips it.
    return purpose == CardShuffle || purpose == Combat || purpose == BossInsight;
}

std::string RandomPurposes::Describe(RandomPurpose purpose) {
    using enum RandomPurpose;
    switch (purpose) {
        case MapGeneration: return "地图生成";
        case MonsterEncounter: return "怪物出现";
        case CardReward: return "卡牌奖励";
        case RelicReward: return "遗物奖励";
        case ProstheticReward: return "义体奖励";
        case ShopStock: return "商店存货";
        case EventOutcome: return "事件结果";
        case CardShuffle: return "抽牌堆洗牌";
        case Combat: return "战斗内随机";
        case StartingRelic: return "初始遗物";
        case BossInsight: return "洞察（BOSS 随机挑部位）";
        case BossRelicChoice: return "BOSS 遗物三选一";
        case RelicRandomAssemble: return "遗物·随机装配义体";
    }
    // Reached only by a number outside the enum, so 99 reads "99".
    return std::to_string(static_cast<int>(purpose));
}

}  // namespace run
