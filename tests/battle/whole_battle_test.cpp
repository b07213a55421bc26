/*
 * Plays complete battles, from launch to reported outcome, and checks what they leave behind: the
 * run's health, the outcome's figures, the relics' calls and the log file. A TestBattle starts its
 * fight at once when it is given enemies, or later through Start, which lets a test prepare assets
 * or folders first. The outcome is not there at the moment of the last blow, so tests call
 * AwaitOutcome before they read results. Health expectations start from 80, and 敲键盘 deals 6.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "battle/log/battle_log_file.h"
#include "engine/assets/assets.h"
#include "rules/cards/card_upgrades.h"
#include "rules/relics/relic_data.h"
#include "run/state/run_state.h"
#include "support/core/test_battle.h"

namespace test {
namespace {

using battle::BattleLogFile;
using battle::BattleOutcome;
using run::RunState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes each moment at which it is called, with what it finds there.
class WitnessRelic final : public rules::RelicData {
public:
    // Mutable because the hooks that write to it are const.
    mutable Names moments;
    bool failsAtTheEnd = false;

    void OnBattleStart(Unit, const std::vector<Unit>& enemies, Deck deck) const override {
        moments.push_back(base::Format("start: {} enemy, {} in hand", enemies.size(), deck->HandCount()));
    }
    void OnFirstPlayerTurnStart(Unit player) const override {
        const auto deck = player->Owner().Get<battle::DeckManager>();
        const auto brain = deck->Fight()->Enemies().front()->Owner().Get<battle::EnemyBrain>();
        moments.push_back(base::Format("first turn: {} in hand, {}", deck->HandCount(), brain->HasIntent()));
    }
    void OnPlayerTurnEnd(Unit) const override { moments.push_back("turn end"); }
    void OnCyberLiberated(Unit, rules::CyberPart part) const override { moments.push_back(base::EnumName(part)); }
    void OnBattleEnd(Unit, bool victory) const override {
        moments.push_back(base::Format("end: {}, run health {}", victory, RunState::CurrentHealth()));
        // Thrown only after the moment has been noted, so the call is still on record.
        if (failsAtTheEnd) throw std::runtime_error("坏了");
    }
};

/// The battle log file, without the lines that tell the time of day.
Names LogFileLines() {
    Names lines = base::Split(base::ReadFile(BattleLogFile::FilePath()), "\n");
    // These lines differ from one run to the next, so two logs could not be compared with them
    // left in. They are recognised by today's local date.
    std::erase_if(lines, [](const std::string& line) { return base::Contains(line, base::LocalTimeText("%Y-%m-%d")); });
    return lines;
}

// Plays one battle with a fixed policy, the first card in hand each turn, so that seed and index
// are the only things that vary between calls. The loop stops after 30 turns if nobody has won by
// then.
Names LogOfRandomBattle(int seed, int battleIndex) {
    TestBattle battle({Enemy().ActsAtRandom(), Enemy().ActsAtRandom()},
                      {.deck = {"敲键盘", "敲键盘+", "废纸", "防御性工作", "防御性工作+", "义体解放", "敲键盘", "废纸"},
                       .seed = seed,
                       .battleIndex = battleIndex});
    for (int turn = 0; turn < 30 && !battle.Fight().IsBattleOver(); ++turn) {
        battle.Play(battle.Deck().Hand().front());
        battle.EndTurn();
    }
    battle.AwaitOutcome();
    return LogFileLines();
}

TEST(WholeBattle, AVictoryIsReportedOnceAndItsWoundsStayInTheRun) {
    TestBattle battle({Enemy().Health(12).Attacks(7)}, {.relics = {"医疗安瓿", "镀金简历"}});
    battle.Play("敲键盘");
    battle.Wait(1.5f);
    battle.EndTurn();
    battle.Play("敲键盘");
    // The enemy is dead by now, 2 x 6 = 12, but the outcome is still to be reported.
    EXPECT_THAT(battle.Outcomes(), IsEmpty());

    const BattleOutcome outcome = battle.AwaitOutcome();
    EXPECT_TRUE(outcome.IsVictory());
    EXPECT_EQ(outcome.Describe(), "Victory　用时=1.52s　轮数=2 出牌=2 造成=12 承受=7");
    // 80 - 7 leaves 73, so 5 health came back before the run's health was written.
    EXPECT_EQ(RunState::CurrentHealth(), 78);
    EXPECT_EQ(rules::TempCardUpgrades::Count(), 0);

    // Leaves time for a second report, which must not come.
    battle.Wait(1);
    EXPECT_EQ(battle.Outcomes().size(), 1u);
    EXPECT_THAT(battle.log.Problems(), IsEmpty());
}

TEST(WholeBattle, ADefeatLeavesTheRunWithoutHealth) {
    TestBattle battle({Enemy().Attacks(50), Enemy().Attacks(50), Enemy().Blocks(5)}, {.relics = {"医疗安瓿"}});
    battle.EndTurn();

    const BattleOutcome outcome = battle.AwaitOutcome();
    EXPECT_TRUE(outcome.IsDefeat());
    // The attacks add up to 100, but only the 80 health there was to lose is counted.
    EXPECT_EQ(outcome.Result.TotalDamageTaken, 80);
    EXPECT_EQ(battle.EnemyShield(2), 0);
    EXPECT_EQ(RunState::CurrentHealth(), 0);
}

TEST(WholeBattle, ARelicCanWinItBeforeRoundOne) {
    TestBattle battle({Enemy().Health(8), Enemy().Health(3)}, {.relics = {"扩音喇叭", "安全帽"}});

    const BattleOutcome outcome = battle.AwaitOutcome();
    EXPECT_TRUE(outcome.IsVictory());
    // The fight is over before a round is counted, so no hand is dealt and no shield is left on
    // the player.
    EXPECT_EQ(outcome.Result.Rounds, 0);
    EXPECT_THAT(battle.Hand(), IsEmpty());
    EXPECT_EQ(battle.PlayerShield(), 0);
    EXPECT_THAT(battle.log.Problems(), IsEmpty());
}

TEST(WholeBattle, RelicsActAtTheirMoments) {
    TestBattle battle;
    // Created after TestBattle but before Start, since the plan needs the finished asset.
    const auto* witness = engine::Assets::Create<WitnessRelic>("证人");
    battle.Start({Enemy().Attacks(3)}, {.relics = {witness}, .parts = {rules::CyberPart::腿部}});
    battle.EndTurn(2);
    battle.GiveAndPlay("义体解放", {.part = rules::CyberPart::腿部});
    battle.Win();
    battle.AwaitOutcome();

    // The order is the point: at battle start the hand is empty, while at the first turn 5 cards
    // are dealt and the enemy's intent is set. Two enemy attacks of 3 leave 80 - 6 = 74.
    EXPECT_THAT(witness->moments, ElementsAre("start: 1 enemy, 0 in hand", "first turn: 5 in hand, True", "turn end",
                                              "turn end", "腿部", "end: True, run health 74"));
}

TEST(WholeBattle, RelicsKnowWhetherThisTurnHadAnAttack) {
    TestBattle battle({Enemy().Attacks(6)}, {.relics = {"降噪耳机"}});
    battle.Play("敲键盘");
    battle.EndTurn();
    // An attack was played in this turn, so all 6 damage gets through. In the next turn none is
    // played and nothing is lost, which also shows that the mark doesn't carry over.
    EXPECT_EQ(battle.PlayerHealth(), 74);
    battle.EndTurn();
    EXPECT_EQ(battle.PlayerHealth(), 74);
}

TEST(WholeBattle, AFailingRelicDoesNotSwallowTheOutcome) {
    TestBattle battle;
    auto* witness = engine::Assets::Create<WitnessRelic>("证人");
    witness->failsAtTheEnd = true;
    battle.Start({Enemy()}, {.relics = {witness}});
    battle.Win();
    // The relic's exception must not keep the outcome from being reported.
    EXPECT_TRUE(battle.AwaitOutcome().IsVictory());
}

TEST(WholeBattle, TheNextMayBeginInTheFrameThatClearsTheLast) {
    TestBattle battle;
    battle.Start({Enemy().Called("甲").Attacks(9), Enemy().Called("乙")});
    battle.EndTurn();
    battle.Win();
    battle.AwaitOutcome();

    // No frame passes between clearing and Begin, so whatever the old fight still has to tidy up
    // must not touch the new one.
    battle.Launcher().CleanupNow();
    ASSERT_TRUE(battle.Begin({.enemies = {Enemy().Called("丙").Health(6).Attacks(1).Build()}}));
    battle.Wait(1);

    // The player and 丙, with no one left over from the first fight.
    EXPECT_EQ(battle.Fight().All().size(), 2u);
    EXPECT_EQ(battle.Launcher().BattleIndex(), 2);
    EXPECT_TRUE(battle::BattleLauncher::AnyBattleRunning());
    EXPECT_TRUE(BattleLogFile::IsOpen());
    battle.EndTurn();
    battle.Play("敲键盘");
    EXPECT_TRUE(battle.AwaitOutcome().IsVictory());
    // Wounds add up over both fights: 80 - 9 - 1 = 70.
    EXPECT_EQ(RunState::CurrentHealth(), 70);
    EXPECT_THAT(LogFileLines(), testing::Not(testing::Contains(HasSubstr("甲"))));
    EXPECT_THAT(battle.log.Problems(), IsEmpty());
}

TEST(WholeBattle, TheSameSeedAndIndexWriteTheSameLog) {
    // The log also states the seed, so whole logs of different seeds would differ in any case.
    // Only the planning lines show whether the enemies really chose differently.
    const auto plans = [](Names lines) {
        std::erase_if(lines, [](const std::string& line) { return !base::Contains(line, "回合规划"); });
        return lines;
    };
    const Names first = LogOfRandomBattle(7, 3);
    EXPECT_EQ(LogOfRandomBattle(7, 3), first);
    EXPECT_NE(plans(LogOfRandomBattle(7, 4)), plans(first));
    EXPECT_NE(plans(LogOfRandomBattle(8, 3)), plans(first));
}

TEST(WholeBattle, ItNamesWhatReplaysIt) {
    TestBattle battle({Enemy()}, {.seed = 7, .battleIndex = 3});
    EXPECT_EQ(battle.Fight().DescribeBattleSeed(),
              "（本局主种子 7　战斗序号 3 —— 这两个值都相同，重开这一场才会完全复现；换掉主种子就是重掷整局随机）");
    EXPECT_THAT(LogFileLines(), testing::Contains("  本局种子　：7"));
}

TEST(WholeBattle, ItIsPlayableWhenTheLogCannotBeWritten) {
    TestBattle battle;
    // A file now holds the folder's name, so the log can't be opened there. It has to be written
    // before Start, which is when the log would open.
    base::WriteFile(battle.Folders().logs, "a file where the folder should be");
    battle.Start({Enemy().Health(6).Attacks(2)});
    EXPECT_FALSE(BattleLogFile::IsOpen());
    battle.EndTurn();
    battle.Play("敲键盘");
    EXPECT_TRUE(battle.AwaitOutcome().IsVictory());
}

}  // namespace
}  // namespace test
