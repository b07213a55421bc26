#pragma once

#include "battle_screen/hand/fwd.h"
#include "engine/scene/ref.h"
#include "rules/cards/card_types.h"

namespace battle_screen {

/// Which hand card waits for an enemy, which one is lifted, and which enemies are marked as targets.
class CardSelection {
public:
    CardSelection(HudContext& hud, HandSide& side) : _hud(hud), _side(side) {}

    engine::Ref<CardView> PendingCard() const { return _pendingCard; }
    /// What the pending view showed when it was selected.
    const rules::CardPtr& PendingCardData() const { return _pendingCardData; }
    engine::Ref<CardView> FocusedCard() const { return _focusedCard; }
    bool HasLiftedCard() const { return _pendingCard || _focusedCard; }

    void Select(engine::Ref<CardView> view);
    /// Also closes both pickers and clears the hint.
    void ClearSelection();
    /// Lifts the view over its neighbours; none lowers the one that is lifted.
    void SetFocused(engine::Ref<CardView> view);
    /// After the hand was rebound: the selection holds only if its view still shows its card.
    void Revalidate();

    void RefreshTargetHighlights() const;
    void ApplyDragHoverHighlight(const rules::CardInstance& card, engine::Ref<EnemySlotView> hovered);
    void ClearDragHoverHighlight();
    /// Takes away the mark of a drag that ended without a drop.
    void UpdateDragHoverCleanup();

private:
    void ForgetPending();

    HudContext& _hud;
    HandSide& _side;
    engine::Ref<CardView> _pendingCard;
    rules::CardPtr _pendingCardData;
    engine::Ref<CardView> _focusedCard;
    bool _dragHoverActive = false;
};

}  // namespace battle_screen
