/*
 * Deals and clears a unit's hand in response to battle and round events, leaving the card handling
 * to `CardPiles`. The battle start loads the deck and deals the opening hand, the unit's draw
 * phase adds cards, its turn end discards them, and the battle end empties the piles. Events from
 * the piles are raised again here, and a drawn card also reaches the unit's buffs.
 */
#include "battle/deck/draw_system.h"

#include <algorithm>

#include "battle/deck/card_contexts.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/rounds_manager.h"
#include "battle/units/combatant.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/scenes.h"
#include "rules/buffs/buff_container.h"
#include "run/random/rng_source.h"

namespace battle {

DrawSystem::DrawSystem() : _piles([](CardList& cards) { run::RngSource::ShuffleCards(cards); }) {
    _piles.CardDrawn.Subscribe([this](CardPtr card) { OnCardDrawn(std::move(card)); }).Detach();
    _piles.CardMoved.Subscribe([this](auto... move) { CardMoved.Raise(move...); }).Detach();
    _piles.Shuffled.Subscribe([this](auto... shuffle) { Shuffled.Raise(shuffle...); }).Detach();
    _piles.Changed.Subscribe([this] { Changed.Raise(); }).Detach();
}

void DrawSystem::VisitFields(engine::FieldVisitor& visit) {
    visit("fightManager", fightManager);
    visit("cardsPerTurn", cardsPerTurn);
    visit("handLimit", handLimit);
    visit("openingHandSize", openingHandSize);
    visit("shuffleDeckAtBattleStart", shuffleDeckAtBattleStart);
    visit("startingDeck", startingDeck);
}

void DrawSystem::SetHandLimit(int limit) {
    handLimit = std::max(1, limit);
    _piles.SetHandLimit(handLimit);
}

int DrawSystem::DiscardHand() {
    int moved = 0;
    // Walks a copy, because each move takes a card out of the hand. A successful move adds 1 to
    // the count and a failed one 0.
    for (const CardPtr& card : CardList(_piles.Hand())) moved += MoveCard(card, CardZone::Hand, CardZone::DiscardPile);
    return moved;
}

void DrawSystem::AddCompanions(engine::Node& node) {
    node.GetOrAdd<Combatant>();
}

void DrawSystem::OnWake() {
    _combatant = Owner().Get<Combatant>();
    // Passes the configured limit on to the piles, raised to 1 if it was lower.
    SetHandLimit(handLimit);
}

// The two sources are bound separately: without a rounds manager the opening hand is still dealt,
// but no turn draws or discards.
void DrawSystem::OnEnable() {
    if (!fightManager) fightManager = engine::Scenes::FindFirst<FightManager>();
    if (!_rounds) _rounds = engine::Scenes::FindFirst<RoundsManager>();
    if (fightManager) {
        _battleEvents.push_back(fightManager->BattleStarted.Subscribe([this] { OnBattleStarted(); }));
        _battleEvents.push_back(fightManager->BattleEnded.Subscribe([this](BattleState) { ClearAllPiles(); }));
    }
    if (_rounds) {
        _battleEvents.push_back(_rounds->DrawPhase.Subscribe([this](engine::Ref<Combatant> actor) {
            if (actor == _combatant) Draw(cardsPerTurn);
        }));
        _battleEvents.push_back(_rounds->TurnEnded.Subscribe([this](engine::Ref<Combatant> actor) {
            if (actor == _combatant) DiscardHand();
        }));
    }
}

void DrawSystem::OnBattleStarted() {
    // A deck that was handed over is used even if it is empty. It is copied, so it also serves
    // later battles until it is replaced.
    _piles.SetDeck(_battleDeck ? *_battleDeck : rules::MakeCards(startingDeck));
    if (shuffleDeckAtBattleStart) _piles.ShuffleDrawPile();
    Draw(openingHandSize);
}

// Listeners hear of the card before the buffs do.
void DrawSystem::OnCardDrawn(CardPtr card) {
    CardDrawn.Raise(card);
    if (const auto buffs = _combatant->Buffs()) buffs->TriggerCardDrawn(HookContextOf(&Owner(), *card));
}

}  // namespace battle
