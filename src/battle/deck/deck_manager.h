#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "battle/deck/battle_piles.h"
#include "battle/deck/card_play_pipeline.h"
#include "battle/deck/energy_pool.h"
#include "engine/scene/component.h"
#include "engine/scene/one_per_node.h"

namespace rules {
class BuffContainer;
class BuffInstance;
class DeckConfig;
struct CardDisplayValue;
}  // namespace rules

namespace battle {

class Combatant;
class FightManager;
enum class BattleState : int;

/// The player's cards and energy for one battle. It builds the deck when the battle starts, opens each player turn
/// (hand clean-up, refill, draw) and plays cards. Its events are raised in the middle of the operation that causes
/// them and subscribers may call back in, so walk a copy of `Hand()` when you move cards.
class DeckManager final : public engine::Component, public engine::OnePerNode<DeckManager> {
public:
    using RegenHandle = battle::RegenHandle;

    static constexpr int DefaultEnergyPerTurn = 3;
    static constexpr int DefaultDrawPerTurn = 5;
    static constexpr int DefaultHandLimit = 10;

    /// Used when no instances were handed over; without it, `inlineDeck` serves.
    const rules::DeckConfig* deck = nullptr;
    std::vector<const rules::CardData*> inlineDeck;
    bool debugUpgradeAllCards = false;
    /// Found when unset.
    engine::Ref<FightManager> fight;
    /// 0 leaves the energy per turn to the rounds engine.
    int energyOverride = 0;
    /// 0 stands for `DefaultDrawPerTurn`.
    int drawOverride = 0;
    bool logTurnFlow = true;

    base::Event<> HandChanged;
    base::Event<int> EnergyChanged;
    /// A card entered the hand, by a draw or by an effect.
    base::Event<CardPtr> CardDrawn;
    /// After the card's effect; it is still in the hand and not yet paid for.
    base::Event<CardPtr> CardPlayed;
    base::Event<> Shuffled;
    base::Event<CardPtr, CardExhaustCause> CardExhausted;
    /// Between the refill and the draw of each player turn.
    TurnStartRegenEvent TurnStartRegen;

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

    // The deck of the coming battle.

    void SetDeck(const rules::DeckConfig* config);
    /// The run's own instances, which take precedence over `deck`.
    void SetDeckInstances(CardList instances);
    void SetDebugUpgradeAllCards(bool on) { debugUpgradeAllCards = on; }

    // The turn.

    engine::Ref<FightManager> Fight() const { return fight; }
    engine::Ref<Combatant> Self() const { return _self; }
    /// The own unit's; null when it has none.
    rules::BuffContainer* Buffs() const;
    bool IsPlayerTurnActive() const { return _battleActive; }
    int PlayerTurnCount() const { return _playerTurnCount; }
    /// The enemies' turns and the start of the next round may all run before this returns.
    void EndPlayerTurn();

    // Energy.

    int Energy() const { return _energy.Current(); }
    int MaxEnergy() const { return _energy.Maximum(); }
    int BaseEnergyPerTurn() const;
    int TurnEnergyBonus() const { return _energy.Bonus(); }
    void SetEnergy(int value) { _energy.Set(value); }
    void GainEnergy(int amount) { _energy.Gain(amount); }
    /// Counts from the next refill. The start of the battle drops every bonus added before it.
    RegenHandle AddTurnEnergyBonus(EnergyProvider provider) { return _energy.AddBonus(std::move(provider)); }

    // The hand, oldest card first, and the piles, top first.

    const CardList& Hand() const { return _piles.Zone(CardZone::Hand).Cards(); }
    const CardList& DrawPile() const { return _piles.Zone(CardZone::DrawPile).Cards(); }
    const CardList& DiscardPile() const { return _piles.Zone(CardZone::DiscardPile).Cards(); }
    const CardList& ExhaustPile() const { return _piles.Zone(CardZone::ExhaustPile).Cards(); }
    int HandCount() const { return base::Count(Hand()); }
    int DrawPileCount() const { return base::Count(DrawPile()); }
    int DiscardPileCount() const { return base::Count(DiscardPile()); }
    int ExhaustPileCount() const { return base::Count(ExhaustPile()); }
    int HandLimit() const { return DefaultHandLimit; }
    int ShuffleCount() const { return _piles.ShuffleCount(); }
    bool IsInHand(const CardPtr& card) const { return _piles.Zone(CardZone::Hand).Contains(card); }
    bool IsInDiscardPile(const CardPtr& card) const { return _piles.Zone(CardZone::DiscardPile).Contains(card); }
    /// For the developer tools, which put cards straight into a pile.
    BattlePiles& Piles() { return _piles; }
    /// "打击×5 / 防御+×1（共 6 张）"
    static std::string DescribePile(const DeckPile* pile);

    // Moving cards. What cannot be done answers false, 0 or no card, and changes nothing.

    /// Stops early at the hand limit or when no card is left; answers how many were drawn.
    int DrawCards(int count) { return _piles.Draw(count); }
    /// The clean-up that opens a player turn: ethereal cards are exhausted, retained ones stay.
    void DiscardHand() { _piles.DiscardHand(); }
    /// Skipped when a boss relic's allowance of shuffles is used up.
    void ShuffleDrawPile() { _piles.ShuffleDrawPile(); }
    bool ExhaustHandCard(CardPtr card) { return _piles.ExhaustHandCard(std::move(card)); }
    void ExhaustHand() { _piles.ExhaustHand(); }
    bool DiscardFromHand(CardPtr card) { return _piles.DiscardFromHand(std::move(card)); }
    bool RetrieveFromDiscard(CardPtr card) { return _piles.RetrieveFromDiscard(std::move(card)); }
    CardPtr RetrieveRandomFromDiscard() { return _piles.RetrieveRandomFromDiscard(); }
    /// Counts as a draw. The caller keeps the hand within its limit.
    void AddToHandFromEffect(CardPtr card) { _piles.AddToHand(std::move(card)); }
    int PushStatusCardsToDrawPile(const rules::CardData* definition, int count) {
        return _piles.PushStatusCards(definition, count);
    }
    /// Only the event: nothing moves and no buff hears of it.
    void RaiseCardExhausted(CardPtr card, CardExhaustCause cause) { CardExhausted.Raise(std::move(card), cause); }

    // Playing cards.

    /// The context in which to ask a card about its choices and objections.
    rules::CardPlayContext QuestionContext(const rules::CardInstance& card) const;
    int GetCurrentCost(const CardPtr& card) const;
    rules::CardDisplayValue GetDisplayValue(const CardPtr& card, engine::Ref<engine::Node> target = {}) const;
    /// Whether it is the moment to play and the energy suffices. `PlayCard` may still refuse.
    bool CanPlayCard(const CardPtr& card) const;
    /// The same, and a single-enemy card has a living enemy for its target.
    bool CanPlayCard(const CardPtr& card, engine::Ref<engine::Node> target) const;
    /// False when the play is refused or its effect fails; the card then stays in the hand, unpaid.
    bool PlayCard(CardPtr card, engine::Ref<engine::Node> target = {}, bool hasPart = false, rules::CyberPart part = {},
                  CardPtr chosenHandCard = {}, CardPtr chosenDiscardCard = {});
    bool PlayCard(CardPlay play) { return _plays.Play(play); }
    /// Why the last play was refused, in words for the player; empty when there are none.
    const std::string& LastPlayRejection() const { return _plays.LastRejection(); }
    bool IsResolvingCard() const { return _plays.IsResolving(); }
    int CardsPlayedThisBattle() const { return _plays.CardsPlayedThisBattle(); }

    // The limit that enemies put on plays.

    /// At most `limit` cards of the kind in each of the next `turns` player turns; 0 lifts the limit.
    void SetPlayLimit(rules::CardKind kind, int limit, int turns);
    void SetAttackPlayLimit(int limit, int turns);
    void ClearPlayLimit() { _plays.Limit().Clear(); }
    /// Whether no further card of the kind may be played this turn. Lifts a limit that has run out.
    bool IsPlayLimited(rules::CardKind kind);
    bool IsAttackPlayLimited();
    int PlayLimitCountThisTurn() const { return _plays.Limit().Count(); }
    rules::CardKind PlayLimitKindThisTurn() const { return _plays.Limit().Kind(); }
    int LimitedCardsPlayedThisTurn() const { return _plays.Limit().PlayedThisTurn(); }
    int AttackCardsPlayedThisTurn() const;
    static std::string KindNameOf(rules::CardKind kind);

private:
    int UpdateOrder() const override { return -100; }
    void AddCompanions(engine::Node& node) override;
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void BindFightEvents();
    void BindBuffEvents();
    void OnBattleStarted();
    void OnPlayerTurnStarted(engine::Ref<Combatant> actor);
    void OnBattleEnded(BattleState state);
    void OnBuffAdded(const rules::BuffInstance& buff);

    void InitializeDeck();
    void BeginPlayerTurn();
    void RefillEnergy();
    int RoundNumber() const;

    CardList _runtimeDeck;
    BattlePiles _piles{*this};
    EnergyPool _energy{EnergyChanged};
    CardPlayPipeline _plays{*this};
    engine::Ref<Combatant> _self;
    std::vector<base::Subscription> _fightEvents;
    std::vector<base::Subscription> _buffEvents;
    bool _battleActive = false;
    int _playerTurnCount = 0;
    int _lastStartedRound = 0;
};

}  // namespace battle
