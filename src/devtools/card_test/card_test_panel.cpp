/*
 * Draws the bench's state and turns clicks into calls on the actions object, anew in each
 * immediate-mode pass. Draw fixes the panel's size and draws the head with its fold button; the
 * body follows when the panel is open and the battle is bound. The battle's numbers are read from
 * the live fight and deck in that same pass. For itself the panel keeps just the fold flag and the
 * search text.
 */
#include "devtools/card_test/card_test_panel.h"

#include "base/format.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/units/health.h"
#include "devtools/card_test/card_menu.h"
#include "devtools/card_test/card_test_actions.h"
#include "devtools/card_test/card_test_log.h"
#include "devtools/card_test/card_texts.h"
#include "devtools/card_test/infinite_energy_buff.h"
#include "devtools/card_test/snapshots.h"
#include "devtools/card_test/test_bench.h"
#include "engine/debug_gui/immediate_gui.h"
#include "engine/platform/screen.h"
#include "rules/cards/card_instance.h"

namespace devtools {
namespace {

using base::Format;
using Gui = engine::ImmediateGui;

constexpr float MinHeight = 200;
constexpr float BottomMargin = 8;
/// A panel takes every press within it, so a folded one gives the rest of its column back to the battle screen.
constexpr float FoldedHeight = 48;
constexpr float FoldButtonWidth = 96;

std::string PlayerLine(engine::Ref<battle::Combatant> player) {
    if (!player) return "玩家：（没有找到）";
    // When Health() is null the shield text is left out rather than read through a null pointer.
    const std::string shield = player->Health() ? Format(" 盾 {}", player->Health()->CurrentShield()) : "";
    return Format("玩家「{}」{}{} · buff：{}", player->Name(), DescribeHealth(*player), shield, DescribeBuffs(*player));
}

}  // namespace

void CardTestPanel::Draw(bool bound) {
    const engine::Vec2 origin = _settings.panelOrigin;
    // The open panel reaches from its origin to just above the screen's lower edge, but keeps a
    // least height. With a screen 1080 high and an origin at y = 20 it is 1080 - 20 - 8 = 1052
    // high; with a screen of 200 the sum gives 172, so 200 is used.
    const float openHeight = std::max(MinHeight, engine::Screen::Height() - origin.y - BottomMargin);
    // DrawHead may flip _expanded in the middle of this pass. The copy keeps the panel's height
    // and its contents in agreement until the next pass takes up the new state.
    const bool expanded = _expanded;
    Gui::Panel("CardTest", {origin.x, origin.y, _settings.panelWidth, expanded ? openHeight : FoldedHeight}, [&] {
        DrawHead(bound);
        if (!expanded) return;
        // The body follows the bench's deck and fight without a null check, so it must not be
        // drawn while unbound.
        if (bound) {
            DrawBody();
        } else {
            Gui::Text("场景里要有 CombatPlayground（调试台），进 Play 后自动接管。");
        }
    });
}

void CardTestPanel::DrawHead(bool bound) {
    Gui::Row([&] {
        if (Gui::Button(_expanded ? "收起面板" : "展开面板", FoldButtonWidth)) _expanded = !_expanded;
        Gui::Text(bound ? "卡牌测试台 · 已接管" : "卡牌测试台 · 等待调试台开战…");
    });
}

void CardTestPanel::DrawBody() {
    DrawNumbers();
    DrawButtons();
    Gui::Text(Format(
        "入手 = 把牌无条件塞进手牌（不看抽牌堆、也不受手牌上限 {0} 拦；但界面只有 {1} 个牌面槽位，手牌到 {1} 张会拒收），"
        "塞完在战斗界面上正常出牌就行。",
        _bench.deck->HandLimit(), UiHandSlotLimit));
    DrawCardList();
    // Drawn after the buttons and the list, so that a status set by a click in this pass can show
    // at once.
    Gui::Text(_actions.LastStatus());
    Gui::Text(LogLabel());
}

void CardTestPanel::DrawNumbers() const {
    const battle::DeckManager& deck = *_bench.deck;
    Gui::Text(Format(
        "能量 {}/{}（测试加成已开：不会低于 {}；上限含每回合加成）　手牌 {}/{}　抽 {}　弃 {}　消耗 {}　洗牌 {}",
        deck.Energy(), deck.MaxEnergy(), DebugInfiniteEnergyBuffData::EnergyFloor, deck.HandCount(), deck.HandLimit(),
        deck.DrawPileCount(), deck.DiscardPileCount(), deck.ExhaustPileCount(), deck.ShuffleCount()));
    Gui::Text(PlayerLine(_bench.player));
    Gui::Text(Format("战斗：{}（第 {} 回合，已出 {} 张）　测试台已注入 {} 张（其中新造 {} 张）", _bench.fight->State(),
                     _bench.fight->RoundNumber(), deck.CardsPlayedThisBattle(), _bench.injectedCount,
                     _bench.injectedFreshInstances));
}

void CardTestPanel::DrawButtons() {
    Gui::Row([&] {
        if (Gui::Button("补满能量")) _actions.RefillEnergy();
        if (Gui::Button("抽 1 张")) _actions.DrawOneCard();
        if (Gui::Button("记录状态")) _actions.RecordState();
    });
    Gui::Row([&] {
        if (Gui::Button("结束回合")) _actions.EndTurn();
        if (Gui::Button("全弃手牌")) _actions.DiscardHand();
        if (Gui::Button("刷新卡表")) _actions.RefreshCardMenu();
        if (Gui::Button("敌人补满")) _actions.RefillEnemies();
    });
}

void CardTestPanel::DrawCardList() {
    Gui::Row([&] {
        Gui::Text("搜索：");
        Gui::TextField("卡牌搜索", _filter);
    });
    if (_actions.MenuCards().empty()) Gui::Text("卡表还是空的 —— 牌组要等开战初始化，或者点上面的「刷新卡表」。");
    Gui::ScrollArea("Cards", _settings.cardListHeight, [&] {
        for (const rules::CardPtr& card : _actions.MenuCards()) {
            // The filter is applied anew in each pass, so the list follows the search text as it
            // is typed.
            if (!MatchFilter(*card, _filter)) continue;
            const std::string label =
                Format("入手　{}　（{} 费 · {} · {}）", CardTitle(card), card->Cost(), card->Kind(), card->Targeting());
            // The action receives the card's data, not the listed instance.
            if (Gui::Button(label)) _actions.InjectCard(card->Data());
        }
    });
}

// The order of the tests matters: a broken file is reported first, even if file writing has since
// been switched off, and the path is shown when neither warning applies.
std::string CardTestPanel::LogLabel() const {
    if (_log.IsBroken()) return "⚠ 日志文件写入失败，看 Console。";
    if (!_settings.writeLogFile) return "⚠ writeLogFile 已关掉：这条记录只在 Console 里。";
    return Format("日志：{}/{}", CardTestLog::LogFolderName, CardTestLog::LogFileName);
}

}  // namespace devtools
