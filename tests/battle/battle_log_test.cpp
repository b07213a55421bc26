/*
 * Checks what a fight writes down: the entries and statistics in BattleLog, the file behind
 * BattleLogFile, and the call marks BattleTrace puts between the entries. Units report damage,
 * shields and healing as they happen, BattleLogScope supplies the attacker's name, and
 * CardPlayRecord holds a card play until it is committed. The file opens when a logging fight
 * starts, grows with each event and closes with a summary at the end. There is one log file at a
 * time and one stack of scopes, so tests cover fights and scopes that overlap or end out of order.
 */
#include "battle/log/battle_log.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "base/scope.h"
#include "battle/bare_fight.h"
#include "battle/fight/card_play_record.h"
#include "battle/log/battle_log_scope.h"
#include "battle/log/battle_trace.h"

namespace battle {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr const char* Banner = "\n\n═══════════════════════════ 战斗日志结束 ═══════════════════════════\n";

class RecordsTest : public testing::Test, public test::BareFight {
protected:
    // TakeDamage carries no attacker; the scope open around it provides the name. Damage dealt
    // outside a scope is logged as having no source and credited to nobody.
    static void Hit(Unit attacker, Unit victim, float damage) {
        const auto scope = BattleLogScope::BeginAttacker(attacker);
        victim->Health()->TakeDamage(damage);
    }

    Unit player = AddPlayer();
    Unit enemy = AddEnemy("蝠", 1);
};

TEST_F(RecordsTest, TheFileTellsTheWholeBattle) {
    fight->battleIndex = 3;
    fight->StartFight();
    player->Health()->AddShield(4);
    fight->EndTurn();
    Hit(enemy, player, 9);
    // Reading the file in mid-battle proves that entries are written at once. Of the 9 damage the
    // shield takes 4 and health loses 5.
    EXPECT_THAT(FileText(), EndsWith("（护盾吸收 4）。\n"));
    player->Health()->Heal(2);
    enemy->Health()->TakeDamage(1);
    {
        // The killing hit lands while this record is still open. The card must nevertheless be
        // entered before BattleEnd, or the final summary would miss it.
        CardPlayRecord record(fight, player, "重击", 30);
        // Only the 19 health left is counted, not 30. The enemy has taken 20 in total, but 1 of
        // that had no source, so the player's damage dealt is 19.
        Hit(player, enemy, 30);
        record.Commit();
    }

    const std::string text = FileText();
    EXPECT_THAT(text, HasSubstr("═\n  战斗日志　战斗序号 3\n  生成时间：2"));
    // The generation time changes from run to run, so the exact comparison begins at the rule that
    // closes the heading.
    EXPECT_EQ(text.substr(text.find("═\n\n")), R"(═

  本局种子　：（随机管理器没在跑：场景里没有 RandomManager，或它还没开局　→ 战斗内随机不可复现）
  战斗序号　：3
  参战单位　：我方 1 个 / 敌方 1 个
      · 我方 玩家　20/20　护盾 0/999
      · 敌方 蝠　20/20　护盾 0/999

【事件日志】（按发生顺序，实时写入）

[   1] R1  BattleStart    战斗开始，共 2 个单位参战。
[   2] R1  RoundStart     —— 第 1 回合 ——
[   3] R1  TurnStart      玩家 开始行动。
[   4] R1  ShieldGained   玩家 获得 4 点护盾。
▶ FightManager.EndTurn()
[   5] R1  TurnStart      蝠 开始行动。
◀ FightManager.EndTurn()
[   6] R1  Damage         蝠 对 玩家 造成 5 点伤害（护盾吸收 4）。
[   7] R1  Heal           玩家 回复 2 点生命。
[   8] R1  Damage         蝠 受到 1 点伤害（无来源）。
[   9] R1  Damage         玩家 对 蝠 造成 19 点伤害。
[  10] R1  Death          蝠 阵亡（被 玩家 击杀）。
▶ FightManager.FinishBattle()
[  11] R1  CardPlayed     玩家 打出「重击」（30）。
[  12] R1  BattleEnd      战斗结束：胜利：1 回合 / 2 次行动 / 出伤 19 / 承伤 5 / 出牌 1 / 阵亡 我方 0 敌方 1

────────────────────────────────────────────────────────────────────
  结算摘要
────────────────────────────────────────────────────────────────────
=== 战斗结算 ===
胜利：1 回合 / 2 次行动 / 出伤 19 / 承伤 5 / 出牌 1 / 阵亡 我方 0 敌方 1
--- 单位明细 ---
玩家（我方）：出伤 19 / 承伤 5 / 治疗 2 / 护盾 4(挡下 4) / 出牌 1 / 击杀 1 / 剩余 17/20
蝠（敌方）：出伤 5 / 承伤 20 / 治疗 0 / 护盾 0(挡下 0) / 出牌 0 / 击杀 0 / 剩余 阵亡


═══════════════════════════ 战斗日志结束 ═══════════════════════════
)");
    EXPECT_EQ(fight->GetResult().CardsPlayed, 1);
    EXPECT_FALSE(BattleLogFile::IsOpen());
    EXPECT_EQ(fight->DescribeBattleSeed(), "（没有在跑的 RandomManager：本场战斗不可复现，重开也无法保证同种子）");
}

TEST_F(RecordsTest, ACardPlayThatIsAbandonedLeavesNoTrace) {
    fight->StartFight();
    { const CardPlayRecord record(fight, player, "故障", 0); }
    // Ending the battle would bring in a play that was still pending; the record destroyed without
    // Commit must not be among them.
    enemy->Health()->Kill();
    EXPECT_EQ(fight->GetResult().CardsPlayed, 0);
}

TEST_F(RecordsTest, DamageThatThePlayerDoesToThemselvesCountsAsTaken) {
    fight->StartFight();
    // Damage stops at the 20 health available. Hitting oneself adds to the damage taken but not to
    // the damage dealt, and the death names no killer.
    Hit(player, player, 25);
    EXPECT_EQ(fight->GetResult().TotalDamageDealt, 0);
    EXPECT_EQ(fight->GetResult().TotalDamageTaken, 20);
    EXPECT_THAT(fight->DumpLog(), HasSubstr("玩家 对 玩家 造成 20 点伤害。"));
    EXPECT_THAT(fight->DumpLog(), HasSubstr("玩家 阵亡。"));
}

TEST_F(RecordsTest, AShieldGrantIsNotLoggedAgainWhenTheShieldIsSet) {
    fight->StartFight();
    player->Health()->AddShield(5);
    player->Health()->SetMaxShield(50, false);
    player->Health()->AddShield(3);
    player->Health()->ResetHealth();
    // Only the two grants count, 5 + 3 = 8; changing the cap and resetting health add nothing.
    EXPECT_EQ(fight->Log()->StatsFor(player).ShieldGiven, 8);
}

TEST_F(RecordsTest, TheInnermostScopeNamesTheAttacker) {
    auto outer = BattleLogScope::BeginAttacker(player);
    {
        auto inner = BattleLogScope::BeginTurnStartEffects(enemy);
        EXPECT_EQ(BattleLogScope::DescribeCurrentAttacker(), "蝠");
        // The scope is disposed here and again at the closing brace. The second time must do
        // nothing, or the player's outer scope would be removed too.
        inner.Dispose();
    }
    EXPECT_EQ(BattleLogScope::DescribeCurrentAttacker(), "玩家");
    BattleLogScope::Reset();
    // Disposing a scope that Reset has already dropped must be harmless.
    outer.Dispose();
    EXPECT_EQ(BattleLogScope::DescribeCurrentAttacker(), "(未知)");
}

TEST_F(RecordsTest, ABattleLeftEarlyClosesItsFileWithoutASummary) {
    fight->StartFight();
    fight->Owner().Destroy();
    Step();
    EXPECT_THAT(FileText(), EndsWith(std::string("（战斗未结束就关闭了日志，没有结算摘要）") + Banner));
    enemy->Health()->Kill();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(RecordsTest, AnOldBattleNeitherWritesToNorClosesTheNextOnesFile) {
    fight->StartFight();
    // Starting the second fight takes over the log file while the first is still alive. The old
    // fight's later damage, its destruction and the closing mark of a StartFight call must all
    // stay out of the new file.
    const auto next = NewFight();
    next->combatants = {AddPlayer("新人"), AddEnemy("新敌", 1)};
    next->StartFight();
    enemy->Health()->TakeDamage(1);
    fight->Owner().Destroy();
    Step();
    EXPECT_TRUE(BattleLogFile::IsOpen());
    EXPECT_THAT(FileText(), Not(HasSubstr("蝠")));
    EXPECT_THAT(FileText(), Not(HasSubstr("StartFight")));
}

TEST_F(RecordsTest, TheBattleGoesOnWhenItsFileCannotBeOpened) {
    base::WriteFile(BattleLogFile::FolderPath(), "a file where the folder should be");
    fight->StartFight();
    fight->EndTurn();
    enemy->Health()->Kill();
    EXPECT_TRUE(fight->GetDigest().Result.IsVictory());
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("[战斗日志] 打不开日志文件「")));
}

TEST_F(RecordsTest, AFailedWriteClosesTheFileQuietly) {
    fight->StartFight();
    {
        // Past this size the system refuses every write, as on a full disk.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // that the log can handle.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        // Restores the limit before the checks below, so later writes by the test program work
        // again. The hard limit is kept in full, because the soft one can be raised back only up
        // to it.
        const base::ScopeExit restore([&] {
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, handler);
        });
        const rlimit full{1, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        fight->EndTurn();
    }
    EXPECT_FALSE(BattleLogFile::IsOpen());
    EXPECT_EQ(Actor(), "蝠");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(RecordsTest, WithoutALogOnlyStatisticsAreKept) {
    const auto quiet = engine::Node::Create("安静")->Add<FightManager>([&](FightManager& made) {
        made.logBattle = false;
        made.roundsManager = fight->Rounds();
    });
    quiet->StartFight();
    Hit(player, enemy, 20);
    EXPECT_EQ(quiet->GetResult().TotalDamageDealt, 20);
    EXPECT_EQ(quiet->DumpLog(), "（战斗日志未启用，勾上 FightManager 的 logBattle）");
    EXPECT_EQ(quiet->GetDigest().Dump(), "=== 战斗结算 ===\n战斗未结束（阶段 Preparing）\n（没有单位统计）\n");
    EXPECT_FALSE(base::FileExists(BattleLogFile::FilePath()));
}

void Nest(int levels) {
    // The trace lives until this call returns, so each level of recursion nests one deeper and the
    // closing marks come out in reverse.
    const auto trace = BattleTrace::Call("Nest()");
    if (levels > 1) return Nest(levels - 1);
    BattleTrace::Note("底 {}", true);
}

TEST_F(RecordsTest, TheTraceIndentsUpToTwelveLevels) {
    BattleLogFile::Begin("追踪");
    Nest(14);
    // The note sits 14 levels deep, but indentation stops at 12 levels of two spaces, 24, plus 8
    // for the note itself.
    EXPECT_THAT(FileText(), HasSubstr("\n" + std::string(24 + 8, ' ') + "· 底 True\n"));
    EXPECT_THAT(FileText(), EndsWith("\n  ◀ Nest()\n◀ Nest()\n"));
}

TEST_F(RecordsTest, NamesAreWhatTheLogCountsBy) {
    // A second unit of the same name shares the first one's statistics: 3 + 4 damage appear as 7
    // in one row, and three units give two rows.
    const Unit twin = AddEnemy("蝠", 2);
    BattleLog book(0);
    book.LogCardPlayed(player, "格挡", 0);
    book.LogDamage(enemy, player, {.RawDamage = 6, .ShieldAbsorbed = 6, .HealthDamage = 0});
    book.LogDamage(player, enemy, {.RawDamage = 3, .HealthDamage = 3});
    book.LogDamage(player, twin, {.RawDamage = 4, .HealthDamage = 4});

    EXPECT_EQ(book.Entries()[0].Text, "玩家 打出「格挡」。");
    const BattleLogEntry& blocked = book.Entries()[1];
    EXPECT_EQ(std::tie(blocked.Value, blocked.ValueSecondary), std::tuple(0, 6));
    EXPECT_EQ(blocked.Text, "蝠 对 玩家 造成 0 点伤害（护盾吸收 6）。");
    const BattleDigest digest = book.BuildDigest({}, {player, enemy, twin});
    ASSERT_EQ(digest.Units.size(), 2u);
    EXPECT_EQ(digest.Units[1].ToString(),
              "蝠（敌方）：出伤 0 / 承伤 7 / 治疗 0 / 护盾 0(挡下 0) / 出牌 0 / 击杀 0 / 剩余 20/20");

    // A capacity of 0 gives room for 2000 entries. With the four above that makes 2004, so entries
    // 1 to 4 are dropped and the oldest left has number 5.
    for (int i = 0; i < 2000; ++i) book.LogRoundStart(1);
    EXPECT_EQ(book.Count(), 2000);
    EXPECT_EQ(book.DroppedCount(), 4);
    EXPECT_EQ(book.Entries().front().Sequence, 5);
}

TEST(BattleLog, AFullLogDropsItsOldestEntries) {
    BattleLog log(2);
    for (int round = 9; round <= 11; ++round) log.LogRoundStart(round);
    EXPECT_EQ(log.Dump(false),
              "=== 战斗日志 ===\n共 2 条（另有 1 条超出容量上限被丢弃）\n"
              "[   2] R10 RoundStart     —— 第 10 回合 ——\n[   3] R11 RoundStart     —— 第 11 回合 ——\n");
}

}  // namespace
}  // namespace battle
