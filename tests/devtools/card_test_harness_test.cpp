/*
 * Plays cards in the card test scene and checks the hand, the piles and the enemies together with
 * the text that the harness writes about them. A test acts through the panel, the harness's
 * actions or the deck itself, lets a frame pass so that the harness can compare the state before
 * and after, and then reads the log file. Expected texts are exact, so a change to a card, to the
 * deck or to the wording of the log shows up here.
 */
#include <gmock/gmock.h>

#include "devtools/card_test/card_test_harness.h"

#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/turn_scheduler.h"
#include "battle/launch/battle_launcher.h"
#include "battle/units/health.h"
#include "devtools/sandbox/combat_playground.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "rules/cards/card_instance.h"
#include "support/game/game_driver.h"

namespace devtools {
namespace {

using testing::HasSubstr;
using testing::Not;

class CardTest : public testing::Test {
protected:
    // The accessors below dereference whatever they find, so the harness, the playground and its
    // battle must exist before a test body runs.
    CardTest() { game.Step(2); }

    // These look their object up at every call instead of keeping it, because a restart of the
    // scene replaces the objects. They need a scene with a battle in it.
    static CardTestHarness& Harness() { return *engine::Scenes::FindFirst<CardTestHarness>(); }
    static CardTestActions& Actions() { return Harness().Actions(); }
    static battle::FightManager& Fight() { return *engine::Scenes::FindFirst<CombatPlayground>()->Fight(); }
    static battle::DeckManager& Deck() { return *engine::Scenes::FindFirst<CombatPlayground>()->Deck(); }
    // The index starts at 0 while the log numbers enemies from 1, so Enemy(1) appears there as #2.
    static battle::Health& Enemy(size_t index) { return *Fight().Enemies()[index]->Health(); }

    static rules::CardPtr Inject(const std::string& name) {
        Actions().InjectCard(engine::Assets::Load<rules::CardData>("Cards/" + name));
        // An injected card joins the hand at the end. When the injection is refused, this returns
        // the card that was last already.
        return Deck().Hand().back();
    }
    static bool PlayAtSecondEnemy(rules::CardPtr card) { return Deck().PlayCard(card, &Enemy(1).Owner()); }

    base::Path LogPath() const { return game.Folders().logs / "卡牌测试log.txt"; }
    std::string LogText() const { return base::ReadFile(LogPath()); }

    test::GameDriver game{"CardTest", {1920, 1080}};
};

TEST_F(CardTest, ThePanelFindsAndInjectsACardAndTheLogShowsWhatItsPlayChanged) {
    game.Wait(1);
    game.Screenshot("dev_card_test");
    EXPECT_THAT(LogText(), HasSubstr("--- 卡牌一览（50 种，来自运行时牌组「卡牌测试牌组」）---\n  1) "));
    // With an empty hand the injected card is sure to be at index 0, and the log entry below can
    // count the hand from 1 to 0.
    Deck().ExhaustHand();
    game.ClickText("卡牌搜索");
    // The typed text has nothing in common with the label 敲键盘, so the search must look at more
    // than the label.
    game.Type("KEYBOARD_s");
    game.Step(2);
    EXPECT_FALSE(game.Sees("入手　推诿"));
    game.ClickText("入手　敲键盘　（1 费 · Attack · SingleEnemy）");
    ASSERT_EQ(Deck().HandCount(), 1);

    ASSERT_TRUE(PlayAtSecondEnemy(Deck().Hand()[0]));
    // Changes are recorded by the frame, so the entry is there to read only after a step.
    game.Step();
    // The numbers follow from the card: 6 damage once takes 45 to 39, and the cost of 1 takes 99
    // energy to 98, far above the regular maximum of 3.
    EXPECT_THAT(LogText(), HasSubstr("\n[1] 第 1 回合　打出「敲键盘」\n"
                                     "    牌面：1 费 · Attack · SingleEnemy · 基础值 6 × 1 段\n"
                                     "    描述：造成 6 点伤害。\n"
                                     "    · 敌人「" +
                                     Enemy(1).Name() +
                                     "」#2：HP 45→39（-6）\n"
                                     "    · 牌堆：能量 99→98（-1）；手牌 1→0（-1）；弃牌堆 0→1（+1）\n"
                                     "    · 能量明细：99 →(-1 费用)→ 98（净 -1，现在 98/3）\n"
                                     "    · 手牌身份变化：离开 「敲键盘」\n"
                                     "    · 弃牌堆身份变化：加入 「敲键盘」\n"));
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST_F(CardTest, InjectionMovesACopyFromThePilesOrMakesOneUntilTheScreenIsFull) {
    const rules::CardPtr top = Deck().DrawPile().front();
    Actions().InjectCard(top->Data());
    // The pointers are equal, so the very instance from the draw pile was moved and no new one was
    // made.
    EXPECT_EQ(Deck().Hand().back(), top);
    EXPECT_EQ(Deck().DrawPileCount(), 44);
    EXPECT_THAT(Actions().LastStatus(), HasSubstr("（抽牌堆），手牌 6/10 张"));

    // The hand held 6 cards after the first injection, so six more make 12. That is past the limit
    // of 10 for drawing, which injection may exceed up to 12.
    for (int i = 0; i < 6; ++i) Inject("废纸");
    EXPECT_EQ(Actions().LastStatus(),
              "已入手「废纸」（新造实例），手牌 12/10 张；⚠ 已到/超过手牌上限，抽牌类效果会被静默截断");
    Inject("废纸");
    game.Step();
    EXPECT_EQ(Deck().HandCount(), 12);
    // The refused card is not counted: one moved from the pile and six newly made give 7.
    EXPECT_THAT(LogText(), HasSubstr("累计注入 7 张（其中新造 6 张）\n  · [测试台] 拒绝入手：手牌已满 12/12"));
    // Injections have lines of their own and must not be reported again as changes that happened
    // outside a play.
    EXPECT_THAT(LogText(), Not(HasSubstr("非出牌变化")));
}

TEST_F(CardTest, PlaysInTheFrameThatEndsTheTurnKeepTheirEffectAndTheirRound) {
    const rules::CardPtr first = Inject("敲键盘");
    const rules::CardPtr second = Inject("敲键盘");
    PlayAtSecondEnemy(first);
    PlayAtSecondEnemy(second);
    // No frame passes between the two plays and the end of the turn, so the harness sees all three
    // at once and has to sort them out afterwards.
    Deck().EndPlayerTurn();
    game.Step();

    const std::string text = LogText();
    // Cutting the text at the heading of the enemy's turn proves that both plays were written
    // before it. Their damage is reported as one sum, 2 × 6, from 45 to 33.
    const std::string thePlayersTurn = text.substr(0, text.find("--- 第 1 回合 · 敌方回合"));
    EXPECT_THAT(thePlayersTurn, HasSubstr("[2] 第 1 回合　打出「敲键盘」"));
    EXPECT_THAT(thePlayersTurn, HasSubstr("本帧一共打出 2 张牌，下面这份变化是它们的合集\n    · 敌人「" +
                                          Enemy(1).Name() + "」#2：HP 45→33（-12）\n"));
    EXPECT_THAT(text, HasSubstr("--- 第 2 回合 · 玩家回合 开始 ---"));
    // The new turn gives the regular 3 plus the bonus of 99.
    EXPECT_EQ(Deck().Energy(), 102);
}

TEST_F(CardTest, EndingTheTurnIsRefusedWhilePausedAndOutsideThePlayersTurn) {
    Fight().PauseCombat();
    Actions().EndTurn();
    EXPECT_EQ(Actions().LastStatus(), "战斗暂停中，已忽略");
    Fight().ResumeCombat();

    // Without a delay the enemy's turn can pass within a single step, as in the test above, and
    // the state waited for would never be seen.
    Fight().Scheduler()->phaseDelay = 1;
    Actions().EndTurn();
    ASSERT_TRUE(game.StepUntil([] { return Fight().State() == battle::BattleState::EnemyTurn; }));
    Actions().EndTurn();
    EXPECT_EQ(Actions().LastStatus(), "现在不是玩家回合（EnemyTurn），已忽略");
    // Of the three requests only the second was carried out.
    EXPECT_EQ(game.log.Count("[卡牌测试台] 结束玩家回合"), 1);
}

TEST_F(CardTest, RefillingEnemiesSaysThatAllAreDeadOnlyWhenTheyAre) {
    const auto refill = [] {
        Actions().RefillEnemies();
        return Actions().LastStatus();
    };
    EXPECT_EQ(refill(), "敌人本来就是满血");
    Enemy(0).Kill();
    // One enemy is dead and the other is at 3 of 45, so the message has to count one refilled and
    // one beyond healing. The next call finds nobody left to heal but must still mention the dead
    // one.
    Enemy(1).SetHealth(3);
    EXPECT_EQ(refill(), "敌人已补满（1 个），1 个已死亡、治不了（Heal 拒绝治疗死者）");
    EXPECT_EQ(Enemy(1).CurrentHealth(), 45);
    EXPECT_EQ(refill(), "活着的敌人本来就是满血，1 个已死亡、治不了（Heal 拒绝治疗死者）");
    Enemy(1).Kill();
    game.Step();
    EXPECT_THAT(refill(), HasSubstr("敌人已全部死亡"));
    EXPECT_THAT(LogText(), HasSubstr("=== 战斗结束：Victory（第 1 回合，共打出 0 张牌；"));
}

TEST_F(CardTest, ARepeatedRefusalIsRecordedOnce) {
    const rules::CardPtr unplayable = Inject("废纸");
    for (int i = 0; i < 2; ++i) {
        // The frame after each attempt gives the harness two separate chances to report the same
        // refusal.
        EXPECT_FALSE(Deck().PlayCard(unplayable));
        game.Step();
    }
    EXPECT_EQ(game.log.Count("[卡牌测试台] 出牌被拒："), 1);
}

TEST_F(CardTest, SwitchingItOffTakesTheBonusAwayAndTheFileOnlyEverGrows) {
    Harness().SetEnabled(false);
    EXPECT_EQ(Deck().TurnEnergyBonus(), 0);
    EXPECT_THAT(LogText(), testing::EndsWith("  · [测试台] 停止记录（组件被禁用/场景卸载）。\n"));
    Harness().SetEnabled(true);
    game.Step();
    EXPECT_EQ(Deck().TurnEnergyBonus(), 99);
    EXPECT_EQ(game.log.Count("开始记录 → "), 2);
    // Recording starts twice, but the line about the bonus comes once, although the bonus was
    // taken away and given back.
    EXPECT_EQ(game.log.Count("无限能量 buff 已挂上"), 1);

    const std::string yesterday = LogText();
    game.Restart("CardTest");
    game.Step();
    // The old text must still be at the front after a restart, which shows that the file is
    // continued and not begun again.
    EXPECT_THAT(LogText(), testing::StartsWith(yesterday));
}

TEST_F(CardTest, ABattleThatIsClearedAwayLeavesThePanelWaiting) {
    PlayAtSecondEnemy(Inject("敲键盘"));
    // The battle goes away in the same frame as the play, so the harness first looks for changes
    // when there is nothing left to compare with.
    engine::Scenes::FindFirst<battle::BattleLauncher>()->CleanupNow();
    game.Step(3);
    EXPECT_TRUE(game.Sees("等待调试台开战"));
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST_F(CardTest, AFileThatCannotBeWrittenLeavesTheConsoleLines) {
    base::RemoveFile(LogPath());
    // A folder now has the name of the log file, so opening it for writing fails. Two actions
    // follow, yet the failure is announced once.
    base::CreateFolders(LogPath());
    Actions().DrawOneCard();
    Actions().RefillEnergy();
    game.Step();
    EXPECT_EQ(game.log.Count("写日志文件失败"), 1);
    EXPECT_TRUE(game.log.Has("[卡牌测试台] 能量已补到 99/3"));
    EXPECT_TRUE(game.Sees("⚠ 日志文件写入失败"));
}

}  // namespace
}  // namespace devtools
