#pragma once

#include <string>

#include "battle_screen/hand/fwd.h"
#include "engine/geometry.h"
#include "engine/scene/ref.h"
#include "rules/cards/card_types.h"

namespace battle_screen {

/// What a click on a card that cannot be played says. Only a 虚无 card leaves the hand at the end of the turn; the
/// others stay and pile up, so the hint promises that of no other.
std::string StatusCardHint(const rules::CardInstance& card);

/// Decides, by a card's target mode, what a click, a drag or a drop does: select the card, play it, open a picker or
/// only show a hint.
class CardInput {
public:
    CardInput(HudContext& hud, HandSide& side) : _hud(hud), _side(side) {}

    void HandleCardClicked(engine::Ref<CardView> view);
    /// Asked before a click of the pointer on a card of the hand acts: false for the second half of a double click,
    /// which would take back what its first half opened or selected.
    bool AcceptsPointerClick(engine::Ref<CardView> view, const engine::PointerEvent& event) const;
    void HandleCardPressed(engine::Ref<CardView> view);
    void HandleCardLongPressed(engine::Ref<CardView> view);
    void HandleCardLongPressEnded();
    void HandleCardDragged(engine::Ref<CardView> view, const engine::PointerEvent& pointer);
    void HandleCardDropped(engine::Ref<CardView> view, const engine::PointerEvent& pointer);
    void HandleEnemyClicked(engine::Ref<EnemySlotView> slot);

private:
    bool IsBattleRunning() const;
    bool AcceptsClick(engine::Ref<CardView> view) const;
    /// What a click on the card would do now, as the double-click rule compares it.
    std::string ClickMeaning(const CardView& view) const;
    void ToggleCardPicker(const rules::CardPtr& card);
    void AskForCard(const rules::CardPtr& card);
    void ToggleSelection(engine::Ref<CardView> view);
    void ExplainZoneCard(const rules::CardPtr& card);
    void HintCannotPlayNow(const rules::CardPtr& card);

    /// Each tells whether the drop acted: played the card or opened a picker, rather than being refused with a hint.
    bool DropPartCard(const rules::CardPtr& card, engine::Vec2 position);
    bool DropOnEnemy(const rules::CardPtr& card, engine::Vec2 position);
    bool DropInPlayZone(const rules::CardPtr& card, engine::Vec2 position);
    /// True when the card has a part to choose, and the picker has taken the play over.
    bool OfferPartChoice(const rules::CardPtr& card, engine::Ref<engine::Node> target);
    engine::Ref<EnemySlotView> FindEnemyUnder(engine::Vec2 screenPosition) const;

    HudContext& _hud;
    HandSide& _side;
};

}  // namespace battle_screen
