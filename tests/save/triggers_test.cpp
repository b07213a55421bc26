/*
 * Tests what makes the game save by itself: arriving on a floor, using a shop or a charging post,
 * winning a battle and finishing its rewards. Some tests walk the floor as a player does; others
 * send a request straight to the hook. They then compare the slot on disk and the number of log
 * lines. The rest cover refusals, failed writes and the queue of steps for the next frame.
 */
#include "encounters/rewards/reward_panel.h"
#include "engine/scene/scenes.h"
#include "run/state/run_state.h"
#include "save/save_bootstrap.h"
#include "save/saved_game.h"
#include "save/triggers/save_point_capture.h"
#include "save/triggers/save_tick.h"
#include "save/triggers/scene_event_save.h"
#include "ui/hooks/run_save_hook.h"

namespace save {
namespace {

using engine::Scenes;
using run::RunState;
using Kind = ui::SceneInteractionKind;

class Triggers : public testing::Test, public test::SavedGame {
protected:
    // A new game has begun and been saved on Floor1 before each test's own first line.
    Triggers() { Choose("打卡上班"); }

    static bool Request(Kind kind) { return ui::SceneInteractionSave::Request(kind); }
    int SavesFor(std::string_view label) const { return log.Count(base::Format("「{}」→ 已自动存一次场景点", label)); }

    // Stops just short of the thing and uses it from there: the shop stands at 8 and is used from
    // 7.5, the charging post at 14 from 13.5.
    void UseWhatStandsAt(float x) {
        WalkRightUntil([x] { return Scenes::FindByTag("Player")->WorldPosition().x > x; });
        PressKey(engine::Key::E);
        Wait(0.5f);
    }
};

TEST_F(Triggers, EveryFloorIsSavedOnArrivalButTheTitlePageIsNot) {
    EXPECT_EQ(Slot().continuePoint.sceneName, "Floor1");
    EXPECT_FALSE(Slot().runState.deck.empty());

    WriteFloor("", "Upstairs");
    // A run at 0 health must be stored with 1. The single log line below also shows that loading
    // the title page saves nothing.
    RunState::SetHealth(0);
    for (const char* scene : {"Upstairs", "TitlePage"}) {
        Scenes::Load(scene);
        Step(3);
        EXPECT_EQ(Slot().continuePoint.sceneName, "Upstairs");
    }
    EXPECT_EQ(Slot().runState.currentHealth, 1);
    EXPECT_EQ(log.Count("（0 血已按 1 血存档）"), 1);
}

TEST_F(Triggers, ShopsChargingPostsVictoriesAndRewardsAreSaved) {
    UseWhatStandsAt(7.5f);
    EXPECT_EQ(SavesFor("进商店"), 1);
    RunState::SpendGold(50);
    ClickText("离开");
    Wait(0.5f);
    EXPECT_EQ(SavesFor("退出商店"), 1);
    // 200 less the 50 spent inside, so this is the save made on leaving and not the one made on
    // entering.
    EXPECT_EQ(Slot().runState.gold, 150);

    UseWhatStandsAt(13.5f);
    EXPECT_EQ(SavesFor("进火堆"), 1);
    ClickText("离开（什么都不做）");
    Wait(0.5f);
    EXPECT_EQ(SavesFor("退出火堆"), 1);

    // Walking on to the monster at 20 starts the battle by itself.
    WalkRightUntil(test::InBattle);
    Wait(1);
    WinBattle();
    EXPECT_EQ(SavesFor("战斗收尾"), 1);
    EXPECT_EQ(Slot().runBattleCount, 1);
    // The panel is looked up again before each step, since it may be gone after the first.
    for (int step = 0; step < 2 && encounters::RewardPanel::Instance(); ++step)
        encounters::RewardPanel::Instance()->SkipCurrentStep();
    EXPECT_EQ(SavesFor("奖励领完"), 1);
}

TEST_F(Triggers, ARepeatedOrMinorEventIsNotSaved) {
    // Repeats are judged by kind: closing right after opening is accepted, a second opening is
    // not. It is refused in the same frame and one frame later, which makes the 2 dropped, and
    // accepted after two.
    EXPECT_TRUE(Request(Kind::ShopOpen));
    EXPECT_TRUE(Request(Kind::ShopClose));
    EXPECT_FALSE(Request(Kind::ShopOpen));
    Step();
    EXPECT_FALSE(Request(Kind::ShopOpen));
    Step();
    EXPECT_TRUE(Request(Kind::ShopOpen));
    EXPECT_EQ(SceneEventSave::CurrentThrottle().DroppedCount(), 2);

    for (const int minor : {0, 3, 6, 7, 10, 11, -1, 99}) EXPECT_FALSE(Request(static_cast<Kind>(minor))) << minor;
    Fight("Near");
    EXPECT_FALSE(Request(Kind::CampfireEnter));
    EXPECT_TRUE(Request(Kind::BattleWrapUp));

    SaveBootstrap::Detach();
    EXPECT_FALSE(Request(Kind::RewardFlowEnd));
    EXPECT_FALSE(ui::RunSaveHook::IsConnected());
}

TEST_F(Triggers, ABattleThatCouldNotBeReplayedIsSavedAsAScenePoint) {
    Fight("Near");
    const BattleStart start = *PendingBattleSnapshot::Current();
    const std::function<void(BattleStart&)> damages[] = {
        [](BattleStart& broken) { broken.Snapshot.masterSeed = 0; },
        [](BattleStart& broken) { broken.BattleIndex = 0; },
        [](BattleStart& broken) { broken.EncounterKey = " "; },
        [](BattleStart& broken) { broken.SceneName = ""; },
    };
    // The intact snapshot is saved first in each round, so the slot has to change from "battle" to
    // "scene" because of the one damaged field.
    for (const auto& damage : damages) {
        PendingBattleSnapshot::Arm(start);
        ui::RunSaveHook::RequestSave();
        EXPECT_EQ(Slot().continuePoint.kind, "battle");

        BattleStart broken = start;
        damage(broken);
        PendingBattleSnapshot::Arm(broken);
        ui::RunSaveHook::RequestSave();
        EXPECT_EQ(Slot().continuePoint.kind, "scene");
    }
    EXPECT_EQ(log.Count("改为存场景点"), 4);
}

TEST_F(Triggers, AFullDiskKeepsTheLastSaveAndPlayGoesOn) {
    // The 5 gold exist in memory alone, since the save fails; continuing must bring back 200, not
    // 205.
    RunState::AddGold(5);
    test::FailingFiles::Install([](auto operation, auto) { return operation == "write"; });
    EXPECT_FALSE(Request(Kind::ShopOpen));
    EXPECT_TRUE(log.Has("写「场景点」失败"));
    Relaunch();
    Choose("继续委托");
    EXPECT_EQ(RunState::Gold(), 200);
    EXPECT_TRUE(RunState::HasRun());
}

TEST_F(Triggers, AQueuedStepThatThrowsDoesNotStopTheOthers) {
    std::string order;
    SaveTick::NextFrame([] { throw std::runtime_error("boom"); });
    SaveTick::NextFrame([&] {
        order += "a";
        // A step queued while the queue is running waits for the following frame, so one Step
        // gives "a" and the next "ab".
        SaveTick::NextFrame([&] { order += "b"; });
    });
    Step();
    EXPECT_EQ(order, "a");
    Step();
    EXPECT_EQ(order, "ab");
}

}  // namespace
}  // namespace save
