/*
 * Opens the shop panel on an instance of the authored layout and handles buying and the free
 * removal there. TryOpen puts the state of the visit into the panel before Build, because Build
 * already fills the shelf and draws from that state. A click on the shelf sets the selection, the
 * information area buys what is selected, and the removal goes through the card picker. Changes to
 * the selection, the stock or the removal are followed by Refresh, which draws everything again
 * from the current state.
 */
#include "encounters/shop/shelf/shop_template_panel.h"

#include "base/guarded.h"
#include "base/numbers.h"
#include "encounters/pickers/card_picker_panel.h"
#include "encounters/shop/shop_texts.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "rules/relics/relic_hooks.h"
#include "run/state/run_state.h"
#include "ui/text/reward_text.h"

namespace encounters {
namespace {

using namespace shop_binding;
using engine::Node;
using engine::Ref;
using run::RunState;

constexpr OverlayKind Kind{.nodeName = "商店面板（模板）",
                           .logTag = shop_text::LogTag,
                           .secondOpenWarning = "已经有一个模板商店开着了 —— 这次触发被忽略。"};

// Names looked up in the authored layout. Canvas and Leave are required, while a layout without
// Remove still opens.
constexpr const char* RootCanvasNode = "Canvas";
constexpr const char* LeaveNode = "Leave";
constexpr const char* RemoveNode = "Remove";
constexpr const char* RemovePickerHint = "点一张牌立刻从牌组移除；只这一次，取消不消耗次数。";
constexpr const char* RemovePickerPickedLabel = "已移除";

/// Empty, with a warning, when it cannot be done.
Ref<Node> InstantiateLayout() {
    const engine::Template* layout = nullptr;
    TryStep("读取商店模板", [&] { layout = engine::Assets::Load<engine::Template>(TemplateResourcePath); });
    if (!layout) {
        base::LogWarning("[商店] 找不到商店模板「{}」—— 这次退回旧商店面板。", TemplateResourcePath);
        return {};
    }
    Ref<Node> instance;
    // The second warning is for an instantiation that ran through and still gave nothing; a step
    // that threw makes TryStep return false and skips it.
    if (TryStep("实例化商店模板", [&] { instance = layout->Instantiate(); }) && !instance) {
        base::LogWarning("[商店] 实例化商店模板没有得到任何东西 —— 这次退回旧商店面板。");
    }
    return instance;
}

}  // namespace

ShopTemplatePanel::ShopTemplatePanel() : Overlay(Kind) {}

Ref<ShopTemplatePanel> ShopTemplatePanel::TryOpen(ShopStock items, PurchaseDelivery onBought, Callback onClosed,
                                                  ShopServicesUsed used, Callback onRemoved) {
    // The panel that is already open is returned as it is. The stock and the callbacks of this
    // call are dropped.
    if (const Ref<ShopTemplatePanel> open = Instance()) {
        open->Warn(Kind.secondOpenWarning);
        return open;
    }
    const Ref<Node> layout = InstantiateLayout();
    if (!layout) return {};
    layout->SetName(std::string(Kind.nodeName));

    const Ref<ShopTemplatePanel> panel = layout->Add<ShopTemplatePanel>();
    panel->_items = std::move(items);
    panel->_onBought = std::move(onBought);
    panel->_onRemoved = std::move(onRemoved);
    panel->_freeCardUsed = used.freeCard;
    panel->_removal = FreeRemoval(used.removal);
    panel->Begin(std::move(onClosed));
    // Stays false both when Build returns false and when it throws, so either way the half-built
    // panel is torn down below.
    bool built = false;
    TryStep("搭建模板商店", [&] { built = panel->Build(); });
    if (built) return panel;

    TryStep("拆掉没建成的商店面板", [&] { panel->Abandon(); });
    return {};
}

void ShopTemplatePanel::Select(int itemIndex) {
    // Selected() indexes the stock without an upper check and relies on this one. An index out of
    // range leaves the earlier selection in place.
    if (itemIndex < 0 || itemIndex >= base::Count(_items)) return;
    _selectedIndex = itemIndex;
    Refresh();
}

// The purse and the item are copies from before the sale, and the way back is built on them. With
// a PayPrice of 50, SpendGold takes 50; if the delivery throws, the unsold item and the old coupon
// state are put back and AddGold returns the same 50.
void ShopTemplatePanel::BuySelected() {
    const ShopPurse purse = Purse();
    if (!IsOpen() || !CanBuy(Selected(), purse)) return;
    const int index = _selectedIndex;
    const ShopItem item = _items[index];
    const int pay = purse.PayPrice(item);

    // Has to come before the delivery, which expects a price already taken. The delivery that
    // ShopEncounter passes also requests a save, and by then the gold must be gone.
    RunState::SpendGold(pay);
    _items[index] = item.AsSold();
    if (purse.IsFirstCardFree(item.Kind())) _freeCardUsed = true;
    if (!Deliver(item, pay)) {
        _items[index] = item;
        _freeCardUsed = purse.freeCardUsed;
        RunState::AddGold(pay);
    }
    Refresh();
}

// Opening the picker uses nothing up. The removal is spent in RemoveCardChosen once a card has
// been picked, so the refusals here leave it available.
void ShopTemplatePanel::OpenRemovePicker() {
    if (!_removal.CanRemove()) {
        Warn("这次进店已经移除过一张牌了 —— 这个按钮本不该还能点。");
    } else if (RunState::DeckInstances().empty()) {
        Warn("牌组是空的 —— 「免费移除一张牌」这一步没有可选的牌（这次次数不消耗）。");
    } else if (CardPickerPanel::Instance()) {
        Warn("已经有一个选牌面板开着了 —— 「免费移除一张牌」这次不打开（次数不消耗）。");
    } else {
        // Holds a reference that can become empty, since the shop panel may be gone by the time a
        // card is picked; the pick is then ignored.
        const auto onPick = [shop = Ref(this)](const rules::CardPtr& card) {
            if (shop) shop->RemoveCardChosen(card);
        };
        TryStep("打开选牌面板（免费移除一张牌）", [&] {
            CardPickerPanel::Open(shop_text::RemovePickerTitle, RemovePickerHint, RunState::DeckInstances(), 1, {},
                                  RemovePickerPickedLabel, onPick, {});
        });
    }
}

void ShopTemplatePanel::RemoveCardChosen(rules::CardPtr card) {
    // When the removal fails, the callback is not called, so the visit does not record it as used.
    if (!_removal.TryRemove(std::move(card), "—— 本次次数不消耗。")) return;
    // Called through a copy, because OnClosing clears the member and could do so while the
    // callback is running.
    if (const Callback onRemoved = _onRemoved) TryStep("移除之后的回调", onRemoved);
    Refresh();
}

bool ShopTemplatePanel::Build() {
    // The chain stops at the first part that is missing, and TryOpen then gives up the panel.
    // BindCanvas also creates the gold line that Refresh writes to, so it must succeed before the
    // first Refresh.
    if (!BindCanvas() || !_info.Bind(&Owner(), [this] { BuySelected(); }) || !BindLeaveButton()) return false;
    BindRemoveButton();
    // Before the shelf is filled: the card faces keep their own fonts.
    ApplyCjkFont(Owner());
    _shelf.Bind(&Owner(), _items, [this](int itemIndex) { Select(itemIndex); });
    Refresh();
    LogPanelSummary();
    return true;
}

bool ShopTemplatePanel::BindCanvas() {
    const Ref<Node> node = FindDeep(&Owner(), RootCanvasNode);
    const Ref<engine::Canvas> canvas = node ? node->Get<engine::Canvas>() : nullptr;
    if (!canvas) {
        ReportMissingNode(node ? "Canvas（缺 Canvas 组件）" : RootCanvasNode);
        return false;
    }
    canvas->sortingOrder = SortingOrder;
    // A shop that cannot be clicked could never be left.
    engine::EnsureEventSystem();
    TryStep("暗底", [&] { MakeDim(node, DimAlpha); });
    _goldLine = MakePurse(node);
    return true;
}

bool ShopTemplatePanel::BindLeaveButton() {
    const LabelledButton leave = FindButton(&Owner(), LeaveNode);
    if (!leave) {
        ReportMissingNode(LeaveNode);
        return false;
    }
    leave.button->OnClick([this] { Close(); });
    ShowText(leave.label, shop_text::LeaveLabel, ui::PanelInk::Ink);
    return true;
}

void ShopTemplatePanel::BindRemoveButton() {
    _removeButton = FindButton(&Owner(), RemoveNode);
    if (_removeButton) {
        _removeButton.button->OnClick([this] { OpenRemovePicker(); });
    } else {
        ReportMissingNode(RemoveNode);
    }
}

void ShopTemplatePanel::LogPanelSummary() const {
    base::LogInfo(
        "[商店] 正在使用模板商店面板。本店功能：{}{}。",
        _removeButton ? "「免费移除一张牌」（Remove，一次）" : "**没有**「免费移除一张牌」（缺 Remove 节点）",
        Purse().freeCardAvailable ? "；白嫖券：本店第一张买下的卡牌 0 金（无按钮）" : "；没有白嫖券（未拥有该遗物）");
}

// Null until something is selected. The pointer goes into _items, so after a purchase it shows the
// sold copy that took the item's place.
const ShopItem* ShopTemplatePanel::Selected() const {
    return _selectedIndex < 0 ? nullptr : &_items[_selectedIndex];
}

// Made anew at each call, so gold that changed elsewhere is seen. BuySelected keeps one purse for
// the whole sale for the opposite reason: it needs the state before it.
ShopPurse ShopTemplatePanel::Purse() const {
    return {RunState::Gold(), rules::RelicHooks::HasFreeShopCard(), _freeCardUsed};
}

bool ShopTemplatePanel::Deliver(const ShopItem& item, int paid) const {
    const PurchaseDelivery deliver = _onBought;
    if (!deliver) {
        Warn("面板没有接「发货」回调 —— 这一件买了也不会进包（金币已扣）。");
        return true;
    }
    // The text is only the label of the step. The refund it mentions is made by BuySelected when
    // it gets false.
    return TryStep(base::Format("发货（已退回 {} 金）", paid), [&] { deliver(item, paid); });
}

void ShopTemplatePanel::Refresh() const {
    TryStep("刷新商店面板（面板继续开着）", [this] {
        _goldLine->text = GoldLine(RunState::Gold());
        _info.Show(Selected(), Purse());
        _removeButton.Show(_removal.CanRemove(), _removal.RemoveLabelFor());
        _shelf.Refresh(_items);
    });
}

}  // namespace encounters
