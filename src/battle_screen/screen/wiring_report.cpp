/*
 * Composes the self-check text that tells which parts of the battle screen are connected and what
 * would stop a click. DescribeWiring joins the sections; the overlap and intent gate reports are
 * two of them and can also be asked for alone. The settings, views and fight are read as they
 * stand at the call, and a missing reference becomes a mark in the text. The overlap check
 * measures the hoisted art nodes against the screen's own elements, by their world rectangles.
 */
#include "battle_screen/screen/wiring_report.h"

#include <optional>

#include "base/text.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/screen/battle_hud_screen.h"
#include "battle_screen/screen/hud_layout.h"
#include "battle_screen/screen/pointer_reports.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace battle_screen {

using base::Decimals;
using base::Format;
using engine::Node;
using engine::Rect;
using engine::Ref;

namespace {

template <class T>
std::string_view Present(Ref<T> reference) {
    return reference ? "有" : EmptyMark;
}

template <class View>
std::string RaycastOf(Ref<View> view) {
    return view ? view->DescribeClickReceiver() : std::string(EmptyMark);
}

// The pointer reaches a button through its targetGraphic, so a button can be wired and still be
// out of reach when that graphic takes no pointer.
std::string_view ButtonRaycastOf(Ref<engine::Button> button) {
    if (!button) return EmptyMark;
    if (!button->targetGraphic) return "【按钮没有 targetGraphic】";
    return button->targetGraphic->pointerTarget ? "true" : "【false：点不到】";
}

std::string_view OnOrOff(bool on) {
    return on ? "开" : "【关】";
}

std::string DescribeBattleObjects(const BattleHudScreen& screen) {
    const auto fight = screen.Fight();
    const auto deck = screen.Deck();
    const auto& views = screen.Hand().row.CardViews();
    // Counts slots by their own active flag. Idle slots stay in the pool, so this may be smaller
    // than views.size(); a null entry is passed over.
    const auto shown =
        std::ranges::count_if(views, [](Ref<CardView> view) { return view && view->Owner().IsActiveSelf(); });
    // A missing deck or fight prints "?", which keeps it apart from a real count of 0.
    return Format(
        "  战斗管理器：{}　牌组：{}　玩家：{}\n  手牌：{} 张，界面卡槽 {} 个（池里 {} 个）\n  敌人：{} 个，界面槽位 {} 个\n",
        NameOr(fight), NameOr(deck), NameOr(screen.Player()), deck ? std::to_string(deck->HandCount()) : "?", shown,
        views.size(), fight ? std::to_string(fight->Enemies().size()) : "?", screen.EnemyViews().size());
}

std::string DescribeReferences(const BattleHudScreen& screen) {
    const HudSettings& hud = screen.settings;
    const EnemyRowSettings& enemies = screen.enemySettings;
    const HandSettings& hand = screen.Hand().row.settings;
    return Format("  引用：enemyArea={} enemySlotTemplate={} handArea={} cardTemplate={} playerPanel={}",
                  Present(enemies.enemyArea), Present(enemies.enemySlotTemplate), Present(hand.handArea),
                  Present(hand.cardTemplate), Present(hud.playerPanel)) +
           Format("\n  状态栏引用：energyText={} endTurnButton={} endTurnLabel={} roundText={}",
                  Present(hud.energyText), Present(hud.endTurnButton), Present(hud.endTurnLabel),
                  Present(hud.roundText)) +
           Format(
               "\n  收点击：cardTemplate={}　enemySlotTemplate={}　endTurnButton={}（false 就是点不到，修好模板即可）\n",
               RaycastOf(hand.cardTemplate), RaycastOf(enemies.enemySlotTemplate), ButtonRaycastOf(hud.endTurnButton));
}

std::string DescribeFlights(const HandSide& hand) {
    const FlightSettings& flights = hand.flights.settings;
    return Format("  飞行动画：{}　时长={}s　上限={} 张　此刻在飞={}\n", OnOrOff(flights.cardFlightEnabled),
                  Decimals(flights.cardFlightDuration, 2), flights.cardFlightMaxConcurrent,
                  CardFlightView::ActiveCount()) +
           Format("  消耗特效：{}　时长={}s　上浮={}px　视觉体={}　兜底警告={}", OnOrOff(flights.cardExhaustEnabled),
                  Decimals(flights.cardExhaustDuration, 2), Decimals(flights.cardExhaustRise, 1),
                  hand.row.settings.cardTemplate ? "真卡面副本" : "【色块兜底：cardTemplate 没接线】",
                  hand.flights.WarnedExhaustCardFaceFallback() ? "【发生过】" : "没发生");
}

// Names the first obstacle found, so a later one shows up once the earlier is mended. When the
// art's button stands in for the hidden one, its own state is reported and the remaining checks
// are skipped, as they concern the hidden button.
std::string DescribeEndTurnButton(const BattleHudScreen& screen) {
    const Ref<engine::Button> button = screen.settings.endTurnButton;
    const Ref<engine::Button> artButton = screen.Actions().NextTurnButton();
    if (!button) return "【界面模板里没接 endTurnButton】";
    // Both conditions are needed: a hidden button with no art button to replace it goes on to the
    // checks below.
    if (artButton && !button->Owner().IsActiveSelf()) {
        return Format("【代码按钮已隐藏，由视觉层「{}」接管：{}】", artButton->Name(), artButton->interactable);
    }
    if (!button->targetGraphic) return "【没有 targetGraphic：按下去没有反馈，也不会有点击】";
    if (!button->targetGraphic->pointerTarget) return "【targetGraphic 不收射线：点击会穿过去】";
    if (!button->interactable) return "【不可交互：现在是敌人的回合，或者战斗已经结束】";
    if (!button->IsEnabled()) return "【按钮组件没启用】";
    if (!screen.Actions().IsEndTurnListenerAttached()) return "【HandleEndTurnClicked 没挂到按钮上：点了永远没反应】";
    return "可以点（监听器已挂上）";
}

std::string DescribeBattleArt(const BattleHudScreen& screen) {
    if (!screen.BattleArt()) return "【battleArtTemplate 留空：界面和没有视觉层时一样】";
    std::vector<std::string> names;
    int hoisted = 0;
    // Each name is listed, either found or marked as missing, so names.size() is the total that
    // hoisted is set against. With 4 names and 1 missing the text reads 3/4.
    for (const std::string_view name : HoistNodeNames) {
        const bool found = bool(screen.Art().Hoisted(name));
        hoisted += found;
        names.push_back(found ? std::string(name) : Format("【缺{}】", name));
    }
    const ActionBar& actions = screen.Actions();
    return Format("已挂「{}」　主角血条=视觉层（显示中）　下一回合={}　暂停={}（监听器{}）　上浮 {}/{}：{}　暂停页={}",
                  screen.BattleArt()->Name(),
                  actions.NextTurnButton() ? "视觉层 NextTurn（代码按钮已隐藏）" : "【没接：用代码按钮】",
                  actions.PauseButton() ? "视觉层 Pause → 暂停页" : "【没接】",
                  actions.IsPauseListenerAttached() ? "已挂上" : "【没挂上：点了永远没反应】", hoisted, names.size(),
                  base::Join(names, "、"), screen.IsPausePageOpen() ? "开着（战斗冻结中）" : "关着");
}

// Without a fight this gives "?", round 0 and false twice; the null test comes first in each
// expression.
std::string DescribeFightState(Ref<battle::FightManager> fight) {
    return Format("  战斗状态：{}　第 {} 回合　是玩家回合={}　等结束回合={}",
                  fight ? Format("{}", fight->State()) : "?", fight ? fight->RoundNumber() : 0,
                  fight && fight->IsPlayerTurn(), fight && fight->IsWaitingForEndTurn());
}

// Lists the whole pool, idle slots included, with the active flag telling them apart.
std::string DescribeCardPool(const HandRow& row) {
    if (row.CardViews().empty()) return "\n  卡槽池：空的（一张牌都没建出来）";
    return "\n  卡槽池：" + DescribeEach(row.CardViews(), "\n    [{}] {}", "【空引用】", [](Ref<CardView> view) {
               return Format("{}（{}）激活={} 打得起={} → {}", view->Name(),
                             view->Card() ? view->Card()->DisplayName() : "（没绑卡）", view->Owner().IsActiveSelf(),
                             view->IsPlayable(), view->DescribeClickable());
           });
}

/// One of the screen's own elements, which a lifted art node might cover. No box while it does not show.
struct CodeElement {
    std::string_view label;
    std::optional<Rect> box;
};

// Uses IsActive rather than IsActiveSelf, because an element under a hidden parent is not on
// screen and must not count as covered.
std::optional<Rect> TryWorldRect(Ref<Node> node) {
    return node && node->IsActive() ? std::optional(node->WorldRect()) : std::nullopt;
}

// Grows one box around the visible cards, or returns nothing when none shows. Cards at x 100 to
// 220 and 300 to 420 give 100 to 420, so the gap between them counts as hand too.
std::optional<Rect> TryVisibleHandRect(const HandRow& row) {
    std::optional<Rect> all;
    for (const Ref<CardView>& view : row.CardViews()) {
        const std::optional<Rect> box = TryWorldRect(RectOf(view));
        if (!box) continue;
        // The first card seeds the box; starting from a zero rectangle would pull the origin into
        // it.
        if (!all) all = box;
        all = Rect{{std::min(all->min.x, box->min.x), std::min(all->min.y, box->min.y)},
                   {std::max(all->max.x, box->max.x), std::max(all->max.y, box->max.y)}};
    }
    return all;
}

std::vector<CodeElement> CodeElements(const BattleHudScreen& screen) {
    const HudSettings& hud = screen.settings;
    const HandRow& row = screen.Hand().row;
    const std::optional<Rect> cards = TryVisibleHandRect(row);
    // With no card on show the container stands in, under a label that says so.
    return {cards ? CodeElement{"手牌（可见牌面）", cards}
                  : CodeElement{"手牌区（容器，此刻没有牌）", TryWorldRect(row.settings.handArea)},
            {"敌人区", TryWorldRect(screen.enemySettings.enemyArea)},
            {"能量", TryWorldRect(RectOf(hud.energyText))},
            {"抽牌堆", TryWorldRect(RectOf(hud.drawPileText))},
            {"弃牌堆", TryWorldRect(RectOf(hud.discardPileText))},
            {"结束回合", TryWorldRect(RectOf(hud.endTurnButton))},
            {"提示条", TryWorldRect(RectOf(hud.hintText))},
            {"出牌区", screen.Hand().playZone.WorldRect()}};
}

// Sorts out the cases that are not measured before comparing: no node, a host node, no area. A box
// without area would overlap nothing and read as free of overlap, so it is reported as undecidable
// instead.
std::string DescribeOverlapsOf(std::string_view name, Ref<Node> visual, const std::vector<CodeElement>& elements) {
    if (!visual) return Format("{}=【没上浮（没找到节点），不查】； ", name);
    if (IsBattleHudHostNode(name))
        return Format("{}=【宿主节点：里面装的就是玩家区元素，本身不吃射线，不查】； ", name);
    const Rect box = visual->WorldRect();
    if (box.Width() <= 0 || box.Height() <= 0)
        return Format("{}=【没有面积：视觉层或画布没有铺满屏幕，判断不了重叠】； ", name);
    std::string text;
    for (const CodeElement& element : elements) {
        // An element without a box counts as 0 and is skipped, like one that merely touches. Art
        // at x 0 to 100, y 0 to 50 and an element at x 80 to 180, y 40 to 90 overlap by 20 × 10 =
        // 200.
        const float area = element.box ? RectOverlapArea(box, *element.box) : 0;
        if (area <= 0) continue;
        text += Format(
            "{} × {} 重叠 {} 平方单位（上浮后视觉层在**上面** ⇒ 压住的这一块代码元素收不到点击，需要产品挪位置）； ",
            name, element.label, Decimals(area, 1));
    }
    return text.empty() ? Format("{}=没有和代码元素重叠； ", name) : text;
}

}  // namespace

std::string DescribeBattleArtOverlaps(const BattleHudScreen& screen) {
    if (!screen.BattleArt()) return "【没有视觉层，不查】";
    const std::vector<CodeElement> elements = CodeElements(screen);
    std::string text;
    for (const std::string_view name : HoistNodeNames)
        text += DescribeOverlapsOf(name, screen.Art().Hoisted(name), elements);
    // The pieces end in a separator and a space, and the last space is cut off here.
    return base::TrimEnd(text);
}

std::string DescribeIntentGate(const BattleHudScreen& screen) {
    const HudSettings& hud = screen.settings;
    if (!hud.intentGate) return "【没有门：意图到齐之前，敌人头顶会先显示「？」】";
    return Format("{}（超时 {:.2f} 秒）　现在={}", hud.intentGate->Name(), hud.intentGateTimeout,
                  screen.IsIntentGateUp() ? "盖着" : "揭开");
}

// The sections bring their own line breaks: the first three end with one, while DescribeCardPool
// starts with one because DescribeFightState ends without. A section that is moved or added has to
// fit that pattern, or two will run together on one line.
std::string DescribeWiring(const BattleHudScreen& screen) {
    return "── 接线自检 ──\n" + DescribeBattleObjects(screen) + DescribeReferences(screen) +
           DescribeFlights(screen.Hand()) +
           Format("\n  结束回合按钮：{}\n  视觉层：{}\n  视觉层重叠：{}\n", DescribeEndTurnButton(screen),
                  DescribeBattleArt(screen), DescribeBattleArtOverlaps(screen)) +
           Format("  整屏射线：{}　手牌刷新次数={}\n  黑屏门：{}\n", DescribeScreenRaycast(screen.Root()),
                  screen.Hand().row.HandRefreshCount(), DescribeIntentGate(screen)) +
           DescribeFightState(screen.Fight()) + DescribeCardPool(screen.Hand().row);
}

}  // namespace battle_screen
