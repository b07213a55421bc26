/*
 * Logs clicks, a regular heartbeat, a check that the screen exists and a fuller diagnosis. Update
 * drives all of it: the timers and the heartbeat advance only while hudOpened is true, whereas the
 * key and the click log work without it. The elapsed times and the marks for reports already made
 * sit in _progress, so the timed reports come once until Restart clears it. The reports still
 * write a line when the screen or the UI manager cannot be found.
 */
#include "battle_screen/screen/click_tracer.h"

#include "battle_screen/screen/battle_hud_screen.h"
#include "battle_screen/screen/pointer_reports.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "ui/layers/ui_layer_roots.h"
#include "ui/manager/ui_manager.h"
#include "ui/screens/screen_ids.h"

namespace battle_screen {

using base::Format;
using engine::Input;
using engine::Ref;

namespace {

constexpr const char* NoScreenNote = "（拿不到 HUD 实例）";

// Lists the layers with their child counts, which shows whether the layers were built and which of
// them hold any screens.
std::string DescribeUiRoot() {
    const auto roots = engine::Scenes::FindFirst<ui::UILayerRoots>();
    if (!roots) return "场景里连 UILayerRoots（UIRoot）都没有 —— 说明 UIManager 的初始化没跑到搭建层级那一步。";
    std::string text = Format("UIRoot='{}'　子节点 {} 个：", roots->Name(), roots->Owner().ChildCount());
    for (const auto& child : roots->Owner().Children())
        text += Format("{}（{} 个子界面）　", child->Name(), child->ChildCount());
    return text;
}

void LogClick() {
    const engine::Vec2 point = Input::MousePosition();
    base::LogInfo("{}鼠标左键按下：位置={}（屏幕 {}，鼠标存在={}）　{}", HudTag, DescribePoint(point),
                  DescribeSize(engine::Screen::Size()), Input::Touches().empty(),
                  BattleHudScreen::Live() ? DescribePointerHits(point) : NoScreenNote);
}

void LogHeartbeat() {
    base::LogInfo("{}鼠标心跳：{}　编辑器有焦点={}", HudTag,
                  BattleHudScreen::Live() ? DescribePointerCompact() : NoScreenNote, Input::HasFocus());
}

}  // namespace

void ClickTracer::VisitFields(engine::FieldVisitor& visit) {
    visit("diagnoseKey", diagnoseKey);
    visit("autoDiagnoseAfter", autoDiagnoseAfter);
    visit("logClicks", logClicks);
    visit("heartbeatInterval", heartbeatInterval);
    visit("hudCheckAfter", hudCheckAfter);
}

void ClickTracer::Update(bool hudOpened) {
    if (hudOpened) RunTimers();
    if (ui::UIInputReader::WasKeyPressedThisFrame(diagnoseKey)) DumpClickDiagnosis(Format("按下了 {}", diagnoseKey));
    if (logClicks && Input::WasMousePressed()) LogClick();
    if (!hudOpened || heartbeatInterval <= 0) return;
    _progress.heartbeat += engine::Clock::RealDelta();
    if (_progress.heartbeat < heartbeatInterval) return;
    // The overshoot is dropped: with an interval of 1 and frames of 0.3 s, a line comes every 1.2
    // s.
    _progress.heartbeat = 0;
    LogHeartbeat();
}

// With the default times the check falls due at 1 s and the diagnosis at 2 s. One long frame can
// make both due, and the check then goes first.
void ClickTracer::RunTimers() {
    _progress.hudOpenedFor += engine::Clock::RealDelta();
    const auto isDue = [&](float after) { return after > 0 && _progress.hudOpenedFor >= after; };
    if (!_progress.hudChecked && isDue(hudCheckAfter)) CheckHudArrived();
    if (!_progress.diagnosed && isDue(autoDiagnoseAfter)) {
        DumpClickDiagnosis(Format("界面打开后 {} 秒（自动）", base::Decimals(autoDiagnoseAfter, 1)));
    }
}

void ClickTracer::CheckHudArrived() {
    // Set before the early returns, so a failed check counts as made and does not log its error
    // again on every frame.
    _progress.hudChecked = true;
    const Ref<ui::UIManager> manager = ui::UIManager::Instance();
    if (!manager) return base::LogError("{}请求打开界面后仍拿不到 UIManager —— 界面不可能被打开。", HudTag);
    if (BattleHudScreen::Live()) {
        return base::LogInfo(
            "{}界面实例已就绪（BattleHud）。如果屏幕上还是看不到它，那是渲染/层级问题，不是「没建出来」。", HudTag);
    }
    base::LogError(
        "{}请求打开界面后 {} 秒仍拿不到 BattleHudScreen 实例。\n  界面栈：{}\n  IsOpen(BattleHud)={}\n"
        "  常见原因：① 界面模板没加载出来（前面应该有一条「[UI] 」的加载错误，可打开 UIManager 的活动日志）；"
        "② 注册表没有禁止返回键，界面刚打开就被关掉了；③ 缺少 UI 根节点。",
        HudTag, base::Decimals(hudCheckAfter, 1), manager->DescribeStack(), manager->IsOpen(ui::ScreenIds::BattleHud));
    base::LogError("{}{}", HudTag, DescribeUiRoot());
}

void ClickTracer::DumpClickDiagnosis(std::string_view reason) {
    // A diagnosis asked for by key sets this too, and so cancels the automatic one if that is
    // still to come.
    _progress.diagnosed = true;
    const Ref<ui::UIManager> manager = ui::UIManager::Instance();
    if (!manager) return base::LogWarning("{}点击诊断：场景里没有 UIManager，查不了。", HudTag);
    const Ref<BattleHudScreen> screen = BattleHudScreen::Live();
    base::LogInfo("{}══════ 点击诊断（{}）══════\n  界面栈：{}\n{}", HudTag, reason, manager->DescribeStack(),
                  screen ? screen->Diagnostics().DescribeClickability()
                         : "  ✗ 拿不到 BattleHudScreen 实例（界面没建出来 / 已经被关掉）\n");
    manager->DiagnosePointer();
}

}  // namespace battle_screen
