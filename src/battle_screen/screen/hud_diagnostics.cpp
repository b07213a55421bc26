/*
 * Turns the live state of the battle screen into text: the deck, the hand, the enemy row and
 * whether clicks get through. Each report reads the screen afresh when it is called, so two calls
 * around an action can be compared. Cards are named by a short number from a table that all
 * instances share, which lets a reader match a card in the deck's hand with the view that shows
 * it. The reports return their text for the caller to log; DumpWiring writes its own.
 */
#include "battle_screen/screen/hud_diagnostics.h"

#include <map>

#include "base/text.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/screen/battle_hud_screen.h"
#include "battle_screen/screen/pointer_reports.h"
#include "battle_screen/screen/wiring_report.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "engine/widgets/button.h"

namespace battle_screen {

using base::Format;
using engine::Ref;
using rules::CardPtr;

namespace {

// Weak keys let the table remember a card without keeping it alive. The order goes by owner and
// not by address, so an expired key keeps its place and a new card at the same address is not
// mistaken for the old one.
std::map<std::weak_ptr<rules::CardInstance>, int, std::owner_less<>> runtimeIds;
int runtimeIdSeed = 0;

// The card must be set, because its name is read before RuntimeId gets to handle null.
std::string NameAndId(const CardPtr& card) {
    return card->DisplayName() + "#" + HudDiagnostics::RuntimeId(card);
}

// An empty list gives an empty reference, which RectOf, NameOr and DescribeCard all accept.
template <class T>
Ref<T> FirstOf(const std::vector<Ref<T>>& views) {
    return views.empty() ? Ref<T>() : views.front();
}

}  // namespace

// Numbers start at 1 and are given out when a card is first asked about, not when it is made. If
// cards 1 and 2 are known and card 1 dies, the next new card drops that entry and becomes 3; the 1
// is not given out again before ResetStatics.
std::string HudDiagnostics::RuntimeId(const CardPtr& card) {
    if (!card) return "null";
    if (!runtimeIds.contains(card)) {
        // Dead entries are swept only when a new card arrives, which bounds the table without
        // costing anything on repeated lookups.
        std::erase_if(runtimeIds, [](const auto& entry) { return entry.first.expired(); });
        runtimeIds[card] = ++runtimeIdSeed;
    }
    return std::to_string(runtimeIds[card]);
}

// The count restarts too, so a number logged before the reset may name a different card
// afterwards.
void HudDiagnostics::ResetStatics() {
    runtimeIds.clear();
    runtimeIdSeed = 0;
}

// Without a deck there is nothing else to tell, but a missing fight only changes the last part of
// the line.
std::string HudDiagnostics::DescribeDeckState() const {
    const Ref<battle::DeckManager> deck = _screen.Deck();
    if (!deck) return "牌组=【空】";
    const Ref<battle::FightManager> fight = _screen.Fight();
    return Format(
        "牌组={} 牌组回合中={} 能量={}/{} 手牌={} 张（已出 {} 张） 玩家回合数={} 手牌刷新={}　{}", deck->Name(),
        deck->IsPlayerTurnActive(), deck->Energy(), deck->MaxEnergy(), deck->HandCount(), deck->CardsPlayedThisBattle(),
        deck->PlayerTurnCount(), _screen.Hand().row.HandRefreshCount(),
        fight ? Format("回合系统={} R{} 是玩家回合={}", fight->State(), fight->RoundNumber(), fight->IsPlayerTurn())
              : "回合系统=【空】");
}

std::string HudDiagnostics::DescribeCard(Ref<CardView> view) {
    if (!view) return "(空的卡槽)";
    const CardPtr& card = view->Card();
    if (!card) return view->Name() + "(还没有绑定卡牌)";
    return Format("「{}」#{} 费用={} 打得起={} 下标={}", card->DisplayName(), RuntimeId(card), card->Cost(),
                  view->IsPlayable(), view->HandIndex());
}

std::string HudDiagnostics::DescribePointerOver() {
    return DescribeHitsUnderMouse();
}

// Compares pointers, so two copies of the same card are told apart. The position counts from 0.
int HudDiagnostics::HandIndexOf(const CardPtr& card) const {
    if (!card || !_screen.Deck()) return -1;
    const rules::CardList& hand = _screen.Deck()->Hand();
    const auto found = std::ranges::find(hand, card);
    return found == hand.end() ? -1 : static_cast<int>(found - hand.begin());
}

// The index is printed as it is, so the first card reads as 0.
std::string HudDiagnostics::DescribePlaceInHand(const CardPtr& card) const {
    const int index = HandIndexOf(card);
    return index >= 0 ? Format("手牌第 {} 张", index) : "手牌第 —— 不在手牌里！";
}

// A view that still shows a card the deck's hand has lost stands out here, since each view's card
// is looked up in the hand again.
std::string HudDiagnostics::DescribeHandIdentity() const {
    const Ref<battle::DeckManager> deck = _screen.Deck();
    if (!deck) return "（牌组是空的，没法比对）";
    const std::string cards =
        DescribeEach(deck->Hand(), "[{}]={} ", "【空引用】", [](const CardPtr& card) { return NameAndId(card); });
    const std::string views =
        DescribeEach(_screen.Hand().row.CardViews(), "[{}]={} ", "【空卡槽】", [&](Ref<CardView> view) {
            return view->Card() ? Format("{}({})", NameAndId(view->Card()), DescribePlaceInHand(view->Card()))
                                : "（隐藏）";
        });
    return base::TrimEnd(Format("手牌 {} 张：{}\n  界面卡槽：{}", deck->HandCount(), cards, views));
}

std::string HudDiagnostics::DescribeEnemyPool() const {
    if (_screen.EnemyViews().empty()) return "  （一个敌人槽位都没有 —— 见上面 BindEnemies 的警告）";
    return base::TrimEnd(DescribeEach(_screen.EnemyViews(), "  [{}] {}\n", "【空引用】", [](Ref<EnemySlotView> slot) {
        const engine::Node& node = slot->Owner();
        // Both active states are printed because a slot can be switched on itself and still be
        // hidden by a parent that is off.
        return Format("{}（{}） 自己激活={} 链上激活={} 父物体={} 存活={} 高亮={} → {}", node.Name(),
                      NameOr(slot->Target(), "没绑单位"), node.IsActiveSelf(), node.IsActive(),
                      NameOr(node.Parent(), "【无父物体】"), slot->IsAlive(), slot->IsTargetable(),
                      slot->DescribeClickable());
    }));
}

// Each entry opens with its own line break, so the block can follow directly after a caller's
// heading.
std::string HudDiagnostics::DescribeHandSnapshot() const {
    const auto& views = _screen.Hand().row.CardViews();
    if (views.empty()) return "（卡槽池是空的）";
    return DescribeEach(views, "\n    [{}] {}", "【空引用】", [&](Ref<CardView> view) {
        const CardPtr& card = view->Card();
        return Format("{} 激活={} 卡={} 打得起={} → {}", view->Name(), view->Owner().IsActiveSelf(),
                      card ? Format("{}（{}）", NameAndId(card), DescribePlaceInHand(card)) : "（没绑卡）",
                      view->IsPlayable(), view->DescribeClickable());
    });
}

std::string HudDiagnostics::DescribeHandContents() const {
    return base::TrimEnd(DescribeEach(_screen.Hand().row.CardViews(), "[{}]={} ", "空引用", [](Ref<CardView> view) {
        return view->Card() ? Format("{}({})", NameAndId(view->Card()), view->IsPlayable() ? "可出" : "不可出")
                            : "（隐藏）";
    }));
}

void HudDiagnostics::DumpWiring() const {
    base::LogInfo("{}{}", HudTag, DescribeWiring(_screen));
}

std::string HudDiagnostics::DescribeClickability() const {
    const Ref<CardView> card = FirstOf(_screen.Hand().row.CardViews());
    const Ref<engine::Button> artButton = _screen.Actions().NextTurnButton();
    // The art's button wins over the template's, so the probe tests the one that the player is
    // meant to press.
    const Ref<engine::Button> endTurn = artButton ? artButton : _screen.settings.endTurnButton;
    const Ref<EnemySlotView> slot = FirstOf(_screen.EnemyViews());
    return Format(
        "  界面状态：{}　物体激活={}　已完全显示={}　手牌刷新次数={}\n  整屏射线：{}\n  黑屏门：{}\n  所在画布：{}\n{}\n{}\n{}\n",
        _screen.ScreenState(), _screen.Root().IsActive(), _screen.IsFullyShown(), _screen.Hand().row.HandRefreshCount(),
        DescribeScreenRaycast(_screen.Root()), DescribeIntentGate(_screen), DescribeHostCanvas(_screen.Root()),
        ProbeClick("手牌[0]", RectOf(card), DescribeCard(card)),
        ProbeClick("结束回合按钮", RectOf(endTurn), NameOr(endTurn)),
        ProbeClick("敌人槽位[0]", RectOf(slot), NameOr(slot)));
}

}  // namespace battle_screen
