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
#include "rules/cards/card_reward_pool.h"
#include "run/rewards/relic_pool.h"
#include "run/state/run_state.h"
#include "ui/hooks/scene_interaction_save.h"

namespace encounters {
namespace {

using base::Format;
using base::LogLevel;

constexpr const char* FallbackCardPoolPath = "ShopFallbackCardPool";
constexpr const char* FallbackRelicPoolPath = "ShopFallbackRelicPool";

bool TryOpenTemplatePanel(const ShopClerk& clerk, const ShopStock& stock, const PurchaseDelivery& deliver,
                          const Overlay::Callback& leave) {
    engine::Ref<ShopTemplatePanel> panel;
    if (const auto failure = base::Attempt([&] { panel = ShopTemplatePanel::TryOpen(stock, deliver, leave); })) {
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
    const auto openNow = [this] {
        _used = false;
        Open();
    };
    return {{"调试/立刻开一次店", openNow}, ConsumeAndReloadCommand(*this, "[商店] ")};
}

void ShopEncounter::OnWake() {
    if (SkipIfConsumed()) Clerk().Log("这家店已经消耗过（存档标记）—— 按存档跳过：关掉碰撞体并销毁。");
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
    if (const std::string key = MarkConsumed(); !key.empty()) clerk.Log(Format("存档标记：本店已消耗（键={}）。", key));

    int totalPrice = 0;
    for (const ShopItem& item : stock) totalPrice += item.Price();
    clerk.Log(Format("开店：{} 件商品，总价 {}（身上 {} 金）", stock.size(), totalPrice, run::RunState::Gold()));
    ui::SceneInteractionSave::Request(ui::SceneInteractionKind::ShopOpen);
}

void ShopEncounter::OpenPanel(const ShopStock& stock, const rules::CardRewardPool* couponPool) {
    const ShopClerk clerk = Clerk();
    const PurchaseDelivery deliver = [clerk](const ShopItem& item, int paid) { clerk.Deliver(item, paid); };
    const Overlay::Callback leave = [clerk, shop = engine::Ref(this)] {
        clerk.Log("离开商店：" + run::RunState::Describe());
        ui::SceneInteractionSave::Request(ui::SceneInteractionKind::ShopClose);
        if (shop && shop->destroyAfterUse) shop->Owner().Destroy();
    };

    if (useTemplatePanel && TryOpenTemplatePanel(clerk, stock, deliver, leave)) return;
    ShopPanel::Open(stock, deliver, leave, panelBackground, panelButton, couponPool,
                    [clerk](const rules::CardData* card) { clerk.DeliverCoupon(card); });
}

}  // namespace encounters
