/*
 * Keeps the state of the selected card, the lifted card and the enemies marked as targets.
 * Selecting stores both the widget and the card it showed, because widgets are reused for other
 * cards when the hand is refreshed; revalidating compares the two. Lifting goes through a single
 * setter, which lowers the former card before it raises the next. While a card is dragged, the
 * hover mark replaces the marks of the selection, which are worked out anew when the hover ends.
 */
#include "battle_screen/hand/card_selection.h"

#include <utility>

#include "base/format.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/hand/hand_side.h"
#include "battle_screen/screen/hud_context.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "rules/cards/card_instance.h"

namespace battle_screen {

using engine::Ref;
using rules::TargetMode;

namespace {

/// A single-enemy card marks only the enemy that it is dragged over.
bool ShouldHighlightAsTargetable(bool selecting, TargetMode targeting) {
    return selecting && targeting != TargetMode::SingleEnemy;
}

bool ShouldHighlightHoverTarget(TargetMode targeting, Ref<EnemySlotView> enemyUnderPointer) {
    return enemyUnderPointer && targeting == TargetMode::SingleEnemy;
}

}  // namespace

void CardSelection::Select(Ref<CardView> view) {
    _pendingCard = view;
    // Kept beside the widget so that Revalidate can notice when the widget has come to show
    // another card.
    _pendingCardData = view->Card();
    view->SetSelected(true);
    SetFocused(view);
    RefreshTargetHighlights();
}

void CardSelection::ClearSelection() {
    // Copied because ForgetPending empties the member. A lifted card that is not the selected one
    // stays lifted.
    const Ref<CardView> pending = _pendingCard;
    ForgetPending();
    if (pending && pending == _focusedCard) SetFocused({});
    _side.partPicker.ClosePartPicker();
    _side.cardPicker.CloseHandPicker();
    _hud.SetHint("");
    RefreshTargetHighlights();
    _hud.RefreshPlayerPortrait();
}

void CardSelection::ForgetPending() {
    // The member is emptied before the widget is told, so nothing called from there finds a stale
    // selection.
    if (const Ref<CardView> pending = std::exchange(_pendingCard, {})) pending->SetSelected(false);
    _pendingCardData = nullptr;
}

void CardSelection::SetFocused(Ref<CardView> view) {
    if (view == _focusedCard) return;
    // `_focusedCard` is empty while the row is restacked; otherwise the former card would be put
    // on top again instead of returning to its place among its neighbours.
    if (const Ref<CardView> former = std::exchange(_focusedCard, {})) {
        former->LowerAfterInspecting();
        _side.row.RestackHandLayers();
    }
    _focusedCard = view;
    if (view) view->RaiseForInspecting();
    _hud.RefreshPlayerPortrait();
}

// RefreshHand lowers the lifted card before it rebinds the widgets, so a selection that still
// holds has to be shown and lifted again here.
void CardSelection::Revalidate() {
    if (!_pendingCard) return;
    if (_pendingCard->Card() == _pendingCardData) {
        _pendingCard->SetSelected(true);
        SetFocused(_pendingCard);
        return;
    }
    if (_hud.LogHud()) {
        _hud.Warn(base::Format(
            "手牌在这次刷新里重排了，原本选中的「{}」已经从卡槽 {} 上换走了 —— 选中态作废，请重新点一张牌。"
            "（不这样做的话，玩家点敌人时打出的会是另一张牌）",
            _pendingCardData ? _pendingCardData->DisplayName() : "（空）", _pendingCard->Name()));
    }
    // Drops the selection without closing the pickers, unlike ClearSelection.
    ForgetPending();
    _hud.SetHint("");
}

void CardSelection::RefreshTargetHighlights() const {
    const TargetMode mode = _pendingCardData ? _pendingCardData->Targeting() : TargetMode::None;
    // With no selection the result is false, and the loop then removes the mark from each enemy.
    const bool marked = ShouldHighlightAsTargetable(static_cast<bool>(_pendingCard), mode);
    for (const Ref<EnemySlotView>& slot : _hud.EnemyViews()) {
        if (slot) slot->SetTargetable(marked && slot->IsAlive());
    }
}

// Any card but a single-enemy one, or a pointer over no enemy, ends the hover instead. Otherwise
// only the living enemy under the pointer is marked.
void CardSelection::ApplyDragHoverHighlight(const rules::CardInstance& card, Ref<EnemySlotView> hovered) {
    if (!ShouldHighlightHoverTarget(card.Targeting(), hovered)) return ClearDragHoverHighlight();
    _dragHoverActive = true;
    for (const Ref<EnemySlotView>& slot : _hud.EnemyViews()) {
        if (slot) slot->SetTargetable(slot == hovered && slot->IsAlive());
    }
}

void CardSelection::ClearDragHoverHighlight() {
    // The flag is reset as it is read, so repeated calls after a hover redraw the marks once.
    if (std::exchange(_dragHoverActive, false)) RefreshTargetHighlights();
}

void CardSelection::UpdateDragHoverCleanup() {
    if (!_side.row.IsAnyCardDragged()) ClearDragHoverHighlight();
}

}  // namespace battle_screen
