/*
 * Checks that relics act at the right moment of a battle or run, and that battle-only effects do
 * not leak into the run. Most tests build relics with Relic, hand them to a battle through Owning,
 * then play and end turns while reading the player, the deck and the log. Others call RelicHooks,
 * BossRelicBattleSetup or BossRelicShuffleGuard directly to reach a single step. RunState is
 * shared static state, so it is read after the battle to see what was kept.
 */
#include "rules/buffs/buff_support.h"
#include "rules/relics/boss_relic_battle_setup.h"
#include "rules/relics/boss_relic_buffs.h"
#include "rules/relics/boss_relic_data.h"
#include "rules/relics/boss_relic_shuffle_guard.h"
#include "rules/relics/relic_hooks.h"
#include "rules/relics/starting_liberation_relic_data.h"
#include "run/state/run_state.h"

namespace rules {
namespace {

using namespace test;
using enum CyberPart;
using enum RelicEffect;
using run::RunState;
using testing::ElementsAre;

// Makes a relic whose behaviour is decided by its effect and amount alone; effects that need a
// buff have it set by the caller afterwards.
SimpleRelicData* Relic(RelicEffect effect, int amount = 1) {
    auto* relic = MakeAsset<SimpleRelicData>();
    relic->effect = effect;
    relic->amount = amount;
    return relic;
}

// Both lists are taken by value and moved into the loadout, so callers can pass braced lists.
Loadout Owning(std::vector<RelicName> relics, std::vector<CyberPart> parts = {}) {
    Loadout loadout = WithParts(std::move(parts));
    loadout.relics = std::move(relics);
    return loadout;
}

TEST(Relics, OpeningEffectsComeOnceAndPassTheFormulasBy) {
    TestBattle battle;
    SimpleRelicData* dexterity = Relic(BattleStartBuff, 2);
    dexterity->buff = LoadBuff("敏捷");
    // The two opening hits deal 4 + 2 = 6 to the first enemy, with 易伤 adding nothing. The enemy
    // with 3 health dies to the first hit, so the second relic reports just one target.
    battle.Start(
        {Enemy().With("易伤"), Enemy().Health(3)},
        Owning({dexterity, Relic(BattleStartDamageAll, 4), Relic(BattleStartDamageAll, 2), Relic(FirstTurnShield, 7),
                Relic(FirstTurnExtraDraw, 2), Relic(FirstTurnEnergy), Relic(MaxHealthBonus, 8)}));
    // Captures by reference, so each call reads the battle as it stands at that moment.
    const auto turn = [&] { return std::array{battle.PlayerShield(), battle.Deck().HandCount(), battle.Energy()}; };

    EXPECT_EQ(battle.EnemyHealth(), 94);
    EXPECT_TRUE(battle.log.Has("[遗物] 「测试」：战斗开始对所有敌人造成 2 点伤害（命中 1 个）。"));
    EXPECT_EQ(battle.PlayerStacks("敏捷"), 2);
    EXPECT_EQ(battle.PlayerHealth(), 88);
    // The shield is exactly 7, untouched by the 2 敏捷. Two extra cards make a hand of 7 and one
    // extra energy makes 4; the next turn falls back to 5 and 3.
    EXPECT_THAT(turn(), ElementsAre(7, 7, 4));
    battle.EndTurn();
    EXPECT_THAT(turn(), ElementsAre(0, 5, 3));
}

TEST(Relics, AMissingAssetIsAWarning) {
    TestBattle battle;
    battle.Start({Enemy()}, Owning({Relic(BattleStartBuff), MakeAsset<StartingLiberationRelicData>()}));
    // Each relic without its asset leaves one problem in the log, in the order owned, and the
    // battle starts all the same.
    EXPECT_THAT(battle.log.Problems(), ElementsAre(testing::HasSubstr("没能挂上 （没接 buff 资产）"),
                                                   testing::HasSubstr("」没成功（资产没接上")));
}

TEST(Relics, RandomAssemblyFillsAnEmptySlotForTheBattleOnly) {
    TestBattle battle;
    // Only one slot is open. The first relic fills it, so the second finds 0 candidates and logs
    // that nothing happened.
    battle.Start({Enemy()}, Owning({Relic(BattleStartRandomAssembly), Relic(BattleStartRandomAssembly)},
                                   {眼部, 皮肤, 手部, 脊椎, 心脏}));
    EXPECT_EQ(StateOf(battle, 腿部), "静默");
    // The part exists in the battle but must not be written to the run.
    EXPECT_FALSE(RunState::HasAssembly(腿部));
    EXPECT_EQ(battle.log.Count("随机装配没发生（可装配的候选 0 个"), 1);
}

TEST(Relics, ShieldsAnswerLiberationsAndHitsOnEnemies) {
    TestBattle battle;
    battle.Start({Enemy()}, Owning({Relic(CyberLiberateShield, 10), Relic(BlockPerDamageInstance, 2)}, {腿部}));
    Liberate(battle, 腿部);
    EXPECT_EQ(battle.PlayerShield(), 10);
    battle.Play("敲键盘");
    EXPECT_EQ(battle.PlayerShield(), 12);
    // Three damage instances on an enemy give 3 × 2 = 6 shield, from 12 to 18. The next call,
    // where the player is their own target, must add nothing even with five instances.
    RelicHooks::FirePlayerDamageDealt(battle.Player(), battle.EnemyAt(), 3);
    RelicHooks::FirePlayerDamageDealt(battle.Player(), battle.Player(), 5);
    EXPECT_EQ(battle.PlayerShield(), 18);
}

TEST(Relics, ATurnWithoutAnAttackEndsWithBlock) {
    TestBattle battle;
    battle.Start({Enemy().Attacks(10)}, Owning({Relic(EndTurnBlockIfNoAttack, 6)}));
    // An attack was played, so the relic stays silent and the full 10 lands: 80 to 70.
    battle.Play("敲键盘");
    battle.EndTurn();
    EXPECT_EQ(battle.PlayerHealth(), 70);
    EXPECT_TRUE(battle.GiveAndPlay("防御性工作"));
    // The skill card's own block would hide the relic's. With it cleared, 10 - 6 = 4 gets through,
    // and 70 drops to 66.
    battle.Player()->Health()->ClearShield();
    battle.EndTurn();
    EXPECT_EQ(battle.PlayerHealth(), 66);
}

TEST(Relics, OnlyAVictoryHeals) {
    // A win heals 5 but stops at the maximum of 80, so 78 becomes 80 and not 83. A defeat leaves
    // 0.
    for (const auto& [victory, before, after] : {std::tuple{true, 70, 75}, {true, 78, 80}, {false, 70, 0}}) {
        TestBattle battle;
        battle.Start({Enemy()}, {.relics = {Relic(BattleEndHeal, 5)}, .health = before});
        (victory ? battle.EnemyAt() : battle.Player())->Health()->Kill();
        // The run's health is read only once the outcome has been settled, because that is when
        // the heal is carried over.
        battle.AwaitOutcome();
        EXPECT_EQ(RunState::CurrentHealth(), after);
    }
}

TEST(Relics, TemporaryUpgradesCoverAttacksAndSkillsForOneBattle) {
    TestBattle battle;
    battle.Start({Enemy()}, {.hand = {"敲键盘", "防御性工作", "归零"}, .relics = {Relic(TempUpgradeAttackAndSkill)}});
    // 归零 is neither an attack nor a skill and keeps its name, which is why the log counts 2 cards
    // and not 3.
    EXPECT_THAT(battle.Hand(), ElementsAre("敲键盘+", "防御性工作+", "归零"));
    EXPECT_TRUE(battle.log.Has("本场战斗内 2 张"));
    battle.Win();
    battle.AwaitOutcome();
    // The deck of the run must come out of the battle without the upgrades.
    for (const Card& card : RunState::DeckInstances()) EXPECT_FALSE(card->IsUpgraded());
}

TEST(Relics, QueriesSumOverTheOwnedRelics) {
    TestCore game;
    // The return value is the bonus alone, not the total, so it is 0 without relics.
    EXPECT_EQ(RelicHooks::AddGoldWithBonus(10), 0);
    EXPECT_FALSE(RelicHooks::HasFreeShopCard());
    EXPECT_EQ(RelicHooks::Describe(), "遗物：一件都没有");

    for (const RelicData* relic :
         {Relic(GoldIncomeBonus, 15), Relic(GoldIncomeBonus, 10), Relic(FreeShopCard), Relic(CampfireEnterHeal, 4)}) {
        RunState::AddRelic(relic);
    }
    // The bonuses of 15 and 10 percent on 10 gold come to 2.5, and 2 is paid.
    EXPECT_EQ(RelicHooks::AddGoldWithBonus(10), 2);
    EXPECT_EQ(RunState::Gold(), 222);
    // A negative amount earns no bonus, so a loss is not made larger.
    EXPECT_EQ(RelicHooks::GoldBonusFor(-5), 0);
    EXPECT_TRUE(RelicHooks::HasFreeShopCard());
    EXPECT_EQ(RelicHooks::CampfireEnterHealAmount(), 4);
    EXPECT_EQ(RelicHooks::Describe(), "遗物 4 件：测试、测试、测试、测试");
}

TEST(StartingRelic, LendsAPartOtherThanTheSpineAndLiberatesIt) {
    std::set<CyberPart> liberated;
    // The part is chosen at random from the seed, so many seeds are tried and the results gathered
    // in a set.
    for (int seed = 1; seed <= 30; ++seed) {
        TestBattle battle({Enemy()}, {.relics = {"实习工牌"}, .seed = seed});
        const std::vector<CyberPart> parts = CyberPartInfo::CollectLiberated(battle.Player()->Buffs());
        // ASSERT stops the test here, since parts[0] is read right below.
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(StateOf(battle, parts[0]), "解放 2");
        EXPECT_TRUE(RunState::AssembledParts().empty());
        liberated.insert(parts[0]);
    }
    // A set iterates in enum order, which fixes the order of this list. Five parts came up over
    // the 30 seeds, and 脊椎 is not among them.
    EXPECT_THAT(liberated, ElementsAre(眼部, 皮肤, 手部, 腿部, 心脏));
}

TEST(StartingRelic, DoesNothingForAPlayerWithOnlyTheSpine) {
    TestBattle battle({Enemy()}, Owning({"实习工牌"}, {脊椎}));
    EXPECT_EQ(battle.Player()->Buffs()->Count(), 1);
    EXPECT_TRUE(battle.log.Has("没有可以解放的部位"));
}

TEST(BossRelics, EveryBattleIsSetUpExactlyOnce) {
    TestBattle battle({Enemy()}, Owning({"Boss/欠款条", "Boss/褪黑素", "Boss/强化加速器", "Boss/冷却剂"}));
    // Three battles of two turns each show that the bonuses neither pile up nor wear off.
    for (int number = 1; number <= 3; ++number) {
        for (int turn = 0; turn < 2; ++turn) {
            EXPECT_EQ(battle.Energy(), 5);
            EXPECT_EQ(battle.Hand().size(), 6u);
            battle.EndTurn();
        }
        // Two log lines per battle, so 2, 4 and 6 in total; a repeated set-up would raise the
        // count.
        EXPECT_EQ(battle.log.Count("本场已挂上常驻效果"), 2 * number);
        battle.Win();
        battle.StartNext({Enemy()});
    }
    // The fallback at the first turn must not fire when the normal set-up has already run.
    EXPECT_FALSE(battle.log.Has("兜底"));
}

TEST(BossRelics, TheFirstTurnMakesUpForAMissedSetUp) {
    TestBattle battle({Enemy()}, Owning({}));
    // Added after the battle has begun, these relics have missed its set-up; firing the first-turn
    // hook by hand is what brings them in.
    RunState::AddRelic(LoadRelic("Boss/欠款条"));
    RunState::AddRelic(LoadRelic("Boss/强化加速器"));
    RelicHooks::FireFirstPlayerTurnStart(battle.Player());
    const auto turn = [&] { return std::array{battle.Energy(), battle.Deck().MaxEnergy(), battle.Deck().HandCount()}; };
    // The hook tops up energy and hand at once, but the maximum is still 3 and rises to 4 with the
    // next turn.
    EXPECT_THAT(turn(), ElementsAre(4, 3, 6));
    battle.EndTurn();
    EXPECT_THAT(turn(), ElementsAre(4, 4, 6));
}

TEST(BossRelics, ARefusedBuffIsNotReportedAsApplied) {
    TestBattle battle({Enemy()});
    auto* relic = MakeAsset<BossRelicData>();
    relic->battleBuff = LoadBuff("义体/解放_手部");
    // The null entry has to be skipped. The buff is refused by the player, and the log may claim
    // success only for a buff that was really taken.
    BossRelicBattleSetup::ApplyBattleBuffs(battle.Player(), {nullptr, relic});
    EXPECT_TRUE(battle.log.Has("无法获得"));
    EXPECT_FALSE(battle.log.Has("本场已挂上常驻效果"));
}

TEST(BossRelics, CoolantLeavesAtLeastOneTurn) {
    // Rows are reduction, turns and turns left. Taking 5 from 3 stops at 1, and a negative
    // reduction changes nothing instead of lengthening the overheat.
    for (const auto& [reduce, turns, left] : {std::array{1, 2, 1}, {1, 1, 1}, {5, 3, 1}, {-1, 3, 3}}) {
        TestBattle battle({Enemy()}, WithParts({手部}));
        auto* coolant = MakeAsset<BossRelicCooldownBuffData>();
        coolant->reduceTurns = reduce;
        battle.BuffPlayer(coolant);
        Overheat(battle, 手部, turns);
        EXPECT_EQ(CyberPartInfo::OverheatTurnsLeft(battle.Player()->Buffs(), 手部), left);
        // The note appears exactly when the reduction had no effect, as in the second and fourth
        // rows.
        EXPECT_EQ(battle.log.Has("不再减少"), left == turns);
    }
}

TEST(BossRelics, MelatoninAllowsOneShuffleATurn) {
    TestBattle battle({Enemy()}, Owning({"Boss/褪黑素"}));
    // The battle may have shuffled already, so counts are taken relative to this.
    const int before = battle.Deck().ShuffleCount();
    for (int turn = 1; turn <= 2; ++turn) {
        battle.Deck().ShuffleDrawPile();
        battle.Deck().ShuffleDrawPile();
        // Of the two requests per turn one goes through and the other is logged as skipped.
        // EndTurn renews the allowance.
        EXPECT_EQ(battle.Deck().ShuffleCount(), before + turn);
        EXPECT_EQ(battle.log.Count("这一次洗牌被跳过"), turn);
        battle.EndTurn();
    }

    // Begun with an empty argument, the turn has no limit: shuffles are allowed and not even
    // counted.
    BossRelicShuffleGuard::BeginTurn({});
    EXPECT_TRUE(BossRelicShuffleGuard::TryConsumeShuffle());
    EXPECT_EQ(BossRelicShuffleGuard::ShufflesThisTurn(), 0);
}

}  // namespace
}  // namespace rules
