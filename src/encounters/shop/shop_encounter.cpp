/*
 * Runs a shop from the interaction that opens it until the player leaves. Open rolls the stock,
 * Spend marks the shop as consumed and stores the visit, and OpenPanel shows the stock on the
 * template panel or, failing that, on the plain one. The panels report sales, the removal and the
 * coupon through callbacks, which update the stored visit and request a save. If the game is quit
 * in between, OnWake finds the visit still open and OnStart shows the stored goods again.
 */
#include "encounters/shop/shop_encounter.h"

#include "base/guarded.h"
#include "battle/launch/battle_launcher.h"
#include "encounters/map/consume_command.h"
#include "encounters/shop/plain/shop_panel.h"
#include "encounters/shop/shelf/shop_template_panel.h"
#include "encounters/shop/shop_clerk.h"
#include "encounters/shop/shop_roller.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/scenes.h"
#include "rules/cards/card_reward_pool.h"
#include "run/marks/scene_marks.h"
#include "run/rewards/relic_pool.h"
#include "run/state/open_offers.h"
#include "run/state/run_state.h"
#include "ui/hooks/scene_interaction_save.h"

namespace encounters {
namespace {

using base::Format;
using base::LogLevel;

constexpr const char* FallbackCardPoolPath = "ShopFallbackCardPool";
constexpr const char* FallbackRelicPoolPath = "ShopFallbackRelicPool";

// The counterpart of ItemOf. A field that is missing from either one is lost when a visit is taken
// up again.
run::ShopGood GoodOf(const ShopItem& item) {
    return {.kind = item.Kind(),
            .card = item.Card(),
            .relic = item.Relic(),
            .part = item.Part(),
            .price = item.Price(),
            .sold = item.Sold()};
}

ShopItem ItemOf(const run::ShopGood& good) {
    return {good.kind, good.card, good.relic, good.part, good.price, good.sold};
}

// Leaves out `sold`, which the caller checks itself. The part is compared for parts only, as it
// has no meaning for the other kinds.
bool IsSameOffer(const run::ShopGood& good, const ShopItem& item) {
    const run::ShopGood offered = GoodOf(item);
    return good.kind == offered.kind && good.card == offered.card && good.relic == offered.relic &&
           (good.kind != run::ShopGoodKind::Part || good.part == offered.part) && good.price == offered.price;
}

/// Keeps a change to the open visit, and saves it with what it changed in the run.
void RecordVisit(const std::function<void(run::ShopVisit&)>& change) {
    std::optional<run::ShopVisit> visit = run::OpenOffers::Shop();
    // There is no visit when Spend got an empty key from MarkConsumed. Nothing is recorded or
    // saved in that case.
    if (!visit) return;
    change(*visit);
    run::OpenOffers::SetShop(std::move(*visit));
    ui::SceneInteractionSave::Request(ui::SceneInteractionKind::OfferStep);
}

void RecordSale(const ShopItem& item, int paid) {
    RecordVisit([&](run::ShopVisit& visit) {
        // The item comes without its index, so it is matched by content. Of two equal cards at 50
        // gold, the first purchase marks the first entry; the second purchase skips that one as
        // sold and marks the other.
        const auto good = std::ranges::find_if(
            visit.goods, [&](const run::ShopGood& on) { return !on.sold && IsSameOffer(on, item); });
        if (good != visit.goods.end()) good->sold = true;
        // Only the coupon makes a priced card free.
        if (item.Kind() == ShopItemKind::Card && paid == 0 && item.Price() > 0) visit.freeCardUsed = true;
    });
}

void RecordRemoval() {
    RecordVisit([](run::ShopVisit& visit) { visit.removalUsed = true; });
}

bool TryOpenTemplatePanel(const ShopClerk& clerk, const ShopStock& stock, const PurchaseDelivery& deliver,
                          const Overlay::Callback& leave, const ShopServicesUsed& used) {
    const Overlay::Callback removed = RecordRemoval;
    engine::Ref<ShopTemplatePanel> panel;
    // Catches what gets past the guarded steps inside TryOpen. The panel is then still empty, so
    // the line about falling back is logged as well and the caller opens the plain panel.
    if (const auto failure =
            base::Attempt([&] { panel = ShopTemplatePanel::TryOpen(stock, deliver, leave, used, removed); })) {
        clerk.Log("模板商店面板建界面时抛异常（退回旧面板）：" + failure->message, LogLevel::Warning);
    }
    if (!panel) clerk.Log("模板商店面板没建起来（模板缺失、节点缺失或实例化失败）—— 退回旧的运行时面板。");
    return static_cast<bool>(panel);
}

}  // namespace

bool ShopEncounter::Open() {
    if (_used) return Refuse("这家店已经逛过了。");
    if (battle::BattleLauncher::AnyBattleRunning()) return Refuse("还有战斗在跑 —— 打完再来。");

    const rules::CardRewardPool* cards = ResolveCardPool();
    const ShopStock stock = ShopRoller::Roll(cards, ResolveRelicPool(), run::RngRewardRandom::Instance());
    if (stock.empty()) return Refuse("抽不出任何商品（卡池与遗物池都是空的？）—— 不开店。");

    // Comes after the last refusal, so a refused shop can be tried again, and before the panel
    // opens, because the panel's callbacks change the visit stored here.
    Spend(stock);
    OpenPanel(stock, cards);
    return true;
}

void ShopEncounter::VisitFields(engine::FieldVisitor& visit) {
    ZoneInteractable::VisitFields(visit);
    visit("cardPool", cardPool);
    visit("relicPool", relicPool);
    visit("panelBackground", panelBackground);
    visit("panelButton", panelButton);
    visit("destroyAfterUse", destroyAfterUse);
    visit("useTemplatePanel", useTemplatePanel);
    visit("logShop", logShop);
}

std::vector<engine::DebugCommand> ShopEncounter::DebugCommands() {
    // Resets only the flag of this object. Open still makes its other checks and rolls a new
    // stock.
    const auto openNow = [this] {
        _used = false;
        Open();
    };
    return {{"调试/立刻开一次店", openNow}, ConsumeAndReloadCommand(*this, "[商店] ")};
}

void ShopEncounter::OnWake() {
    // An open visit has to be looked for first. Spend sets the consumed mark as well as the visit,
    // so with the checks swapped a shop to be resumed would be skipped as consumed. `_used` is set
    // to keep an interaction from rolling a second stock.
    if (run::OpenOffers::IsShopOpenAt(run::SceneMarkKeys::For(&Owner()))) {
        _used = _resumeVisit = true;
    } else if (SkipIfConsumed()) {
        Clerk().Log("这家店已经消耗过（存档标记）—— 按存档跳过：关掉碰撞体并销毁。");
    }
}

void ShopEncounter::OnStart() {
    const std::optional<run::ShopVisit>& visit = run::OpenOffers::Shop();
    // The exchange stands first so that the flag is cleared even when there is no visit.
    if (!std::exchange(_resumeVisit, false) || !visit) return;
    ShopStock stock;
    for (const run::ShopGood& good : visit->goods) stock.push_back(ItemOf(good));
    Clerk().Log(Format("上次逛到一半就离开了游戏 → 重新开店：同样的 {} 件商品（已买的仍算已买）。", stock.size()));
    // Passes on what the visit had used, so a coupon or removal that was spent before the quit is
    // not offered again.
    OpenPanel(stock, ResolveCardPool(),
              {.freeCard = visit->freeCardUsed, .removal = visit->removalUsed, .couponChoices = visit->couponChoices});
}

ShopClerk ShopEncounter::Clerk() const {
    return {Name(), logShop};
}

bool ShopEncounter::Refuse(std::string_view reason) const {
    Clerk().Log(reason);
    return false;
}

const rules::CardRewardPool* ShopEncounter::ResolveCardPool() const {
    const auto* pool = cardPool ? cardPool : engine::Assets::Load<rules::CardRewardPool>(FallbackCardPoolPath);
    if (!pool) Clerk().Log(Format("没接卡池（也没找到 assets/{}）—— 这次只会卖遗物/义体。", FallbackCardPoolPath));
    return pool;
}

const run::RelicPool* ShopEncounter::ResolveRelicPool() const {
    return relicPool ? relicPool : engine::Assets::Load<run::RelicPool>(FallbackRelicPoolPath);
}

void ShopEncounter::Spend(const ShopStock& stock) {
    const ShopClerk clerk = Clerk();
    _used = true;
    // Without a key the shop could not be recognised in OnWake, so no visit is stored. The shop
    // still opens, but it cannot be taken up again.
    if (const std::string key = MarkConsumed(); !key.empty()) {
        clerk.Log(Format("存档标记：本店已消耗（键={}）。", key));
        run::ShopVisit visit{.key = key};
        for (const ShopItem& item : stock) visit.goods.push_back(GoodOf(item));
        run::OpenOffers::SetShop(std::move(visit));
    }

    int totalPrice = 0;
    for (const ShopItem& item : stock) totalPrice += item.Price();
    clerk.Log(Format("开店：{} 件商品，总价 {}（身上 {} 金）", stock.size(), totalPrice, run::RunState::Gold()));
    // Requested after the mark and the visit are set, so that the save holds both.
    ui::SceneInteractionSave::Request(ui::SceneInteractionKind::ShopOpen);
}

// The callbacks hold a copy of the clerk and a reference to the shop that can become empty, so
// they do not depend on this object still being there.
void ShopEncounter::OpenPanel(const ShopStock& stock, const rules::CardRewardPool* couponPool, ShopServicesUsed used) {
    const ShopClerk clerk = Clerk();
    const PurchaseDelivery deliver = [clerk](const ShopItem& item, int paid) {
        clerk.Deliver(item, paid);
        // Runs only if the delivery did not throw. A sale that the panel takes back is thus never
        // recorded as sold.
        RecordSale(item, paid);
    };
    const Overlay::Callback leave = [clerk, shop = engine::Ref(this)] {
        // A panel that goes with its scene leaves the visit to be taken up again.
        if (engine::Scenes::IsTearingDown()) return clerk.Log("还没逛完就离开了 → 这一趟留着，下次继续时再开店。");
        // Cleared before the save is requested; otherwise the save could still hold an open visit
        // and the shop would open again on the next start.
        run::OpenOffers::ClearShop();
        clerk.Log("离开商店：" + run::RunState::Describe());
        ui::SceneInteractionSave::Request(ui::SceneInteractionKind::ShopClose);
        if (shop && shop->destroyAfterUse) shop->Owner().Destroy();
    };

    if (useTemplatePanel && TryOpenTemplatePanel(clerk, stock, deliver, leave, used)) return;
    // Only the plain panel hands over a coupon card separately. On the template panel the coupon
    // makes a bought card free, and RecordSale notes its use.
    const CouponDelivery takeCoupon = [clerk](const rules::CardData* card) {
        clerk.DeliverCoupon(card);
        RecordVisit([](run::ShopVisit& visit) { visit.freeCardUsed = true; });
    };
    const CouponDraw keepCouponChoices = [](const run::CardList& choices) {
        // Keeps the drawn cards, so that a visit taken up again can offer the same ones instead of
        // a new draw.
        RecordVisit([&](run::ShopVisit& visit) { visit.couponChoices = choices; });
    };
    ShopPanel::Open(stock, deliver, leave, panelBackground, panelButton, couponPool, takeCoupon, used, RecordRemoval,
                    keepCouponChoices);
}

}  // namespace encounters
