/*
 * Decides what clicks, presses, drags and drops on hand cards and enemies mean. A card is played
 * in two ways: a click selects it and a click on an enemy then plays it, or a drag ends on an
 * enemy or in the play zone. Before either play, OfferPartChoice may open the part panel instead.
 * The selection, the pickers and the long-press card are shared through _side. The helpers behind
 * a card click use the deck unasked, so AcceptsClick has to come first.
 */
#include "battle_screen/hand/card_input.h"

#include "base/guarded.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/rounds_manager.h"
#include "battle/units/combatant.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/hand/hand_side.h"
#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/hud_diagnostics.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "engine/scene/node.h"
#include "rules/cards/card_instance.h"
#include "ui/screens/double_click.h"

namespace battle_screen {

using base::Format;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using rules::CardPtr;
using rules::TargetMode;

namespace {

std::string DragToCentreHint(const std::string& cardName) {
    return Format("把「{}」拖到屏幕中间才能打出。", cardName);
}

std::string DescribePoint(Vec2 point) {
    return Format("({}, {})", base::Decimals(point.x, 1), base::Decimals(point.y, 1));
}

}  // namespace

std::string StatusCardHint(const rules::CardInstance& card) {
    return card.IsEthereal() ? Format("「{}」是状态牌，打不出去（回合结束时若还在手里会被消耗）。", card.DisplayName())
                             : Format("「{}」是状态牌，打不出去。", card.DisplayName());
}

void CardInput::HandleCardClicked(Ref<CardView> view) {
    if (_hud.LogHud()) {
        _hud.Info(
            Format("点击手牌：{}　{}", HudDiagnostics::DescribeCard(view), HudDiagnostics::DescribePointerOver()));
    }
    if (!AcceptsClick(view)) return;

    const CardPtr card = view->Card();
    switch (card->Targeting()) {
        case TargetMode::Part:
            _hud.SetHint(
                Format("「{}」要拖到屏幕中间才能打出（松手在中间那块区域）。", card->DisplayNameWithUpgrade()));
            return _hud.Info(Format("「{}」是部位牌：点击不出牌，要拖到出牌区。", card->DisplayNameWithUpgrade()));
        case TargetMode::HandCard:
        case TargetMode::DiscardCard: return ToggleCardPicker(card);
        case TargetMode::SingleEnemy: return ToggleSelection(view);
        default: return ExplainZoneCard(card);
    }
}

// Without a fight this is false, so code past this check may use _hud.Fight() directly, as
// AcceptsClick and HandleCardDropped do.
bool CardInput::IsBattleRunning() const {
    return _hud.Fight() && !_hud.Fight()->IsBattleOver();
}

// Each test clears the way for the next and for the caller, which uses the card and the deck
// without a check of its own. A missing card or deck is always reported, while a finished battle
// or another's turn is ordinary play and is logged only when LogHud is on.
bool CardInput::AcceptsClick(Ref<CardView> view) const {
    if (!view || !view->Card()) {
        _hud.Warn(
            Format("手牌被点击但当场返回：卡槽={} 卡牌=【空】"
                   "（这个卡槽没绑上卡牌，多半是 RefreshHand 的池子和手牌对不上了）",
                   view ? view->Name() : "【空】"));
        return false;
    }
    if (!_hud.Deck()) {
        _hud.Warn("手牌被点击但牌组引用是空的（界面没接上 DeckManager）。");
        return false;
    }
    if (!IsBattleRunning()) {
        if (_hud.LogHud()) _hud.Warn("忽略这次点击：战斗已经结束。");
        return false;
    }
    const battle::FightManager& fight = *_hud.Fight();
    if (!fight.IsPlayerTurn() && _hud.LogHud()) {
        const Ref<battle::Combatant> actor = fight.Rounds() ? fight.Rounds()->CurrentActor() : nullptr;
        _hud.Warn(Format("忽略这次点击：现在不是玩家回合（当前行动者={} 是玩家回合={}）。",
                         actor ? actor->Name() : "无", fight.IsPlayerTurn()));
    }
    return fight.IsPlayerTurn();
}

bool CardInput::AcceptsPointerClick(Ref<CardView> view, const engine::PointerEvent& event) const {
    // There is no view to describe, so nothing is held back here; AcceptsClick turns such a click
    // down.
    if (!view) return true;
    ui::HeldPressLog log = _hud.HeldPresses("手牌点击");
    log.why = [](const std::string& meaning, const ui::HeldPress& held) {
        return Format("这一下会{}，上一下是{}", meaning, held.firstMeaning);
    };
    return ui::DoubleClickRule::Allows(
        event, [&] { return ClickMeaning(*view); }, log);
}

// Tells clicks apart by verb, card and slot name. It reads the same state as ToggleCardPicker and
// ToggleSelection, so a new toggle needs its verbs here too. For a SingleEnemy card the first
// click reads 选中; once the card is pending, the second reads 取消选中.
std::string CardInput::ClickMeaning(const CardView& view) const {
    const CardPtr& card = view.Card();
    if (!card) return Format("空的{}", view.Name());
    // A click that toggles means something else once it has toggled, so that a double click toggles once.
    std::string_view does = "点";
    switch (card->Targeting()) {
        case TargetMode::HandCard:
        case TargetMode::DiscardCard: does = _side.cardPicker.IsOpenFor(card) ? "收起选牌" : "打开选牌"; break;
        case TargetMode::SingleEnemy: does = _side.selection.PendingCard().Get() == &view ? "取消选中" : "选中"; break;
        default: break;
    }
    return Format("{}「{}」（{}）", does, card->DisplayNameWithUpgrade(), view.Name());
}

void CardInput::ToggleCardPicker(const CardPtr& card) {
    if (_side.cardPicker.IsOpenFor(card)) return _side.cardPicker.CloseHandPicker();
    AskForCard(card);
}

// Clears the selection first, so that a pending card and a picker don't both wait for the player.
// A drop comes straight here, past the toggle, and so doesn't close a picker as a second click
// does.
void CardInput::AskForCard(const CardPtr& card) {
    _side.selection.ClearSelection();
    if (card->Targeting() == TargetMode::DiscardCard) return _side.cardPicker.OpenDiscardPicker(card);
    _side.cardPicker.OpenHandPicker(card);
}

void CardInput::ToggleSelection(Ref<CardView> view) {
    // Read before the clearing below, which would make it false for the very card that was
    // clicked.
    const bool wasPending = view == _side.selection.PendingCard();
    // Clearing takes the hint with it, so it has to come before the hints below. It also drops
    // another card's selection, even when the clicked card then proves unplayable.
    _side.selection.ClearSelection();
    if (wasPending) return;

    const CardPtr card = view->Card();
    if (!_hud.Deck()->CanPlayCard(card)) return HintCannotPlayNow(card);
    if (_hud.EnemyViews().empty()) {
        _hud.SetHint("没有可以选的目标（界面上没有敌人）。");
        _hud.Warn("这张牌需要目标，但界面上一个敌人槽位都没有 —— 检查上面那条「敌人槽位没有建」的警告。");
        return;
    }
    _side.selection.Select(view);
    _hud.SetHint(Format("「{}」：点一个敌人作为目标（再点一次这张牌取消）。", card->DisplayName()));
    if (!_hud.LogHud()) return;
    _hud.Info(Format("已选中「{}」，等待目标。{}", card->DisplayName(), _hud.Diagnostics().DescribeHandIdentity()));
    _hud.Info("现在可以点的敌人：\n" + _hud.Diagnostics().DescribeEnemyPool());
}

void CardInput::ExplainZoneCard(const CardPtr& card) {
    // Tested first, so that a card that can't be played at all doesn't get the hint about energy
    // and turns.
    if (card->IsUnplayable()) {
        _hud.SetHint(StatusCardHint(*card));
    } else if (_hud.Deck()->CanPlayCard(card)) {
        _hud.SetHint(DragToCentreHint(card->DisplayName()));
    } else {
        HintCannotPlayNow(card);
    }
}

// CanPlayCard answers only yes or no, so the hint names two possible reasons and the log gives the
// numbers. Needs a deck, which AcceptsClick has checked for both callers.
void CardInput::HintCannotPlayNow(const CardPtr& card) {
    _hud.SetHint(Format("现在打不出「{}」（能量不够，或者不在你的回合）。", card->DisplayName()));
    if (!_hud.LogHud()) return;
    const battle::DeckManager& deck = *_hud.Deck();
    _hud.Warn(Format("「{}」现在打不出：费用={} 能量={} 需要目标={}", card->DisplayName(), deck.GetCurrentCost(card),
                     deck.Energy(), card->RequiresTarget()));
}

// The second half of a play by clicks, after ToggleSelection. The card remembered at selection is
// checked against the hand again, because a refresh may have taken it away while the view is still
// there.
void CardInput::HandleEnemyClicked(Ref<EnemySlotView> slot) {
    CardSelection& selection = _side.selection;
    const Ref<CardView> view = selection.PendingCard();
    // A pointer of its own, as the name is still needed after ClearSelection.
    const CardPtr card = selection.PendingCardData();
    _hud.Info(Format("点击敌人：{}　已选中的牌={}", slot ? DescribeTarget(slot->Target()) : "【空】",
                     card ? card->DisplayName() : "无"));
    if (!slot || !view) {
        return _hud.Warn(Format("敌人槽位点击被忽略：槽位={} 已选中的牌={}（要先点一张需要目标的牌，再点敌人）",
                                slot ? slot->Name() : "【空】", view ? view->Name() : "（没有选中任何牌）"));
    }
    if (_hud.LogHud()) _hud.Info("出牌前核对：" + _hud.Diagnostics().DescribeHandIdentity());
    if (!card) {
        _hud.Warn(
            Format("选中的卡槽还在，但记录的卡牌数据是空的（卡槽={}）。已取消选中，请重新点一张牌。", view->Name()));
        return selection.ClearSelection();
    }
    if (!_side.row.IsCardInHand(card)) {
        _hud.Warn(Format("选中的「{}」已经不在手牌里（手牌刷新过），这次选中作废。", card->DisplayName()));
        // Clearing the selection also clears the hint.
        selection.ClearSelection();
        return _hud.SetHint(Format("「{}」已经不在手里了，请重新选一张牌。", card->DisplayName()));
    }
    if (!OfferPartChoice(card, slot->Target())) _side.player.PlayCardGuarded({card, slot->Target()});
}

void CardInput::HandleCardPressed(Ref<CardView> view) {
    const auto failure = base::Attempt([&] {
        _side.longPress.CloseLongPressCard();
        _side.selection.SetFocused(view);
    });
    if (failure) _hud.Warn("按下手牌时没能把它提到最上层（不影响出牌）：" + failure->message);
}

// Asks for a running battle but not for the player's turn, so a card can be looked at during the
// enemy's turn too.
void CardInput::HandleCardLongPressed(Ref<CardView> view) {
    if (!view || !view->Card() || !IsBattleRunning()) return;
    const auto failure = base::Attempt([&] { _side.longPress.ShowLongPressCard(view->Card(), view->IsPlayable()); });
    if (!failure) return;
    // Clears away a large card that may be only half built.
    _side.longPress.CloseLongPressCard();
    _hud.Warn("长按大卡没建出来（只少这张大图，出牌完全不受影响）：" + failure->message);
}

void CardInput::HandleCardLongPressEnded() {
    _side.longPress.CloseLongPressCard();
}

// Concerns only cards aimed at one enemy. Their number follows the enemy under the pointer, and
// with none there the null target brings back the value without one.
void CardInput::HandleCardDragged(Ref<CardView> view, const engine::PointerEvent& pointer) {
    const CardPtr card = view ? view->Card() : nullptr;
    if (!card || !_hud.Deck() || card->Targeting() != TargetMode::SingleEnemy) return;
    const Ref<EnemySlotView> hovered = FindEnemyUnder(pointer.position);
    view->SetDisplayedValue(_hud.Deck()->GetDisplayValue(card, hovered ? hovered->Target() : nullptr));
    _side.selection.ApplyDragHoverHighlight(*card, hovered);
}

void CardInput::HandleCardDropped(Ref<CardView> view, const engine::PointerEvent& pointer) {
    // Its own copy: playing the card rebinds the view.
    const CardPtr card = view ? view->Card() : nullptr;
    if (!card) return;
    // The traces of the drag go before the refusals below, so a cancelled or mistimed drop leaves
    // no highlight and no number meant for one enemy.
    _side.selection.ClearDragHoverHighlight();
    if (!_hud.Deck()) return;
    view->SetDisplayedValue(_hud.Deck()->GetDisplayValue(card));
    // Losing the window's focus is not the player's choice to let go.
    if (pointer.cancelled || !IsBattleRunning()) return;
    if (!_hud.Fight()->IsPlayerTurn()) return _hud.SetHint("现在不是你的回合。");

    bool acted = true;
    switch (card->Targeting()) {
        case TargetMode::Part: acted = DropPartCard(card, pointer.position); break;
        // Opens the picker wherever the card was let go; the play zone isn't asked.
        case TargetMode::HandCard:
        case TargetMode::DiscardCard: AskForCard(card); break;
        case TargetMode::SingleEnemy: acted = DropOnEnemy(card, pointer.position); break;
        default: acted = DropInPlayZone(card, pointer.position); break;
    }
    // A drop that acted counts as a click: a picker that it opens takes no double click's tail, nor is a click soon
    // after it the tail of a click before the drag. A refused drop changed nothing, so the card takes the next click.
    if (acted) ui::DoubleClickRule::Note(pointer, Format("放下「{}」", card->DisplayNameWithUpgrade()));
}

bool CardInput::DropPartCard(const CardPtr& card, Vec2 position) {
    // Comes first because it would also clear the hint that a drop outside the zone sets next.
    _side.selection.ClearSelection();
    if (!_side.playZone.IsInsidePlayZone(position)) {
        _hud.SetHint(DragToCentreHint(card->DisplayNameWithUpgrade()));
        return false;
    }
    _side.partPicker.OpenPartPicker(card);
    return true;
}

// True means that an enemy was hit, not that the card was played: the outcome of TryPlay isn't
// looked at. That is enough for HandleCardDropped to count the drop as a click.
bool CardInput::DropOnEnemy(const CardPtr& card, Vec2 position) {
    const std::string name = card->DisplayNameWithUpgrade();
    const Ref<EnemySlotView> enemy = FindEnemyUnder(position);
    if (!enemy) {
        _hud.SetHint(Format("「{}」需要拖到一个敌人身上才能打出。", name));
        _hud.Info(
            Format("出牌被拒：「{}」需要目标，但松手位置 {} 底下没有活着的敌人槽位。", name, DescribePoint(position)));
        return false;
    }
    const Ref<Node> target = enemy->Target();
    _hud.Info(Format("拖拽出牌：「{}」→ {}", name, DescribeTarget(target)));
    if (!OfferPartChoice(card, target)) _side.player.TryPlay({card, target});
    return true;
}

// Where in the zone the card lands makes no difference, and the question about a part is put with
// an empty target.
bool CardInput::DropInPlayZone(const CardPtr& card, Vec2 position) {
    const std::string name = card->DisplayNameWithUpgrade();
    if (!_side.playZone.IsInsidePlayZone(position)) {
        _hud.SetHint(DragToCentreHint(name));
        _hud.Info(Format("出牌被拒：「{}」不需要目标，但松手位置 {} 不在出牌区里。", name, DescribePoint(position)));
        return false;
    }
    _hud.Info(Format("拖拽出牌：「{}」→ 出牌区", name));
    if (!OfferPartChoice(card, {})) _side.player.TryPlay({card});
    return true;
}

// True tells the caller not to play the card, since the panel now has it. The card must be the
// caller's own pointer and not one inside the selection, which may be cleared before the panel
// opens.
bool CardInput::OfferPartChoice(const CardPtr& card, Ref<Node> target) {
    if (!_side.partPicker.NeedsPartPicker(card, target)) return false;
    _hud.Info(Format("「{}」可以选一个部位，先打开部位面板。", card->DisplayName()));
    // A card aimed at an enemy has its target now; a drop into the zone leaves another card's selection alone.
    if (target) _side.selection.ClearSelection();
    _side.partPicker.OpenPartPicker(card, target, true);
    return true;
}

// The first match in the order of the views wins, so where slots overlap the earlier one is taken.
// Dead or inactive slots are passed over, which is why a drop on a fallen enemy is refused.
Ref<EnemySlotView> CardInput::FindEnemyUnder(Vec2 screenPosition) const {
    for (const Ref<EnemySlotView>& slot : _hud.EnemyViews()) {
        if (slot && slot->IsAlive() && slot->Owner().IsActive() && slot->Owner().ContainsWorldPoint(screenPosition)) {
            return slot;
        }
    }
    return {};
}

}  // namespace battle_screen
