/*
 * Runs a shop visit on a panel whose widgets are built in code. Open fills in the stock, the
 * callbacks and what the visit has already used, and BuildUi then reads those fields. A purchase
 * or service is settled in the panel's own state first, then passed to the opener through a
 * callback, and the texts are brought up to date last. The removal and coupon pages are containers
 * made hidden with the buttons and filled each time they are entered.
 */
#include "encounters/shop/plain/shop_panel.h"

#include "encounters/overlay/panel_art.h"
#include "encounters/shop/plain/shop_steps.h"
#include "encounters/shop/shop_roller.h"
#include "encounters/shop/shop_texts.h"
#include "rules/cards/card_data.h"
#include "rules/relics/relic_hooks.h"
#include "run/state/run_state.h"
#include "ui/buttons/usable_look.h"
#include "ui/text/reward_text.h"

namespace encounters {
namespace {

using run::RunState;
using ui::PanelInk;

constexpr OverlayKind Kind{.nodeName = "商店面板",
                           .logTag = shop_text::LogTag,
                           .secondOpenWarning = "已经有一个商店开着了 —— 这次触发被忽略。",
                           .dimAlpha = 0.82f,
                           .buttonFontSize = 22};

constexpr engine::Color TitleColor{1, 0.9f, 0.6f, 1};
constexpr engine::Color RemoveButtonColor{0.42f, 0.3f, 0.24f, 1};

// Turns a service button into a greyed one that tells why. A button that was not made, such as the
// coupon's without its relic, is passed over; one that was made must have its label, which is
// written without a test.
void ShowSpent(const Overlay::TextButton& service, std::string label) {
    if (!service.button) return;
    ui::UsableLook::Apply(*service.button, false);
    service.label->text = std::move(label);
}

}  // namespace

ShopPanel::ShopPanel() : Overlay(Kind) {}

engine::Ref<ShopPanel> ShopPanel::Open(ShopStock items, PurchaseDelivery onBought, Callback onClosed,
                                       const engine::Sprite* background, const engine::Sprite* buttonSprite,
                                       const rules::CardRewardPool* freeCardPool, CouponDelivery onFreeCardTaken,
                                       ShopServicesUsed used, Callback onRemoved, CouponDraw onFreeCardsDrawn) {
    // The fields have to be set before Show, because building the content reads the stock, the
    // removal state and the coupon state.
    return OpenOne<ShopPanel>(Kind, [&](ShopPanel& panel) {
        panel._items = std::move(items);
        panel._onBought = std::move(onBought);
        panel._removal = FreeRemoval(used.removal);
        panel._onRemoved = std::move(onRemoved);
        panel._freeCardPool = freeCardPool;
        panel._onFreeCardTaken = std::move(onFreeCardTaken);
        panel._onFreeCardsDrawn = std::move(onFreeCardsDrawn);
        panel._freeCardUsed = used.freeCard;
        // An empty list counts as "not drawn yet": the optional stays unset and the first visit to
        // the coupon page rolls. A list with cards is taken over and shown again unchanged.
        if (!used.couponChoices.empty()) panel._freeCardChoices = std::move(used.couponChoices);
        panel.Show(std::move(onClosed), background, buttonSprite,
                   buildUiForCheck ? buildUiForCheck : Callback([&] { panel.BuildUi(); }));
    });
}

// Sells one item. An index outside the stock, a sold item or a failed payment ends the call with
// nothing changed here.
void ShopPanel::Buy(int index) {
    if (!IsOpen() || index < 0 || index >= base::Count(_items)) return;
    // A copy, since the entry in the stock is replaced below while the delivery still needs the
    // item as it was sold.
    const ShopItem item = _items[index];
    // Sold is tested first, so a second click on the same item does not reach SpendGold.
    if (item.Sold() || !RunState::SpendGold(item.Price())) return;

    // Marked before the delivery runs, so a delivery that throws or calls Buy again finds the item
    // already sold.
    _items[index] = item.AsSold();
    // The handler is copied because closing the panel clears `_onBought`; a delivery that closes
    // the shop would otherwise destroy the function it is running in.
    if (const PurchaseDelivery deliver = _onBought) Guard("购买回调抛异常：", [&] { deliver(item, item.Price()); });
    RefreshGold();
    RefreshButtons();
}

// Opens the removal page at its first page, index 0. The other page is hidden first, and the
// page's choice comes back through RemoveChosen.
void ShopPanel::EnterRemoveStep() {
    if (!_removal.CanRemove() || !_removeStep) return;
    HideSteps();
    ShowRemoveStep({*this, _removeStep}, 0, [this](rules::CardPtr card) { RemoveChosen(std::move(card)); });
}

void ShopPanel::RemoveChosen(rules::CardPtr card) {
    // When the removal is turned down, the page stays as it is and the opener hears nothing.
    if (!_removal.TryRemove(std::move(card), "。")) return;
    HideSteps();
    ShowSpent(_removeButton, _removal.RemoveLabelFor());
    RefreshGold();
    // Copied for the same reason as in Buy: OnClosing clears the member, perhaps while the
    // callback runs.
    if (const Callback onRemoved = _onRemoved) Guard("移除之后的回调抛异常：", onRemoved);
}

// Cancelling the page leaves `_freeCardUsed` false, so it can be entered again and shows the same
// choices.
void ShopPanel::EnterFreeCardStep() {
    if (_freeCardUsed || !_freeCardStep) return;
    HideSteps();
    ShowFreeCardStep({*this, _freeCardStep}, FreeCardChoices(),
                     [this](const rules::CardData* card) { TakeFreeCard(card); });
}

// Settles the coupon. A null card is refused before the flag is set, so it does not use the coupon
// up.
void ShopPanel::TakeFreeCard(const rules::CardData* card) {
    if (_freeCardUsed) return;
    if (!card) {
        Warn("白嫖券：选中的牌是空的，这一步没有生效。");
        return;
    }
    // Set before the card is handed over: a handler that throws, or calls back into this method,
    // cannot bring a second free card.
    _freeCardUsed = true;
    if (_onFreeCardTaken) {
        Guard("白嫖券：发牌回调抛异常（这张牌可能没进牌组）：", [&] { _onFreeCardTaken(card); });
    } else {
        Warn("白嫖券：面板没有接「发牌」回调 —— 「" + card->DisplayName() + "」没有被加进牌组。");
    }
    HideSteps();
    ShowSpent(_freeCardButton, "本次已白嫖");
    RefreshGold();
}

// The gold line starts empty and the buy buttons start without their state, so both refreshes have
// to come after everything is built.
void ShopPanel::BuildUi() {
    const ShopWidgets widgets(*this, Root());
    widgets.Text("标题", ShopLayout::Title, 38, "商店", TitleColor);
    _goldLine = widgets.Text("金币", ShopLayout::GoldLine, 28, "", PanelInk::Gold);
    widgets.Text("提示", ShopLayout::Hint, 22, "点「买」用金币买下；买不起的会变灰。底部「离开」关店。",
                 PanelInk::Hint);
    // The buttons pass an index, not an item, so Buy looks at the stock as it stands at the click.
    _offers.Build(widgets, _items, [this](int index) { Buy(index); });
    BuildServiceButtons(widgets);
    RefreshGold();
    RefreshButtons();
}

// The relic is asked for once, here: it decides whether the coupon button and its page exist, and
// also where the removal button goes.
void ShopPanel::BuildServiceButtons(const ShopWidgets& widgets) {
    const bool hasCoupon = rules::RelicHooks::HasFreeShopCard();
    _removeButton = widgets.Button(_removal.RemoveLabelFor(), ShopLayout::RemoveButton(hasCoupon), RemoveButtonColor,
                                   [this] { EnterRemoveStep(); });
    // A visit taken up again may have spent either already.
    if (!_removal.CanRemove()) ShowSpent(_removeButton, _removal.RemoveLabelFor());
    if (hasCoupon) {
        _freeCardButton = widgets.Button("免费拿一张卡（白嫖券）", ShopLayout::CouponButton, CouponButtonColor,
                                         [this] { EnterFreeCardStep(); });
        if (_freeCardUsed) ShowSpent(_freeCardButton, "本次已白嫖");
        _freeCardStep = MakePage(Root(), "白嫖卡", false);
    }
    widgets.Button(shop_text::LeaveLabel, ShopLayout::LeaveButton, button_color::Neutral, [this] { Close(); });
    _removeStep = MakePage(Root(), "移除牌", false);
}

// Rolls on the first call and returns the kept list afterwards. An empty roll is kept as well, so
// entering again does not roll again, but it is not reported to the opener.
const run::CardList& ShopPanel::FreeCardChoices() {
    if (!_freeCardChoices) {
        if (!_freeCardPool) Warn("白嫖券：这次没有接卡池（卡牌奖励池为空）—— 抽不出候选卡。");
        _freeCardChoices = ShopRoller::RollFreeCardChoices(_freeCardPool, run::RngRewardRandom::Instance());
        // The opener is told of the cards so that it can pass them back to Open as `couponChoices`
        // when the visit is resumed.
        if (const CouponDraw drawn = _onFreeCardsDrawn; drawn && !_freeCardChoices->empty()) {
            Guard("白嫖券：记下候选卡的回调抛异常：", [&] { drawn(*_freeCardChoices); });
        }
    }
    return *_freeCardChoices;
}

// The two steps take the same room, so at most one of them shows.
void ShopPanel::HideSteps() const {
    // Either page may not exist: the coupon's needs the relic, and neither is made when
    // `buildUiForCheck` stands in for BuildUi.
    if (_removeStep) _removeStep->SetActive(false);
    if (_freeCardStep) _freeCardStep->SetActive(false);
}

void ShopPanel::RefreshGold() const {
    if (_goldLine) _goldLine->text = GoldLine(RunState::Gold());
}

void ShopPanel::RefreshButtons() const {
    _offers.RefreshButtons(_items, RunState::Gold());
}

}  // namespace encounters
