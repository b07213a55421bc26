/*
 * Builds and drives the campfire panel, which swaps a page of three choices with a page of cards
 * to forge. Open stores the deck and callbacks and then shows the panel. A clicked card first goes
 * to the ForgeConfirmState, and CommitForge takes it from there. Resting and forging both end in
 * Finish, which marks the panel as used, runs the opener's callback and closes; leaving just
 * closes. Drawing of cards runs inside Guard, so that a failure leaves the panel usable.
 */
#include "encounters/campfire/campfire_panel.h"

#include "base/log.h"
#include "encounters/campfire/forge_pages.h"
#include "encounters/campfire/forge_rules.h"
#include "encounters/overlay/panel_art.h"
#include "engine/assets/assets.h"
#include "run/rewards/boss_relic_rules.h"
#include "run/state/run_state.h"
#include "ui/buttons/usable_look.h"
#include "ui/text/reward_text.h"

namespace encounters {

using namespace engine;

namespace {

constexpr OverlayKind Kind{
    .nodeName = "火堆面板",
    .logTag = "[火堆]",
    .secondOpenWarning = "已经有一个火堆面板开着了 —— 这次触发被忽略。",
    .buttonFontSize = 24,
};

constexpr std::string_view ConfirmFailure = "锻造确认层画不出来，这次点卡不生效（已回到锻造列表）：";

// Heights are measured from the panel's centre with y pointing up, so the lower edge lies at minus
// this value.
constexpr float PanelHalfHeight = Overlay::BackgroundSize.y / 2;
constexpr float PanelTitleY = 300;
constexpr float PanelTitleHeight = 60;
constexpr float PanelHintY = 240;
constexpr float PanelHintHeight = 44;
// The title's box ends at 300 - 30 = 270. The hint's box reaches from 218 to 262, which leaves 8
// between them.
constexpr float TitleBoxBottom = PanelTitleY - PanelTitleHeight / 2;
constexpr float HintBoxBottom = PanelHintY - PanelHintHeight / 2;

constexpr float ChoiceButtonWidth = 560;
constexpr float ChoiceButtonHeight = 96;
constexpr float ChoiceFirstButtonY = 90;
constexpr float ChoiceButtonStepY = 130;
constexpr int ChoiceButtonCount = 3;
constexpr float ChoiceButtonMinGap = 24;
constexpr float ChoiceButtonHintGap = 40;
constexpr float ChoiceButtonPanelMargin = 40;
constexpr float ChoiceLabelPaddingX = 24;
// The padding is taken off both sides: 560 - 48 = 512.
constexpr float ChoiceLabelMaxWidth = ChoiceButtonWidth - 2 * ChoiceLabelPaddingX;
constexpr float ChoiceLabelBaseFontSize = 36;
constexpr float ChoiceLabelMinFontSize = 20;

constexpr Vec2 ChoiceButtonPosition(int index) {
    // The three centres lie at 90, -40 and -170.
    return {0, ChoiceFirstButtonY - ChoiceButtonStepY * static_cast<float>(index)};
}

constexpr Rect ChoiceButtonEdges(int index) {
    return Rect::Around(ChoiceButtonPosition(index), {ChoiceButtonWidth, ChoiceButtonHeight});
}

// These checks stop the build when a changed size makes boxes collide. As it stands, the hint ends
// 80 above the first button, buttons are 34 apart, and the last one ends at -218, so the half
// height must be at least 258.
static_assert(TitleBoxBottom >= HintBoxBottom + PanelHintHeight);
static_assert(HintBoxBottom - ChoiceButtonEdges(0).max.y >= ChoiceButtonHintGap);
static_assert(ChoiceButtonEdges(0).min.y - ChoiceButtonEdges(1).max.y >= ChoiceButtonMinGap);
static_assert(ChoiceButtonEdges(ChoiceButtonCount - 1).min.y >= ChoiceButtonPanelMargin - PanelHalfHeight);

/// None until it has been asked for; null when it is missing.
std::optional<const Sprite*> choiceButtonSprite;

const Sprite* LoadChoiceButtonSprite() {
    // A null sprite counts as an answer too, so a missing picture is looked up and warned about
    // once until ResetStatics.
    if (choiceButtonSprite) return *choiceButtonSprite;
    choiceButtonSprite = Assets::Load<Sprite>(CampfirePanel::ChoiceButtonSpritePath);
    if (!*choiceButtonSprite) {
        base::LogWarning("[火堆] 找不到按钮底图「{}」（它必须是一张 UI 图片）—— 三个按钮保持纯色。",
                         CampfirePanel::ChoiceButtonSpritePath);
    }
    return *choiceButtonSprite;
}

/// The choices keep a wider margin than other captions, and a larger smallest size.
void ApplyChoiceLabelStyle(Label& label) {
    label.Owner().transform = place::Centred({}, {ChoiceLabelMaxWidth, ChoiceButtonHeight});
    label.fontSize = label.maxFontSize = ChoiceLabelBaseFontSize;
    label.minFontSize = ChoiceLabelMinFontSize;
    // Captions stay on one line and shrink from 36 down to 20 at the smallest, which matters when
    // a refusal reason makes the first one long.
    label.bestFit = true;
    label.wrap = false;
}

/// Why the player may not rest; none when they may.
std::optional<std::string> RestRefusal() {
    std::string reason;
    if (run::BossRelicRules::IsCampfireRestBlocked(run::RunState::OwnedRelics(), reason)) return reason;
    return std::nullopt;
}

}  // namespace

CampfirePanel::CampfirePanel() : Overlay(Kind) {}

// The sprite and the check hooks are static and outlast every panel, so they have to be reset by
// hand.
void CampfirePanel::ResetStatics() {
    choiceButtonSprite.reset();
    BuildUiForCheck = nullptr;
    BuildConfirmForCheck = nullptr;
}

Ref<CampfirePanel> CampfirePanel::Open(int healAmount, rules::CardList deck, Callback onRest, ForgeCallback onForge,
                                       Callback onClosed, const Sprite* background, const Sprite* buttonSprite) {
    return OpenOne<CampfirePanel>(Kind, [&](CampfirePanel& panel) {
        // The members are filled before Show, which is handed the function that builds the page.
        panel._deck = std::move(deck);
        panel._onRest = std::move(onRest);
        panel._onForge = std::move(onForge);
        // The builder captures healAmount and the panel by reference, so it must run before Open
        // returns.
        panel.Show(std::move(onClosed), background, buttonSprite,
                   [&] { BuildUiForCheck ? BuildUiForCheck() : panel.BuildUi(healAmount); });
    });
}

// Lets go of the callbacks, with whatever they captured, and of the cards held for the preview and
// the confirmation.
void CampfirePanel::OnClosing() {
    _confirmState.Clear();
    _previewed = nullptr;
    _onRest = nullptr;
    _onForge = nullptr;
}

void CampfirePanel::BuildUi(int healAmount) {
    MakeText(Root(), "标题", {0, PanelTitleY}, {1500, PanelTitleHeight}, 40, "充电桩", {1, 0.75f, 0.4f, 1});
    _hint = MakeText(Root(), "提示", {0, PanelHintY}, {1500, PanelHintHeight}, 26,
                     "选一个：休息回血 / 锻造升级一张牌 / 离开（什么都不做）", {0.85f, 0.85f, 0.9f, 1});

    _choicePage = MakePage(Root(), "选择");
    const TextButton rest = MakeChoiceButton(0, base::Format("休息（回复 {0} 点生命）", healAmount),
                                             button_color::Accept, [this] { ChooseRest(); });
    MakeChoiceButton(1, "锻造（升级一张牌）", {0.24f, 0.32f, 0.5f, 1}, [this] { EnterForge(); });
    MakeChoiceButton(2, "离开（什么都不做）", button_color::Neutral, [this] { Close(); });
    // This sets the look and the caption. ChooseRest asks again, so the refusal also holds for a
    // direct call.
    if (const std::optional<std::string> reason = RestRefusal()) {
        ui::UsableLook::Apply(*rest.button, false);
        rest.label->text = "休息（" + *reason + "）";
        _hint->text += "　" + *reason;
    }
    // Kept after the reason has been added, so that ExitForge brings back the full hint.
    _choiceHint = _hint->text;

    _forgePage = MakePage(Root(), "锻造选牌", false);
    // The cards get a page of their own, so clearing it for another page leaves the back button in
    // place.
    _forgeGrid = MakePage(_forgePage, "牌面网格");
    MakeButton(_forgePage, "返回", {0, -300}, {200, 48}, button_color::Neutral, [this] { ExitForge(); });
}

Overlay::TextButton CampfirePanel::MakeChoiceButton(int index, const std::string& label, Color fallbackColor,
                                                    Callback onClick) {
    const TextButton made = MakeButton(_choicePage, label, ChoiceButtonPosition(index),
                                       {ChoiceButtonWidth, ChoiceButtonHeight}, fallbackColor, std::move(onClick));
    PanelArt::Apply(made.image, LoadChoiceButtonSprite());
    ApplyChoiceLabelStyle(*made.label);
    return made;
}

void CampfirePanel::ChooseRest() {
    if (_used) return;
    if (const std::optional<std::string> reason = RestRefusal()) return Warn("休息被禁用：" + *reason);
    // A copy is passed because closing empties _onRest, possibly while the callback is still
    // running.
    Finish(Callback(_onRest));
}

void CampfirePanel::EnterForge() {
    _choicePage->SetActive(false);
    _forgePage->SetActive(true);
    HidePreview();
    // Each entry starts again at the first page and builds it anew.
    ShowForgePage(0);
    _hint->text = "点一张牌把它升级（右键看升级后的效果）；已经升级过的牌不会出现在这里";
}

void CampfirePanel::ShowForgePage(int pageIndex) {
    // The large card belongs to a card of the page that is going.
    HidePreview();
    Guard("锻造页的牌面画不出来（「返回」仍然可用）：", [&] {
        ClearPage(_forgeGrid);
        BuildForgeGrid(*this, _forgeGrid, _deck, pageIndex);
    });
}

void CampfirePanel::ExitForge() {
    HidePreview();
    _forgePage->SetActive(false);
    _choicePage->SetActive(true);
    _hint->text = _choiceHint;
}

void CampfirePanel::ShowUpgradePreview(const rules::CardPtr& card) {
    if (!IsOpen() || !IsRealCard(card) || !_confirmState.CanShowPreview()) return;
    // A second right click on the card takes its upgrade away again, as it does on the other overlays' cards.
    if (card == _previewed) return HidePreview();
    HidePreview();
    Guard("强化预览画不出来（不影响选牌强化）：", [&] {
        BuildUpgradePreview(*this, RaiseLayer(_previewLayer, "升级预览"), *card);
        // Set only once the card is drawn. After a failed build the next right click therefore
        // tries again instead of hiding.
        _previewed = card;
    });
}

void CampfirePanel::HidePreview() {
    _previewed = nullptr;
    if (_previewLayer) _previewLayer->SetActive(false);
}

void CampfirePanel::ChooseForge(const rules::CardPtr& card) {
    // TryOpen comes last because it changes the state; a click refused by the earlier tests leaves
    // it idle.
    if (!IsOpen() || _used || !_confirmState.TryOpen(card)) return;
    const bool built = Guard(ConfirmFailure, [&] {
        if (BuildConfirmForCheck) return BuildConfirmForCheck(card);
        HidePreview();
        ShowForgeList(false);
        BuildForgeConfirm(*this, RaiseLayer(_confirmLayer, "锻造确认"), _confirmState);
    });
    // The list may already be hidden and the state is pending. Without this the player would see
    // no list, and TryOpen would refuse every further card.
    if (!built) CancelForgeConfirm();
}

void CampfirePanel::CancelForgeConfirm() {
    // Nothing pending means nothing to undo, so a late cancel after a commit doesn't bring the
    // list back.
    if (!_confirmState.Cancel()) return;
    Guard(ConfirmFailure, [&] {
        if (_confirmLayer) _confirmLayer->SetActive(false);
        ShowForgeList(true);
    });
}

void CampfirePanel::CommitForge() {
    if (_used) return;
    const rules::CardPtr card = _confirmState.TryCommit();
    // The bound function holds its own copies of the callback and the card, which outlast the
    // clearing in OnClosing. Without a callback the panel still finishes.
    if (card) Finish(_onForge ? std::bind_front(_onForge, card) : Callback());
}

Ref<Node> CampfirePanel::RaiseLayer(Ref<Node>& layer, std::string name) {
    // The reference is the caller's own field, so the page made here is found again on the next
    // call.
    if (!layer) layer = MakePage(Root(), std::move(name));
    ClearPage(layer);
    layer->SetAsLastSibling();
    layer->SetActive(true);
    return layer;
}

void CampfirePanel::ShowForgeList(bool shown) {
    _forgePage->SetActive(shown);
    // The hint hangs under the root and not under the forge page, so it has to be switched
    // separately.
    _hint->Owner().SetActive(shown);
}

void CampfirePanel::Finish(const Callback& choice) {
    // Set before the callback runs, so that a further choice made meanwhile is refused. Guard
    // catches what the callback throws, and the panel closes either way.
    _used = true;
    if (choice) Guard("回调抛异常：", choice);
    Close();
}

}  // namespace encounters
