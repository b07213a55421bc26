/*
 * Drives the battle screen as a player would, with mouse, fingers and keys, and checks what it
 * shows, what can be reached and what it logs. BattleScreenDriver starts the game and a fight from
 * a BattlePlan, and input goes through named nodes or card views while the fight behind them is
 * read directly. The tests cover turns and cards, replaced art, the pause page, the launcher that
 * opens and closes the screen, and the diagnostic reports. Many of them wait or settle first,
 * because fades, card flights and the intent cover take time before a control can be used.
 */
#include <gmock/gmock.h>

#include "battle/enemies/enemy_brain.h"
#include "battle/units/health.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/screen/battle_hud_launcher.h"
#include "battle_screen/screen/battle_hud_screen.h"
#include "battle_screen/screen/wiring_report.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "battle_screen_fixture.h"
#include "engine/clock.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "run/state/run_state.h"
#include "ui/hooks/run_save_hook.h"
#include "ui/manager/ui_manager.h"
#include "ui/screens/double_click.h"

namespace battle_screen {
namespace {

using engine::Key;
using test::BattlePlan;
using test::BattleScreenDriver;
using testing::HasSubstr;
using testing::IsEmpty;

BattlePlan Against(int enemyHealth, int playerHealth = 80) {
    BattlePlan plan;
    plan.plainEnemyHealth = enemyHealth;
    plan.playerHealth = playerHealth;
    return plan;
}

bool IsInteractable(const test::Driver& game, std::string_view button) {
    // Expects the node to exist and to carry a Button itself, so it can't be asked about art that
    // lacks either.
    return game.Find(button)->Get<engine::Button>()->interactable;
}

/// A battle on a screen with this art in place of the shipped one.
void FightWithArt(BattleScreenDriver& game, std::string_view nodes) {
    // The doubled braces are Format's escape for single ones; only {} is filled in, with the child
    // nodes. The file is written before Restart, so that the restarted game finds it.
    game.WriteAsset("UI/BattleArt.json",
                    base::Format(R"({{ "class": "Template", "name": "Art", "children": [{}] }})", nodes));
    game.Restart();
    game.StartBattle({});
}

TEST(BattleHud, ShowsTheFirstTurnWithoutAComplaint) {
    BattlePlan plan;
    plan.deck.resize(8, "推诿");
    plan.enemies = {"订书鳄"};
    BattleScreenDriver game(plan);
    game.Wait(2.5f);

    EXPECT_EQ(game.TextOf("RoundText"), "第 1 回合");
    EXPECT_EQ(game.TextOf("EnergyText"), "3/3");
    // Five of the 8 cards are in the opening hand, which leaves 3.
    EXPECT_EQ(game.TextOf("DrawPileText"), "3");
    EXPECT_EQ(game.TextOf("DiscardPileText"), "0");
    EXPECT_EQ(game.TextOf("Player/Hp"), "80/80");
    // The clock stands still under the battle screen, so what moves on it can't depend on scaled
    // time.
    EXPECT_EQ(engine::Clock::Scale(), 0);
    EXPECT_THAT(game.log.Problems(), testing::Each(testing::Not(testing::ContainsRegex("战斗HUD|CardView|槽位"))));

    // Escape must not close the battle screen.
    game.PressKey(Key::Escape);
    game.Wait(0.5f);
    EXPECT_TRUE(game.Hud()->IsFullyShown());
}

TEST(BattleHud, ABattleIsWonWithTheMouse) {
    // One card deals 6, so 10 health takes two: the first is dragged to the enemy, the second
    // picked with a click and aimed with another.
    BattleScreenDriver game(Against(10));
    game.Drag(game.Card("敲键盘"), game.Slot());
    EXPECT_EQ(game.TextOf("EnergyText"), "2/3");
    EXPECT_EQ(game.TextOf("DiscardPileText"), "1");
    game.Click(game.Card("敲键盘"));
    game.Click(game.Slot());
    game.Settle();

    EXPECT_EQ(game.Hint(), "战斗胜利！");
    EXPECT_FALSE(IsInteractable(game, "NextTurn"));
    EXPECT_FALSE(IsInteractable(game, "Pause"));
    game.Screenshot("battle_won");
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST(BattleHud, ABattleIsLostByFingerAndTheNextOneStartsClean) {
    BattleScreenDriver game(Against(30, 12));
    // The limit of 10 turns keeps the loop from running on if the player never falls.
    for (int turn = 0; turn < 10 && !game.Fight().IsBattleOver(); ++turn) game.EndTurn(test::Pointing::Finger);
    EXPECT_EQ(game.Hint(), "战斗失败…");
    EXPECT_FALSE(IsInteractable(game, "NextTurn"));
    EXPECT_EQ(game.Hud()->Art().Hoisted("HealthBar")->Get<engine::Image>()->fillAmount, 0);
    game.Screenshot("battle_lost");
    const auto screen = game.Hud();

    // The first of these follows within the fade-out, the second after the screen has been put away.
    for (const float pause : {0.0f, 1.0f}) {
        game.Launcher().DestroyBattleRig();
        if (pause > 0) game.Wait(pause);
        game.StartBattle(Against(6));
        // The same screen is used again, so hint, health and panel must all be reset for the new
        // fight.
        EXPECT_EQ(game.Hud(), screen);
        EXPECT_EQ(game.Hint(), "");
        EXPECT_EQ(game.TextOf("Player/Hp"), "80/80");
        EXPECT_TRUE(game.Find("PlayerPanel"));
        game.TouchDown(game.Card("敲键盘"));
        game.TouchMove(game.Slot());
        game.TouchUp();
        EXPECT_EQ(game.Hint(), "战斗胜利！");
    }
    game.Launcher().CleanupNow();
    game.Wait(1);
    // Once the last fight is cleared and the fade is over, nothing may remain: no screen, no
    // stopped clock and no card in flight.
    EXPECT_FALSE(game.Find("UI_BattleHud"));
    EXPECT_EQ(engine::Clock::Scale(), 1);
    EXPECT_EQ(CardFlightView::ActiveCount(), 0);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST(BattleHud, AFullHandThatIsKeptIsPlayableInTheNextTurn) {
    BattlePlan plan;
    // Kept cards fill the hand: 5 at first, 10 after the next draw. The second EndTurn then starts
    // a turn with no room for new cards, so the old views themselves must become playable again.
    plan.deck.assign(10, "铁饭碗");
    BattleScreenDriver game(plan);
    game.EndTurn();
    game.EndTurn();

    ASSERT_EQ(game.Deck().HandCount(), 10);
    for (const auto& view : game.Hud()->Hand().row.CardViews()) EXPECT_TRUE(view->IsPlayable());
}

TEST(BattleHud, ShownAgainItStillHearsEachEventOnce) {
    BattleScreenDriver game;
    // Opening a screen that is already open must not subscribe it a second time, or each event
    // would be handled twice.
    const int listeners = game.Deck().HandChanged.SubscriberCount();
    ui::UIManager::Instance()->Open("BattleHud");
    game.Wait(0.5f);

    EXPECT_EQ(game.Deck().HandChanged.SubscriberCount(), listeners);
    game.EndTurn();
    EXPECT_EQ(game.TextOf("RoundText"), "第 2 回合");
}

// Within a short span after a press that ended a turn, further presses are ignored. The span is
// measured from the last press that took effect, so ignored ones don't prolong it. With three
// presses 0.3 s apart, the first ends round 1, the second is dropped and the third, some 0.6 s
// after the first, ends round 2.
TEST(BattleHud, APressSoonAfterTheTurnBeganIsTheTailOfTheOneThatEndedTheLast) {
    struct Presses {
        test::Pointing pointing;
        int count;
        /// From the end of one press to the start of the next.
        float apart;
        int round;
    };
    constexpr auto Mouse = test::Pointing::Mouse;
    constexpr auto Finger = test::Pointing::Finger;
    BattleScreenDriver game(Against(300));
    for (const auto& [pointing, count, apart, round] : {
             Presses{Mouse, 2, 0, 2},  // A double click.
             {Mouse, 3, 0, 2},
             {Finger, 2, 0, 2},
             {Mouse, 2, 0.3f, 2},  // A slow double click.
             {Mouse, 3, 0.3f, 3},  // Presses that keep coming end a turn every other time.
             {Mouse, 2, 0.5f, 3},  // A quick player who has seen the new hand land.
             {Mouse, 2, 1, 3},
             {Finger, 2, 1, 3},
         }) {
        SCOPED_TRACE(base::Format("{} presses {} s apart, by finger {}", count, apart, pointing == Finger));
        // The last fight's presses lie further back than a battle takes to come up on a floor.
        game.Wait(ui::DoubleClickSeconds);
        game.StartBattle(Against(300));
        for (int press = 0; press < count; ++press) {
            if (press > 0) game.Wait(apart);
            game.Activate("NextTurn", pointing);
        }
        game.Settle();
        EXPECT_EQ(game.Fight().RoundNumber(), round);
    }
    // The first five rows drop 1, 2, 1, 1 and 1 presses, and the last three drop none.
    EXPECT_EQ(game.log.Count("结束回合被忽略：离上一下生效的点击可能只隔了"), 6);

    // The button the screen draws itself where the art has none follows the same rule.
    FightWithArt(game, "");
    game.Click("EndTurnButton");
    game.Click("EndTurnButton");
    EXPECT_EQ(game.TextOf("RoundText"), "第 2 回合");
    game.Wait(1);
    game.Click("EndTurnButton");
    EXPECT_EQ(game.TextOf("RoundText"), "第 3 回合");
    // An ignored press is logged, but not as a problem.
    EXPECT_THAT(game.log.Problems(), testing::Each(testing::Not(HasSubstr("结束回合被忽略"))));
}

TEST(BattleHud, OnlyAHitThatGetsPastTheShieldShakesThePlayersPicture) {
    BattleScreenDriver game;
    const auto shake = game.Find("PlayerImage")->Get<RectHurtShake>();
    game.Player().Health()->AddShield(5);
    // The shield of 5 takes the whole hit, so no health is lost and the picture stays still.
    game.Player().Health()->TakeDamage(5);
    EXPECT_FALSE(shake->IsRunning());

    game.Player().Health()->TakeDamage(20);
    EXPECT_TRUE(shake->IsRunning());
    // 80 - 20 leaves 60, and 60 / 80 = 0.75.
    EXPECT_EQ(game.Hud()->Art().Hoisted("HealthBar")->Get<engine::Image>()->fillAmount, 0.75f);
}

TEST(BattleHud, TheCoverWaitsForAnIntentButNotForEver) {
    BattleScreenDriver game;
    // This brain never plans, so the slot bound to it shows no intent and the cover stays up after
    // the turn changes.
    const auto undecided = engine::Node::Create("没想好")->Add<battle::EnemyBrain>();
    game.Slot()->Bind(&game.Enemy(), undecided, {}, {});
    game.EndTurn();
    EXPECT_TRUE(game.Hud()->IsIntentGateUp());
    EXPECT_FALSE(game.CanReach(game.Card("推诿")));

    // Long enough for the cover's time limit to pass. It then gives way with a single log line,
    // and the cards can be reached.
    game.Wait(1.5f);
    EXPECT_TRUE(game.CanReach(game.Card("推诿")));
    EXPECT_EQ(game.log.Count("等意图超时"), 1);
}

TEST(BattleArt, WhatItLacksCostsAWarningAndTheScreenPlaysOn) {
    BattleScreenDriver game;
    // NextTurn is there without a Button, Energy has an Image but no text, and the other nodes are
    // missing altogether. Each of these gaps is reported once, and the screen puts its own
    // EndTurnButton in place.
    FightWithArt(game, R"({ "name": "NextTurn" }, { "name": "Energy", "components": [{ "class": "Image" }] })");

    EXPECT_EQ(game.log.Count("「NextTurn」没有 Button 组件"), 1);
    EXPECT_EQ(game.log.Count("没找到「Pause」节点"), 1);
    EXPECT_EQ(game.log.Count("没找到这些产品节点：Player、Turns、Deck1、Deck2"), 1);
    // The art's picture is made fully transparent, not removed.
    EXPECT_EQ(game.Find("Energy")->Get<engine::Image>()->color.a, 0);
    EXPECT_THAT(DescribeBattleArtOverlaps(*game.Hud()), HasSubstr("NextTurn × 出牌区 重叠 10000 平方单位"));
    game.Click("EndTurnButton");
    EXPECT_EQ(game.TextOf("RoundText"), "第 2 回合");
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST(PausePage, HoldsTheFightAndItsFlightsUntilThePlayerGoesOn) {
    BattleScreenDriver game;
    game.Click("NextTurn");
    game.Click("Pause");
    game.Wait(1);
    EXPECT_TRUE(game.Fight().IsPaused());
    // A second has gone by and cards are still in the air, so the pause holds their flights too.
    EXPECT_GT(CardFlightView::ActiveCount(), 0);
    EXPECT_FALSE(game.CanReach("NextTurn"));

    // Clicked twice on purpose: the refusal is shown to the player, but its explanation is logged
    // only once.
    game.ClickText("重新开始本场战斗");
    game.ClickText("重新开始本场战斗");
    EXPECT_TRUE(game.Sees("现在做不到"));
    EXPECT_EQ(game.log.Count("不是 bug"), 1);
    game.Screenshot("battle_paused");

    game.Tap("Resume");
    game.Settle();
    game.Drag(game.Card("推诿"), game.PlayZone());
    EXPECT_GT(game.Player().Health()->CurrentShield(), 0);
}

TEST(PausePage, ACardLetGoWhilePausedIsPlayableAgainOnceThePlayerGoesOn) {
    BattleScreenDriver game;
    game.TouchDown(game.Card("敲键盘"));
    game.TouchMove(game.Slot());
    // A second finger presses Pause while the first still holds the card over the enemy.
    game.Tap("Pause", 1);
    game.TouchUp();
    // Letting go during the pause plays nothing. The card must go back to the hand in a state from
    // which it can be dragged again.
    EXPECT_EQ(game.Enemy().Health()->CurrentHealth(), 30);

    game.Tap("Resume");
    game.Settle();
    game.Drag(game.Card("敲键盘"), game.Slot());
    EXPECT_LT(game.Enemy().Health()->CurrentHealth(), 30);
}

TEST(PausePage, AScreenThatIsClosedLeavesNoFightPaused) {
    BattleScreenDriver game;
    game.Click("Pause");
    // The page that could resume the fight goes away with the screen, so closing has to lift the
    // pause.
    ui::UIManager::Instance()->Close("BattleHud");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Fight().IsPaused());
}

TEST(PausePage, LeavingSavesOnceAPauseAndNeedsARun) {
    BattleScreenDriver game;
    int saves = 0;
    const auto counting = ui::RunSaveHook::OnSaveRequested.Subscribe([&] { ++saves; });
    // Without a run there is no way back to the title page. The page says so and stays, and the
    // second click doesn't save again.
    run::RunState::Reset();
    game.Click("Pause");
    game.ClickText("返回主界面");
    game.ClickText("返回主界面");
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(game.Sees("但回不到标题页"));
    game.Click("Resume");

    // Gives the game a title scene to go to, and the new battle brings a new pause, so one more
    // save is due.
    game.WriteAsset("Scenes/TitlePage.json", R"({ "class": "Scene", "nodes": [] })");
    game.StartBattle({});
    game.Click("Pause");
    game.ClickText("返回主界面");
    game.Step();
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(engine::Scenes::ActiveName(), "TitlePage");
    // Leaving must set the clock going again, or the title page would stand still.
    EXPECT_EQ(engine::Clock::Scale(), 1);
}

TEST(PausePage, DoesNothingWhileRewardsAreOpen) {
    BattleScreenDriver game;
    ui::RewardGate::Activate();
    game.Click("Pause");
    game.Click("Pause");
    EXPECT_FALSE(game.Fight().IsPaused());

    ui::RewardGate::Deactivate();
    // The page is opened while the gate is down, and the gate is then raised over it, to show that
    // its buttons are refused as well.
    game.Click("Pause");
    ui::RewardGate::Activate();
    for (const char* button : {"Resume", "Restart", "ReturnToMenu"}) game.Click(button);
    EXPECT_TRUE(game.Hud()->IsPausePageOpen());
    // Five clicks are refused in all but only four are logged, so the log doesn't hold one line
    // for each click.
    EXPECT_EQ(game.log.Count("被拦下"), 4);
}

TEST(BattleHudLauncher, AScreenClosedAtTheEndStaysClosedUntilTheNextFight) {
    BattleScreenDriver game;
    game.Launcher().CleanupNow();
    game.Step();
    // Placed in the scene before any fight starts, so that both fights reuse this launcher and its
    // setting.
    engine::Node::Create("开关")->Add<BattleHudLauncher>()->closeOnBattleEnd = true;

    for (int battle = 0; battle < 2; ++battle) {
        game.StartBattle(Against(6));
        game.Drag(game.Card("敲键盘"), game.Slot());
        game.Wait(1);
        EXPECT_EQ(game.Hud()->ScreenState(), ui::ScreenState::Hidden);
    }
    game.Launcher().CleanupNow();
    // Longer than the 10 s a launcher waits for a fight, so giving up by mistake would show among
    // the errors.
    game.Wait(11);
    EXPECT_EQ(game.log.Count("复用场景里的战斗界面开关（开关）"), 2);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST(BattleHudLauncher, GivesUpOnceWhenNoFightEverComes) {
    test::GameDriver game;
    const auto launcher = engine::Node::Create("开关")->Add<BattleHudLauncher>();
    // Just short of the 10 s limit, the launcher is still looking. The next wait goes past it and
    // leaves time for a second error, which must not come.
    game.Wait(9.5f);
    EXPECT_TRUE(launcher->IsEnabled());
    game.Wait(2);
    EXPECT_THAT(game.log.Errors(), testing::ElementsAre(HasSubstr("等了 10 秒都没在场景里找到 FightManager")));
}

TEST(HudDiagnostics, TheKeyTellsWhatTakesEachClick) {
    BattleScreenDriver game;
    const auto launcher = engine::Scenes::FindFirst<BattleHudLauncher>();
    // Switched on before the click, so that the tracer sees the click on Pause.
    launcher->showCursorProbe = launcher->tracer.logClicks = true;
    launcher->tracer.heartbeatInterval = 1;
    game.Click("Pause");
    game.PressKey(Key::F3);
    game.Wait(3);

    // One key press gives one report, and the cursor probe speaks once in 3 s although the
    // heartbeat interval is 1 s.
    EXPECT_EQ(game.log.Count("══════ 点击诊断（"), 1);
    EXPECT_TRUE(game.log.Has("UI_BattleHud/PausePage 吃掉了"));
    EXPECT_TRUE(game.log.Has("（屏幕 1920x1080，鼠标存在=True）　命中 "));
    EXPECT_TRUE(game.log.Has("鼠标心跳：位置=("));
    EXPECT_EQ(game.log.Count("鼠标探针：两套坐标一致"), 1);
    EXPECT_EQ(game.log.Count("── 接线自检 ──"), 1);
    EXPECT_THAT(game.Hud()->Diagnostics().DescribeHandIdentity(), HasSubstr("#5(手牌第 4 张)"));
}

TEST(HudDiagnostics, ReportsSurviveTheBattle) {
    BattleScreenDriver game;
    game.Launcher().CleanupNow();
    game.Wait(1);
    // The screen outlives the fight, so its reports can still be asked for. With deck, hand and
    // units gone, each must say what is missing instead of reading it.
    const HudDiagnostics& diagnostics = game.Hud()->Diagnostics();

    EXPECT_EQ(diagnostics.DescribeDeckState(), "牌组=【空】");
    EXPECT_THAT(diagnostics.DescribeHandSnapshot(), HasSubstr("—— 不在手牌里！"));
    EXPECT_THAT(diagnostics.DescribeEnemyPool(), HasSubstr("（没绑单位）"));
    EXPECT_THAT(diagnostics.DescribeClickability(), HasSubstr("界面状态：Hidden"));
    EXPECT_THAT(DescribeWiring(*game.Hud()), HasSubstr("手牌：? 张"));
}

}  // namespace
}  // namespace battle_screen
