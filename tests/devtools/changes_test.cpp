/*
 * Checks the exact wording of the texts that describe changes to units, piles and energy, using
 * states made by hand and no running game.
 */
#include <gmock/gmock.h>

#include "devtools/card_test/changes.h"

namespace devtools {
namespace {

TEST(CardTestChanges, UnitsAreMatchedByIdentity) {
    const UnitStates before{
        {1, "玩家「甲」", 80, 80, 0, "无"}, {2, "敌人「乙」#1", 9, 9, 0, "无"}, {3, "敌人「丙」#2", 5, 5, 0, "无"}};
    // The unit with id 4 has the same label and values as the vanished one with id 2. Only the id
    // tells them apart, so one is reported as new and the other as gone.
    const UnitStates after{
        {1, "玩家「甲」", 74, 85, 5, "力量", "本回合解放过义体"}, before[2], {4, "敌人「乙」#1", 9, 9, 0, "无"}};
    EXPECT_EQ(BuildUnitDiff(before, after),
              "    · 玩家「甲」：HP 80→74（-6）；盾 0→5（+5）；血量上限 80→85；buff 无 → 力量；"
              "义体/状态数值 （默认） → 本回合解放过义体\n"
              "    · 敌人「乙」#1：HP 9/9 盾 0 buff 无：出现在战斗中\n"
              "    · 敌人「乙」#1：从战斗中消失\n");
}

TEST(CardTestChanges, CopiesOfACardAreCountedOneByOne) {
    // Names are compared, so B turning into B+ counts as one leaving and one joining.
    EXPECT_EQ(BuildIdentityDiff({.HandNames = {"A", "A", "B"}}, {.HandNames = {"A", "B+"}, .DiscardNames = {"A"}}),
              "    · 手牌身份变化：离开 「A」「B」；加入 「B+」\n    · 弃牌堆身份变化：加入 「A」\n");
}

TEST(CardTestChanges, TheLastFallsOfEnergyAreTheCosts) {
    EnergyTrail trail;
    for (const int energy : {2, 4, 4, 3}) trail.Add(energy);
    // With 1 as the second argument the last fall, 4 to 3, is the cost, and the earlier one, 3 to
    // 2, an effect.
    EXPECT_EQ(trail.BuildEnergyDetail(3, 1, {.Energy = 3, .MaxEnergy = 3}),
              "能量明细：3 →(-1 效果（扣能量）)→ 2 →(+2 增加（回能 / 回合开始重置）)→ 4 →(+0 同值重设)→ 4 →(-1 费用)→ 3"
              "（净 +0，现在 3/3）");

    // These 21 values join the first 4. The 25th, 125, exceeds the limit of 24 and is cut, while
    // the net still counts it: 125 - 3 = 122.
    for (int energy = 105; energy <= 125; ++energy) trail.Add(energy);
    EXPECT_THAT(trail.BuildEnergyDetail(3, 0, {.Energy = 125, .MaxEnergy = 3}),
                testing::EndsWith("→ 124 …（能量变动超过 24 次，中间已截断）（净 +122，现在 125/3）"));
}

}  // namespace
}  // namespace devtools
