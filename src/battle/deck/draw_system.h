#pragma once

#include <optional>
#include <vector>

#include "battle/deck/card_piles.h"
#include "engine/scene/component.h"
#include "engine/scene/one_per_node.h"

namespace battle {

class Combatant;
class FightManager;
class RoundsManager;

/// A plain alternative to `DeckManager` for a battle that is laid out in a scene: it deals its unit an opening hand,
/// draws in the unit's draw phase and discards the whole hand when the unit's turn ends. It stays idle if it is
/// enabled before the battle's controller exists.
class DrawSystem final : public engine::Component, public engine::OnePerNode<DrawSystem> {
public:
    /// The scene's first when unset.
    engine::Ref<FightManager> fightManager;
    int cardsPerTurn = 5;
    int handLimit = 10;
    int openingHandSize = 5;
    bool shuffleDeckAtBattleStart = true;
    /// Used when no battle deck was handed over.
    std::vector<const rules::CardData*> startingDeck;

    /// The piles' events, passed on.
    base::Event<CardPtr> CardDrawn;
    base::Event<CardPtr, CardZone, CardZone> CardMoved;
    base::Event<ShuffleSource, int> Shuffled;
    base::Event<> Changed;

    DrawSystem();

    void VisitFields(engine::FieldVisitor& visit) override;

    CardPiles& Piles() { return _piles; }
    int CardsPerTurn() const { return cardsPerTurn; }
    int OpeningHandSize() const { return openingHandSize; }
    int HandLimit() const { return handLimit; }
    /// At least 1.
    void SetHandLimit(int limit);

    /// Takes effect when the next battle starts.
    void SetBattleDeck(std::optional<CardList> deck) { _battleDeck = std::move(deck); }
    int Draw(int count) { return _piles.Draw(count); }
    bool MoveCard(CardPtr card, CardZone from, CardZone to) { return _piles.MoveCard(std::move(card), from, to); }
    /// Every card, whatever its keywords; answers how many.
    int DiscardHand();
    void ClearAllPiles() { _piles.ClearAll(); }

private:
    void AddCompanions(engine::Node& node) override;
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { _battleEvents.clear(); }

    void OnBattleStarted();
    void OnCardDrawn(CardPtr card);

    CardPiles _piles;
    engine::Ref<Combatant> _combatant;
    engine::Ref<RoundsManager> _rounds;
    std::optional<CardList> _battleDeck;
    std::vector<base::Subscription> _battleEvents;
};

}  // namespace battle
