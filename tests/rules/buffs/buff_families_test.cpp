/*
 * Plays short battles with the shipped buffs and reads the outcome from health, shield, energy,
 * stacks, part states and the log. Buffs are put on a side through TestBattle, by asset name or as
 * an asset made on the spot with a missing or extreme setting, and then cards are played or turns
 * ended to set them off. The first group covers common buffs, the second the player's abilities
 * around liberated and overheated parts, the third enemy buffs. Many sums rest on a few defaults:
 * the card 敲键盘 costs 1 and deals 6, the player starts with 80 health, 3 energy and 5 cards, and an
 * enemy has 100 health.
 */
#include "rules/buffs/ability_buffs.h"
#include "rules/buffs/buff_support.h"
#include "rules/buffs/common_buffs.h"
#include "rules/buffs/enemy_buffs.h"
#include "rules/cards/card_phrase_values.h"

namespace rules {
namespace {

using namespace test;
using enum CyberPart;
using testing::ElementsAre;

TEST(CommonBuffs, ModifiersChangeARealAttack) {
    struct Case {
        const char* onPlayer;
        const char* onEnemy;
        int damage;
    };
    // Each row pairs a buff on the attacker with one on the target. Strength counts only for the
    // attacker: 3 stacks turn 6 into 9, while on the enemy it adds nothing to the weakened hit of
    // 4. 易伤 likewise works only on the side that is hit.
    for (const Case& hit : {Case{"力量", "敏捷", 9}, {"虚弱", "力量", 4}, {"虚弱", "易伤", 6}, {"易伤", "起飞", 3}}) {
        TestBattle battle({Enemy()});
        battle.BuffPlayer(hit.onPlayer, 3);
        battle.BuffEnemy(0, hit.onEnemy, 3);
        battle.Play("敲键盘");
        EXPECT_EQ(battle.EnemyHealth(), 100 - hit.damage) << hit.onPlayer << " " << hit.onEnemy;
    }
}

TEST(CommonBuffs, PoisonPassesTheFormulaByAndWearsOffLikeRegeneration) {
    TestBattle battle({Enemy().Health(10).Poison(3).With("易伤")}, {.health = 76});
    battle.BuffPlayer("再生", 3);
    std::vector<std::pair<int, int>> healths;
    for (int turn = 0; turn < 4; ++turn) {
        battle.EndTurn();
        healths.emplace_back(battle.EnemyHealth(), battle.PlayerHealth());
    }
    // Both tick for their stacks and then lose one: 3, 2, 1, nothing. The enemy's 易伤 does not
    // raise the poison, or the first tick would take more than 3. The player's 79+2 stops at the
    // maximum of 80.
    EXPECT_EQ(healths, (std::vector<std::pair<int, int>>{{7, 79}, {5, 80}, {4, 80}, {4, 80}}));
    EXPECT_EQ(battle.EnemyStacks("中毒") + battle.PlayerStacks("再生"), 0);
}

TEST(CommonBuffs, AStunCostsOneActionForEachStack) {
    TestBattle battle({Enemy().With("眩晕", 2).Attacks(5)});
    // Two stacks swallow the two attacks of these turns; the third one lands for 5.
    battle.EndTurn(2);
    EXPECT_EQ(battle.PlayerHealth(), 80);
    battle.EndTurn();
    EXPECT_EQ(battle.PlayerHealth(), 75);
}

TEST(CommonBuffs, APeriodicBuffGrantsEveryTurnOrWarns) {
    TestBattle battle({Enemy().With("内卷")});
    auto* refused = MakeAsset<PeriodicSelfBuffData>();
    // An assembly buff can go only on the player, so the enemy refuses this grant each turn and
    // the warning appears twice in two turns.
    refused->buff = LoadBuff("义体/装配_手部");
    battle.BuffEnemy(0, refused);
    battle.EndTurn(2);
    EXPECT_EQ(battle.EnemyStacks("力量"), 2);
    EXPECT_EQ(battle.log.Count("[PeriodicSelfBuff] 「测试」想给自己加"), 2);
}

TEST(CommonBuffs, DelayedBlockWaitsUntilItCanGiveSome) {
    TestBattle battle({Enemy()});
    auto* crushed = MakeAsset<FragileBuffData>();
    // A multiplier of 0 wipes out any block, even with the bonus of 敏捷. The delayed buff must then
    // stay instead of being spent on nothing; once the multiplier is gone it pays 6+1 = 7 and
    // disappears.
    crushed->multiplier = 0;
    battle.BuffPlayer(crushed);
    battle.BuffPlayer("敏捷");
    battle.BuffPlayer("延迟格挡", 6);
    battle.EndTurn();
    EXPECT_EQ(battle.PlayerShield(), 0);

    battle.Player()->Buffs()->RemoveBuff(crushed);
    battle.EndTurn();
    EXPECT_EQ(battle.PlayerShield(), 7);
    EXPECT_EQ(battle.PlayerStacks("延迟格挡"), 0);
}

TEST(CommonBuffs, DelayedOverheatReplacesLiberationsWithoutTheirExpiry) {
    TestBattle battle({Enemy()}, WithParts({皮肤, 手部, 腿部}));
    Liberate(battle, 皮肤, 5);
    Liberate(battle, 手部, 5);
    // These turns would lengthen the overheat that follows a normal expiry. The hand still shows 3
    // and not 7, so the replacement does not go through the expiry. The leg was never liberated
    // and stays silent.
    battle.Player()->Buffs()->StorePendingOverheat(手部, 4);
    battle.BuffPlayer("延迟过热", 3);
    battle.EndTurn();
    EXPECT_THAT((Names{StateOf(battle, 皮肤), StateOf(battle, 手部), StateOf(battle, 腿部)}),
                ElementsAre("过热 3", "过热 3", "静默"));
    EXPECT_EQ(battle.PlayerStacks("延迟过热"), 0);

    Liberate(battle, 腿部, 5);
    // Without its overheat asset the buff changes nothing: the liberation just loses its usual
    // turn, from 5 to 4.
    battle.BuffPlayer(MakeAsset<DelayedOverheatAllBuffData>("没接线"));
    battle.EndTurn();
    EXPECT_EQ(StateOf(battle, 腿部), "解放 4");
}

TEST(AbilityBuffs, ALiberationPaysBlockByStacksAndCardsByPlays) {
    TestBattle battle({Enemy()}, WithAllParts());
    battle.BuffPlayer("敏捷");
    // Two plays make 3 stacks. The liberation pays block for the stacks, 3 plus 1 from 敏捷, but
    // cards for the plays, 5+2 = 7.
    battle.BuffPlayer("能力/条件反射", 2);
    battle.BuffPlayer("能力/条件反射", 1);
    Liberate(battle, 手部);
    EXPECT_EQ(battle.PlayerShield(), 4);
    EXPECT_EQ(battle.Hand().size(), 7u);

    // The second of these plays finds the cap reached, and is no copy.
    battle.BuffPlayer("能力/条件反射", 200);
    battle.BuffPlayer("能力/条件反射", 1);
    EXPECT_EQ(battle.PlayerStacks("能力/条件反射"), 99);
    // With an empty hand the count below is just what the liberation draws: one card for each of
    // the three plays that added stacks.
    battle.Deck().DiscardHand();
    Liberate(battle, 皮肤);
    EXPECT_EQ(battle.Hand().size(), 3u);
}

TEST(AbilityBuffs, DrawOnLiberationDrawsTheNumberThatItReports) {
    TestBattle battle({Enemy()}, WithAllParts());
    const auto* ability = MakeAsset<AbilityDrawOnLiberateBuffData>();
    battle.BuffPlayer(ability, 2);
    Liberate(battle, 手部);
    EXPECT_EQ(battle.Hand().size(), 7u);
    EXPECT_EQ(ability->StackPhraseValues(2), CardPhraseValues{.Draw = 2});
}

TEST(AbilityBuffs, LiberatedPartsGiveDamageArmourStrengthAndEnergy) {
    TestBattle battle({Enemy().Attacks(10)}, WithAllParts());
    for (const char* ability : {"能力/全功率", "能力/冗余装甲", "能力/城市妄想", "能力/能量回收"})
        battle.BuffPlayer(ability, 2);
    // A single liberated part is not enough for armour or energy: the attack takes its full 10 and
    // energy stays at 3.
    Liberate(battle, 腿部, 5);
    battle.EndTurn();
    EXPECT_EQ(battle.PlayerHealth(), 70);
    EXPECT_EQ(battle.Energy(), 3);

    Liberate(battle, 脊椎, 5);
    Liberate(battle, 心脏, 5);
    // With three parts liberated the attack takes 8 instead of 10. Of the 5 energy, one comes from
    // the liberated heart itself.
    battle.EndTurn();
    EXPECT_EQ(battle.PlayerHealth(), 62);
    EXPECT_EQ(battle.Energy(), 5);
    EXPECT_EQ(battle.PlayerStacks("力量"), 6);
    battle.Play("敲键盘");
    // The card's own 6 and 6 from strength leave 12 as the bonus for liberated parts.
    EXPECT_EQ(battle.EnemyHealth(), 100 - (6 + 6 + 12));
}

TEST(AbilityBuffs, OverheatedPartsGiveBlockBeforeTheyAreCooled) {
    TestBattle battle({Enemy()}, WithAllParts());
    battle.BuffPlayer("能力/散热循环");
    battle.BuffPlayer("能力/余热护盾", 2);
    Overheat(battle, 手部, 2);
    Overheat(battle, 腿部, 4);
    // Both parts must be counted while still overheated, 2 stacks × 2 parts = 4 block, before the
    // hand drops out. Each part loses two turns instead of one, so the hand goes from 2 to silent
    // and the leg from 4 to 2.
    battle.EndTurn();
    EXPECT_EQ(battle.PlayerShield(), 4);
    EXPECT_EQ(StateOf(battle, 手部), "静默");
    EXPECT_EQ(StateOf(battle, 腿部), "过热 2");
}

TEST(AbilityBuffs, ANewOverheatHitsEveryEnemyAndMayWinTheBattle) {
    TestBattle battle({Enemy().Health(4), Enemy().Health(6).With("易伤").Attacks(9)}, WithAllParts());
    battle.BuffPlayer("能力/热失控", 2);
    Overheat(battle, 腿部);
    // Extending an overheat that is already running is not a new one, so damage is dealt only
    // once: 2 to the first enemy, 2×1.5 = 3 to the vulnerable one.
    Overheat(battle, 腿部);
    EXPECT_EQ(battle.EnemyHealth(0), 2);
    EXPECT_EQ(battle.EnemyHealth(1), 3);

    // When this liberation runs out its overheat is new and deals the same damage again, 2 and 3,
    // which kills both enemies before the attack of 9 can land.
    Liberate(battle, 皮肤, 1);
    battle.EndTurn();
    EXPECT_EQ(battle.State(), battle::BattleState::Victory);
    EXPECT_EQ(battle.PlayerHealth(), 80);
}

TEST(AbilityBuffs, RandomLiberationTakesOnlySilentParts) {
    TestBattle battle({Enemy()}, WithParts({皮肤, 手部, 腿部, 心脏}));
    Overheat(battle, 心脏, 9);
    battle.BuffPlayer("能力/归零");
    const auto buffs = battle.Player()->Buffs();
    battle.EndTurn();
    EXPECT_EQ(CyberPartInfo::LiberatedCount(buffs), 2);
    EXPECT_TRUE(buffs->LiberatedThisTurn());
    // Only one silent part is left for the second round. The overheated heart must not be taken
    // instead, and finding fewer parts than wanted must not log a warning.
    battle.EndTurn();
    EXPECT_THAT(CyberPartInfo::CollectLiberated(buffs), ElementsAre(皮肤, 手部, 腿部));
    EXPECT_THAT(battle.log.Problems(), testing::IsEmpty());
}

TEST(EnemyBuffs, CallAddsOneStatusCardEachTurnWhateverItsStacks) {
    TestBattle battle({Enemy().With("敌人/呼唤", 3)}, WithParts({}));
    battle.BuffEnemy(0, MakeAsset<CallStatusCardBuffData>("没有状态牌"));
    battle.EndTurn(2);
    int found = 0;
    // Searching every pile finds the cards wherever they went: one for each of the two turns, not
    // three. The second buff, which has no card set, adds none.
    for (const Names& pile : {battle.Hand(), battle.DrawPile(), battle.DiscardPile(), battle.ExhaustPile()}) {
        found += static_cast<int>(std::ranges::count(pile, "废纸"));
    }
    EXPECT_EQ(found, 2);
}

TEST(EnemyBuffs, InsightOverheatsALiberatedPart) {
    TestBattle battle({Enemy().With("敌人/洞察")}, WithAllParts());
    battle.EndTurn(2);
    EXPECT_EQ(battle.log.Count("没有「已解放」的义体部位"), 1);
    // The liberation still had turns left, but the buff replaces it with an overheat of its own
    // length, 2.
    Liberate(battle, 手部, 5);
    battle.EndTurn();
    EXPECT_EQ(StateOf(battle, 手部), "过热 2");
    EXPECT_TRUE(battle.log.Has("[洞察] 第 3 回合 → 把「手部」打进过热（2 回合）。"));
}

TEST(EnemyBuffs, InsightWithoutItsOverheatWarnsOnceAndLeavesTheLiberation) {
    TestBattle battle({Enemy()}, WithAllParts());
    battle.BuffEnemy(0, MakeAsset<InsightOverheatBuffData>());
    Liberate(battle, 手部, 5);
    battle.EndTurn(2);
    EXPECT_EQ(StateOf(battle, 手部), "解放 3");
    EXPECT_EQ(battle.log.Count("资产没有接线"), 1);
}

TEST(EnemyBuffs, InspectionMakesTheFirstCardDearerUntilItIsPlayedAgain) {
    // Two copies of one card show that the surcharge belongs to the single copy and not to its
    // data.
    TestBattle battle({Enemy()}, {.hand = {"敲键盘", "敲键盘"}});
    battle.BuffPlayer("敌人/监察");
    const Card first = battle.Deck().Hand()[0];
    const Card second = battle.Deck().Hand()[1];
    const auto costs = [&] {
        return std::pair(battle.Deck().GetCurrentCost(first), battle.Deck().GetCurrentCost(second));
    };

    // The mark is set after the first card is paid for, so both copies cost 1 in this turn and
    // 3-1-1 = 1 energy is left.
    battle.Play(first);
    battle.Play(second);
    EXPECT_EQ(battle.Energy(), 1);
    EXPECT_TRUE(battle.log.Has("[监察] 第 1 回合第一张牌「敲键盘」→ 本场费用 +1（1 → 2）"));
    battle.EndTurn();
    EXPECT_EQ(costs(), std::pair(2, 1));

    // The second copy is now the first card of the turn and gets the mark, while the other pays
    // its 2 and loses its own: 3-1-2 = 0.
    battle.Play(second);
    battle.Play(first);
    EXPECT_EQ(battle.Energy(), 0);
    battle.EndTurn();
    EXPECT_EQ(costs(), std::pair(1, 2));

    // Removing the buff also takes back the marks it has set.
    battle.Player()->Buffs()->RemoveBuff(LoadBuff("敌人/监察"));
    EXPECT_EQ(costs(), std::pair(1, 1));
}

TEST(EnemyBuffs, ResonanceUsesThePlayersOwnTermsAndLastsUntilItIsRemoved) {
    TestBattle battle({Enemy().Health(1).With("敌人/共振"), Enemy()});
    battle.BuffEnemy(1, "敌人/共振");  // Too late to listen.
    battle.BuffPlayer("力量");
    battle.BuffPlayer("易伤");
    battle.Play("敲键盘");
    battle.Play("敲键盘");
    // Each card costs the player (1+1)×1.5 = 3: strength counts as if the player were the
    // attacker, and 易伤 as the one hit. Two cards make 80-6 = 74.
    EXPECT_EQ(battle.PlayerHealth(), 74);

    battle.EnemyAt(0)->Buffs()->RemoveBuff(LoadBuff("敌人/共振"));
    battle.Play("敲键盘");
    EXPECT_EQ(battle.PlayerHealth(), 74);
}

TEST(EnemyBuffs, ResonanceAlsoAnswersTheWinningCard) {
    TestBattle battle({Enemy().Health(1).With("敌人/共振")});
    battle.Play("敲键盘");
    EXPECT_EQ(battle.PlayerHealth(), 79);
    EXPECT_TRUE(battle.AwaitOutcome().IsVictory());
}

TEST(EnemyBuffs, ResonanceBindsAnewForEachHolderAndBattle) {
    const Enemy holder = Enemy().With("敌人/共振");
    TestBattle battle({holder, holder});
    battle.Play("敲键盘");
    // Two holders answer separately, 1 each. In the next battle a single holder takes just 1 from
    // the remaining 78, so no listener of the first battle is still answering.
    EXPECT_EQ(battle.PlayerHealth(), 78);
    battle.Win();
    battle.StartNext({holder});
    battle.Play("敲键盘");
    EXPECT_EQ(battle.PlayerHealth(), 77);
}

}  // namespace
}  // namespace rules
