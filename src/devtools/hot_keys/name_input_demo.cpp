/*
 * Decides when the name entry screen opens: at the start of the scene, later once nothing stands
 * in its way, or on request by key or button. All these paths end in OpenScreen, which checks for
 * a UI manager and an already open screen. A start that comes at a bad moment leaves
 * `_askWhenFree` set, and OnUpdate looks at it each frame until the screen may open.
 */
#include "devtools/hot_keys/name_input_demo.h"

#include "base/log.h"
#include "engine/assets/field_visitor.h"
#include "engine/debug_gui/immediate_gui.h"
#include "engine/input/input.h"
#include "run/story/player_name.h"
#include "save/name_entry/name_input_screen.h"
#include "ui/manager/ui_manager.h"
#include "ui/text/battle_hud_font.h"

namespace devtools {
namespace {

using engine::ImmediateGui;
using run::PlayerName;

void OnNameChanged(const std::string& newName) {
    base::LogInfo(
        "[名字输入] 名字已改为「{}」。对话中出现 [playerName] 的地方会显示这个名字（对话开始时自动同步到黑板）。",
        newName);
}

}  // namespace

void NameInputDemoBootstrap::OpenScreen() {
    const engine::Ref<ui::UIManager> manager = ui::UIManager::Instance();
    if (!manager) {
        base::LogWarning(
            "[名字输入] 这个场景里没有 UIManager，界面打不开。（测试场景是自动生成的，正常应该有一个 UI 物体；"
            "如果是自己搭的场景，见 Documentation/UI-场景手动搭建指南.md）");
        return;
    }
    // Lets the key, the button and the delayed question call this without checking first.
    if (!save::NameInputScreen::IsOpen()) save::NameInputScreen::Open();
}

void NameInputDemoBootstrap::VisitFields(engine::FieldVisitor& visit) {
    visit("openOnStart", openOnStart);
    visit("reopenKey", reopenKey);
    visit("showHint", showHint);
}

void NameInputDemoBootstrap::OnStart() {
    // Subscribed before the early return, so that a change of name is logged even where
    // `openOnStart` is off.
    _nameChanged = PlayerName::Changed.Subscribe(OnNameChanged);
    if (!openOnStart) return;
    if (PlayerName::HasName()) {
        base::LogInfo("[名字输入] 已有名字「{}」，按 {} 可以改。", PlayerName::Get(), reopenKey);
    } else if (const std::string reason = save::NameInputScreen::WhyNotNow(); !reason.empty()) {
        base::LogInfo("[名字输入] 还没有名字，但现在先不问：{}", reason);
        _askWhenFree = true;
    } else {
        OpenScreen();
    }
}

void NameInputDemoBootstrap::OnUpdate() {
    if (_askWhenFree && save::NameInputScreen::WhyNotNow().empty()) {
        _askWhenFree = false;
        // The name is looked up again, since it may have been set during the wait. The flag is
        // already cleared, so the question comes at most once for each start.
        if (!PlayerName::HasName()) OpenScreen();
    }
    if (engine::Input::WasKeyPressed(reopenKey)) OpenScreen();
}

void NameInputDemoBootstrap::OnImmediateGui() {
    if (!showHint) return;
    const engine::TextStyle style{.font = ui::BattleHudFont::Resolve(), .fontSize = 16};
    ImmediateGui::Box({12, 12, 420, 96});
    ImmediateGui::Label({24, 20, 396, 24},
                        base::Format("主角名：{}　（最长 {} 个字）", PlayerName::Get(), PlayerName::MaxLength), style);
    ImmediateGui::Label({24, 46, 396, 24}, base::Format("按 {} 或点右边按钮改名", reopenKey), style);
    // The button ends at 420 across and 100 down, inside the box, which ends at 432 and 108.
    if (ImmediateGui::Button({328, 72, 92, 28}, "改名")) OpenScreen();
}

}  // namespace devtools
