/*
 * Takes three buttons from a template and turns them into walking and interacting. A `HoldButton`
 * reports press and release to `SetDirectionHeld`, which updates the held state and pushes the
 * resulting axis to the mover; a click on the third button goes to `MapInteraction`. Each update
 * asks whether the map is blocked, and a change hides or shows the buttons. A template that does
 * not load, or lacks a part, costs a warning, and the buttons bound so far stay.
 */
#include "world/hud/touch_controls.h"

#include "base/guarded.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "ui/screens/double_click.h"
#include "world/hud/map_hud_state.h"
#include "world/player/map_interaction.h"
#include "world/player/map_player_mover.h"

namespace world {
namespace {

using engine::Node;
using engine::Ref;

void Warn(std::string_view message) {
    base::LogWarning("{}{}", MapHudRules::LogTag, message);
}

// A step that throws is abandoned at that point, and the caller carries on after the warning.
void WarnOnFailure(std::string_view complaint, const std::function<void()>& step) {
    if (const auto failure = base::Attempt(step)) Warn(std::string(complaint) + failure->message);
}

/// The buttons' pictures say what they do.
void HideCaption(Node& button) {
    WarnOnFailure("隐藏按钮自带文字失败（只影响显示，按钮照样能点）：", [&] {
        const auto caption = button.GetInChildren<engine::Label>(engine::Inactive::Include);
        // A label on the button's own node is left alone, since switching that node off would take
        // the button with it.
        if (caption && &caption->Owner() != &button) caption->Owner().SetActive(false);
    });
}

}  // namespace

void MapTouchControls::Build(Ref<MapPlayerMover> mover, Ref<MapInteraction> interaction) {
    _mover = mover;
    _interaction = interaction;
    BindTemplate();
    // Comes after the binding, so that the buttons collected in `_buttons` get the state too.
    ApplyBlocked(MapHudState::IsBlockedNow(), true);
}

void MapTouchControls::BindTemplate() {
    const engine::Template* buttons = nullptr;
    WarnOnFailure(base::Format("加载 {} 抛异常：", TemplateResourcePath),
                  [&] { buttons = engine::Assets::Load<engine::Template>(TemplateResourcePath); });
    if (!buttons) {
        return Warn(
            base::Format("找不到 {} —— 手机上不会出现左右/Inter 按钮（键盘仍然可用；交互提示与 E 键照常工作）。",
                         TemplateResourcePath));
    }
    Ref<Node> copy;
    WarnOnFailure("从模板绑定按钮失败（只影响手机按钮）：", [&] {
        copy = buttons->Instantiate();
        copy->SetName("Move (Runtime)");
        // The copy as a whole is never meant to be seen; `Adopt` switches each button on once it
        // has been moved out.
        copy->SetActive(false);
        BindDirectionButton(copy, LeftNodeName, -1);
        BindDirectionButton(copy, RightNodeName, 1);
        BindInteractButton(copy);
    });
    // Outside the guarded step, so that the copy goes even if binding fails halfway. Buttons
    // already adopted have another parent by now and survive it.
    if (copy) copy->Destroy();
}

void MapTouchControls::BindDirectionButton(Ref<Node> copy, std::string_view name, int direction) {
    const Ref<Node> node = FindChild(copy, name);
    if (!node) return Warn(base::Format("模板里找不到方向按钮「{}」。", name));
    Adopt(*node);
    // A missing `Button` is no obstacle here: holding works through `HoldButton`, and only the
    // `interactable` switch is lost.
    if (const auto button = node->Get<engine::Button>()) _buttons.push_back(button);
    node->GetOrAdd<HoldButton>()->Bind(this, direction);
    HideCaption(*node);
}

void MapTouchControls::BindInteractButton(Ref<Node> copy) {
    const Ref<Node> node = FindChild(copy, InteractNodeName);
    if (!node) return Warn(base::Format("模板里找不到交互按钮「{}」。", InteractNodeName));
    Adopt(*node);
    const auto button = node->Get<engine::Button>();
    if (!button)
        return Warn(
            base::Format("交互按钮「{}」上没有 Button 组件 —— 按钮点不了（键盘 E 仍可用）。", InteractNodeName));
    // Drops the handlers that came with the template, and so has to precede the one added below.
    button->Clicked.Clear();
    // What the tap opens (a shop's 离开, a talk, the lift's relics) comes under the finger; its second half must not
    // press that, nor open again what the first half of a double click on 离开 has just closed.
    ui::DoubleClickRule::AskBeforeClick(
        *button, [] { return "地图交互键"; }, ui::HeldPressLog::Tagged(MapHudRules::LogTag));
    // The references are tested at the click, as the controls or the interaction may be gone by
    // then.
    button->OnClick([self = Ref<MapTouchControls>(this)] {
        if (self && !self->IsBlocked() && self->_interaction) self->_interaction->PressInteract();
    });
    _buttons.push_back(button);
    HideCaption(*node);
}

void MapTouchControls::Adopt(Node& node) {
    node.SetParent(&Owner());
    node.SetActive(true);
}

Ref<Node> MapTouchControls::FindChild(Ref<Node> root, std::string_view name) {
    return root ? root->FindDescendant(name) : nullptr;
}

// With left held, pressing right gives 1 - 1 = 0 and the player stands; letting go of left then
// gives 1. A direction of 0 changes nothing and only pushes the present value again.
void MapTouchControls::SetDirectionHeld(int direction, bool held) {
    if (direction < 0) held ? _moveState.PressLeft() : _moveState.ReleaseLeft();
    if (direction > 0) held ? _moveState.PressRight() : _moveState.ReleaseRight();
    Push();
}

void MapTouchControls::OnUpdate() {
    ApplyBlocked(MapHudState::IsBlockedNow(), false);
}

void MapTouchControls::ApplyBlocked(bool blocked, bool force) {
    // An empty `_blocked` equals neither true nor false, so the first call goes through even
    // without `force`. After that, an unchanged value stops here.
    if (std::exchange(_blocked, blocked) == blocked && !force) return;
    const auto group = Owner().GetOrAdd<engine::CanvasGroup>();
    group->alpha = blocked ? MapHudRules::HiddenAlpha : MapHudRules::VisibleAlpha;
    group->interactable = !blocked;
    group->blocksPointer = !blocked;
    for (const Ref<engine::Button>& button : _buttons) {
        if (button) button->interactable = !blocked;
    }
    // A finger may still be down as the buttons vanish, so the player is stopped here. Unblocking
    // does not bring the hold back; it takes a new press.
    if (blocked) ReleaseAll();
}

void MapTouchControls::ReleaseAll() {
    _moveState.ReleaseAll();
    // Passes the 0 on to the mover, which would otherwise keep the last direction it was given.
    Push();
}

void MapTouchControls::Push() {
    if (_mover) _mover->SetHorizontal(_moveState.Horizontal());
}

void HoldButton::Bind(Ref<MapTouchControls> owner, int direction) {
    _controls = owner;
    _direction = direction;
}

void HoldButton::OnPointerDown(const engine::PointerEvent& event) {
    // Walking into a monster opens a battle under the finger.
    ui::DoubleClickRule::Note(event, _direction < 0 ? "地图：向左走" : "地图：向右走");
    Report(true);
}

// Lifting, sliding off and being disabled may each report the end of one press; releasing twice
// does no harm, as it only sets a flag to false.
void HoldButton::Report(bool held) {
    if (_controls) _controls->SetDirectionHeld(_direction, held);
}

}  // namespace world
