/*
 * Finds the scene's fight, binds to it and opens the battle screen once for it. Every update looks
 * for a fight if there is none, subscribes to its events, and also treats a round number above
 * zero as a start. Both routes end in OpenHud, where the stage lets only the first request
 * through. Binding another fight resets the stage, the wait and the subscriptions, so the cycle
 * begins again.
 */
#include "battle_screen/screen/battle_hud_launcher.h"

#include "battle/fight/fight_manager.h"
#include "battle_screen/screen/battle_hud_screen.h"
#include "battle_screen/screen/hud_support.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/scene/scenes.h"
#include "ui/manager/battle_hooks.h"
#include "ui/manager/ui_manager.h"
#include "ui/screens/screen_ids.h"

namespace battle_screen {

using battle::FightManager;
using engine::Ref;

void BattleHudLauncher::VisitFields(engine::FieldVisitor& visit) {
    visit("fight", fight);
    visit("openOnBattleStart", openOnBattleStart);
    visit("closeOnBattleEnd", closeOnBattleEnd);
    visit("logProblems", logProblems);
    visit("giveUpAfter", giveUpAfter);
    visit("handGapRatio", handGapRatio);
    visit("showCursorProbe", showCursorProbe);
    tracer.VisitFields(visit);
}

void BattleHudLauncher::Bind(Ref<FightManager> newFight) {
    // Binding the same fight again must change nothing, or a screen already opened or closed would
    // be requested anew.
    if (newFight == _boundFight) return;
    // An empty list is also the sign by which OnUpdate knows that it has to subscribe.
    _fightEvents.clear();
    fight = _boundFight = newFight;
    if (newFight) _everBound = true;
    _hudStage = HudStage::NotRequested;
    _hudTuned = false;
    _waited = 0;
    tracer.Restart();
    // Giving up, or finding no UIManager, may have switched this component off.
    SetEnabled(true);
    if (logProblems) base::LogInfo("{}重新绑定到新的战斗：{}", HudTag, NameOr(newFight));
}

// Leaves the present binding alone when the scene has no fight.
void BattleHudLauncher::ResolveFight() {
    if (fight) return;
    if (const auto found = engine::Scenes::FindFirst<FightManager>()) Bind(found);
}

void BattleHudLauncher::EnsureBoundToLiveFight() {
    // While nothing has been bound, an empty result equals the empty binding and Bind returns
    // early, so the waiting time keeps adding up.
    if (!fight) Bind(engine::Scenes::FindFirst<FightManager>());
}

void BattleHudLauncher::OnUpdate() {
    EnsureBoundToLiveFight();
    // Tried again each frame until the screen is live.
    if (_hudStage == HudStage::Open && !_hudTuned) TryApplyHandGap();
    tracer.Update(_hudStage == HudStage::Open);

    if (!fight) return WaitForFight();
    if (_fightEvents.empty()) Subscribe();
    // An ordinary battle has announced its start before this component's first frame.
    if (fight->RoundNumber() > 0) HandleBattleStarted();
}

void BattleHudLauncher::OnImmediateGui() {
    if (showCursorProbe) _probe.Draw();
}

void BattleHudLauncher::WaitForFight() {
    _waited += engine::Clock::RealDelta();
    // With a limit of 5 the error comes once more than 5 seconds have passed; zero or less waits
    // without end. A launcher that has ever been bound does not complain.
    if (_everBound || !logProblems || giveUpAfter <= 0 || _waited <= giveUpAfter) return;
    base::LogError(
        "{}等了 {} 秒都没在场景里找到 FightManager，界面不会自动打开。"
        "检查场景里有没有挂 CombatPlayground（或别的东西）来搭战斗。这个物体之后不再重复报错。",
        HudTag, giveUpAfter);
    SetEnabled(false);
}

void BattleHudLauncher::Subscribe() {
    _fightEvents.push_back(fight->BattleStarted.Subscribe([this] { HandleBattleStarted(); }));
    _fightEvents.push_back(fight->BattleEnded.Subscribe([this](battle::BattleState) { HandleBattleEnded(); }));
}

void BattleHudLauncher::HandleBattleStarted() {
    if (openOnBattleStart) OpenHud();
}

void BattleHudLauncher::HandleBattleEnded() {
    if (closeOnBattleEnd) CloseHud();
}

void BattleHudLauncher::OpenHud() {
    // A closed stage is refused too, so the round check in OnUpdate cannot reopen the screen after
    // the battle.
    if (_hudStage != HudStage::NotRequested) return;
    const Ref<ui::UIManager> manager = ui::UIManager::Instance();
    if (!manager) {
        // With logging off the stage is untouched and the next frame tries again; with it on, one
        // error is logged and the component stops.
        if (!logProblems) return;
        base::LogError(
            "{}场景里没有 UIManager，界面打不开。跑一次 Tools → 战斗 → 一键生成战斗界面，或者手工往场景里放一个 UIManager。",
            HudTag);
        return SetEnabled(false);
    }
    // Set before the call, so a start announced while the screen is opening is not a second
    // request.
    _hudStage = HudStage::Open;
    manager->Open(ui::ScreenIds::BattleHud);
    const auto [live, cached] = manager->InstanceStats();
    base::LogInfo("{}已请求打开战斗界面。UIManager='{}'　活动日志={}　实例统计(在用/缓存)=({}, {})　当前界面栈={}",
                  HudTag, manager->Name(), manager->logActivity, live, cached, manager->DescribeStack());
}

void BattleHudLauncher::CloseHud() {
    _hudStage = HudStage::Closed;
    ui::CloseBattleScreen();
}

void BattleHudLauncher::TryApplyHandGap() {
    if (handGapRatio > 0) {
        const Ref<BattleHudScreen> screen = BattleHudScreen::Live();
        // Leaves the flag unset, which is what makes the next frame try again. A ratio of zero or
        // less skips this and counts as done.
        if (!screen) return;
        screen->SetHandGapRatio(handGapRatio);
        base::LogInfo("{}手牌间距 = 卡面宽度的 1 + {} 倍（测试场景专用）。", HudTag, base::Decimals(handGapRatio, 2));
    }
    _hudTuned = true;
}

}  // namespace battle_screen
