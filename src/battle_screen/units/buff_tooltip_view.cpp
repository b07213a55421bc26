/*
 * Shows one shared panel that describes a buff beside the icon that was clicked. Toggle picks a
 * canvas above the icon, has Ensure make the panel or move it there, and lets Decide choose
 * between closing and showing. Show fills the labels, sizes the panel from the finished texts,
 * places it in canvas coordinates and only then activates it. The file-level reference to the
 * panel, with the buff and owner stored in it, is the state that these steps share.
 */
#include "battle_screen/units/buff_tooltip_view.h"

#include "battle_screen/units/buff_tooltip_layout.h"
#include "engine/assets/assets.h"
#include "engine/widgets/builders.h"
#include "rules/buffs/buff_instance.h"
#include "ui/screens/double_click.h"
#include "ui/text/battle_hud_font.h"
#include "ui/text/reward_text.h"

namespace battle_screen {

using namespace engine;
using buff_tooltip::Padding;

namespace {

constexpr Color TitleColor = ui::RewardText::PanelInk::Ink;
constexpr Color BodyColor = ui::RewardText::PanelInk::Description;

// Empty until the first Toggle. ResetStatics empties it again without destroying the panel, so the
// next Toggle makes a new one.
Ref<BuffTooltipView> instance;

/// The nearest canvas on which the closing click can be taken; failing that, the nearest of all.
Ref<Canvas> ResolveHostCanvas(Ref<Node> iconRect) {
    for (Ref<Node> node = iconRect; node; node = node->Parent()) {
        const Ref<Canvas> canvas = node->Get<Canvas>();
        const Ref<Raycaster> raycaster = node->Get<Raycaster>();
        if (canvas && canvas->IsEnabled() && raycaster && raycaster->IsEnabled()) return canvas;
    }
    return iconRect->GetInParents<Canvas>();
}

Ref<Label> MakeText(Ref<Node> parent, std::string name, float fontSize, Color color, TextAlignment alignment) {
    return MakeLabel(parent, std::move(name), place::Stretched(), "", color,
                     {.font = ui::BattleHudFont::Resolve(), .fontSize = fontSize, .alignment = alignment});
}

}  // namespace

void BuffTooltipView::Toggle(std::shared_ptr<rules::BuffInstance> buff, Ref<Node> iconRect, Ref<BuffBarView> owner) {
    // A missing buff or icon closes whatever is open, while a missing canvas below leaves the
    // panel as it is.
    if (!buff || !iconRect) return Close();
    const Ref<Canvas> host = ResolveHostCanvas(iconRect);
    if (!host) return;

    const Ref<BuffTooltipView> panel = Ensure(host);
    // With the panel open for one buff, a click on another icon of the same bar gives (true,
    // false, true), hence Show: the contents are replaced without closing first.
    if (Decide(IsOpen(), buff == panel->_openBuff, owner == panel->_openOwner) == TooltipAction::Close) {
        panel->CloseSelf();
    } else {
        panel->Show(std::move(buff), *iconRect, owner);
    }
}

void BuffTooltipView::Close() {
    if (instance) instance->CloseSelf();
}

void BuffTooltipView::CloseIfOwner(Ref<BuffBarView> owner) {
    // CloseSelf empties the stored owner, so a bar cannot close a panel that has since been opened
    // for another bar.
    if (instance && owner == instance->_openOwner) Close();
}

bool BuffTooltipView::IsOpen() {
    return instance && instance->IsActiveNow();
}

void BuffTooltipView::ResetStatics() {
    instance = {};
}

void BuffTooltipView::OnPointerClick(const PointerEvent& event) {
    if (event.button != MouseButton::Left) return;
    if (ui::DoubleClickRule::Allows(
            event, [] { return "收起Buff说明"; }, ui::HeldPressLog::Tagged("[Buff栏]")))
        CloseSelf();
}

Ref<BuffTooltipView> BuffTooltipView::Ensure(Ref<Canvas> host) {
    if (!instance) instance = Create(host);
    // The icon may sit on another canvas than last time. Show measures against the root's own
    // rectangle, so the move has to come first.
    if (instance->Owner().Parent() != &host->Owner()) instance->Owner().SetParent(&host->Owner());
    return instance;
}

Ref<BuffTooltipView> BuffTooltipView::Create(Ref<Canvas> host) {
    const Ref<Node> root = MakeNode(&host->Owner(), RootObjectName);
    // IsOpen reads this flag, so a panel that has been built but not yet filled counts as closed.
    root->SetActive(false);
    const Ref<BuffTooltipView> view = root->Add<BuffTooltipView>();
    view->BuildParts();
    return view;
}

void BuffTooltipView::BuildParts() {
    MakeImage(&Owner(), DimObjectName, place::Stretched(), DimColor)->pointerTarget = true;
    // Anchored to the bottom left corner because Show sets offsets that are measured from there.
    _panelRect = &MakeImage(&Owner(), "Panel", place::At(anchor::BottomLeft, {}, {}), PanelColor)->Owner();
    if (const auto* frame = Assets::Load<Sprite>("Art/UI/PanelFrame")) {
        MakeImage(_panelRect, "Frame", place::Stretched(-4), Color::White(), frame);
    }
    _title = MakeText(_panelRect, "Title", buff_tooltip::TitleFontSize, TitleColor, TextAlignment::Left);
    _body = MakeText(_panelRect, "Body", buff_tooltip::BodyFontSize, BodyColor, TextAlignment::TopLeft);
}

bool BuffTooltipView::IsActiveNow() const {
    return Owner().IsActiveSelf();
}

void BuffTooltipView::Show(std::shared_ptr<rules::BuffInstance> buff, const Node& iconRect, Ref<BuffBarView> owner) {
    _openBuff = std::move(buff);
    _openOwner = owner;
    _title->text = buff_tooltip::TitleTextOf(_openBuff->Data()->DisplayName());
    _body->text = buff_tooltip::BodyTextOf(_openBuff->Data()->Description());

    // Measured downwards from the panel's top. For a title height of 24 this is 14 + 24 = 38, and
    // the body starts 6 lower, at 44.
    const float titleBottom = Padding + buff_tooltip::TitleHeightOf(_title->text);
    _title->Owner().transform.Stretch(anchor::TopLeft, anchor::TopRight, {Padding, -titleBottom}, {-Padding, -Padding});
    _body->Owner().transform.SetOffsets({Padding, Padding}, {-Padding, -titleBottom - buff_tooltip::TitleBodyGap});

    const Rect canvas = Owner().LocalRect();
    const float height = buff_tooltip::PanelHeight(_title->text, _body->text);
    const Rect panel = buff_tooltip::Placement(CanvasRectOf(iconRect), buff_tooltip::PanelWidth, height, canvas.Width(),
                                               canvas.Height());
    _panelRect->transform.SetOffsets(panel.min, panel.max);

    Owner().SetActive(true);
    Owner().SetAsLastSibling();
}

void BuffTooltipView::CloseSelf() {
    _openBuff = nullptr;
    _openOwner = {};
    Owner().SetActive(false);
}

// Takes the target's world rectangle into the root's local space, then moves the origin to the
// root's bottom left corner. If the root spans -960 to 960, a local x of -900 becomes 60.
Rect BuffTooltipView::CanvasRectOf(const Node& target) const {
    const Placement root = Owner().CurrentPlacement();
    const Rect box = root.toWorld.Inverse().Bounds(target.WorldRect());
    return {box.min - root.rect.min, box.max - root.rect.min};
}

}  // namespace battle_screen
