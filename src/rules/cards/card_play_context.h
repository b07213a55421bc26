#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "engine/scene/ref.h"
#include "rules/cards/card_types.h"

namespace engine {
class Node;
}

namespace battle {
class Combatant;
class DeckManager;
class Health;
}  // namespace battle

namespace rules {

class BuffContainer;
class BuffData;
class BuffInstance;

/// Who plays a card, at whom and with which choices, and the operations through which a card changes the battle. One is
/// built for each question or play and then dropped. An operation does nothing when what it needs is missing.
class CardPlayContext {
public:
    /// The node that carries a unit.
    using Unit = engine::Ref<engine::Node>;

    /// Name what you know: `CardPlayContext({.caster = player, .kind = card.Kind(), .isUpgraded = true})`.
    struct Facts {
        Unit caster{};
        /// The chosen enemy, the caster for a card that targets itself, none for all enemies.
        Unit target{};
        std::vector<Unit> targets{};
        CardKind kind = CardKind::Attack;
        std::string cardId{};
        /// The resolved main number; 0 in a context that only asks questions.
        int value = 0;
        int hitCount = 1;
        std::optional<CyberPart> part{};
        CardPtr handCard{};
        bool isUpgraded = false;
        CardPtr discardCard{};
    };

    explicit CardPlayContext(Facts facts) : _facts(std::move(facts)) {}

    Unit Caster() const { return _facts.caster; }
    Unit Target() const { return _facts.target; }
    const std::vector<Unit>& Targets() const { return _facts.targets; }
    int TargetCount() const { return base::Count(_facts.targets); }
    /// None outside the list.
    Unit GetTarget(int index) const { return index >= 0 && index < TargetCount() ? _facts.targets[index] : Unit(); }
    /// Whom an effect that reaches only one unit reaches.
    Unit TargetOrFirst() const { return _facts.target ? _facts.target : GetTarget(0); }
    CardKind Kind() const { return _facts.kind; }
    const std::string& CardId() const { return _facts.cardId; }
    int Value() const { return _facts.value; }
    int HitCount() const { return std::max(1, _facts.hitCount); }
    bool IsUpgraded() const { return _facts.isUpgraded; }
    bool HasPart() const { return _facts.part.has_value(); }
    /// Meaningful only when `HasPart`.
    CyberPart Part() const { return _facts.part.value_or(CyberPart{}); }
    bool HasHandCard() const { return _facts.handCard != nullptr; }
    const CardPtr& HandCard() const { return _facts.handCard; }
    bool HasDiscardCard() const { return _facts.discardCard != nullptr; }
    const CardPtr& DiscardCard() const { return _facts.discardCard; }
    std::string ToString() const;

    // Each is empty when there is no such thing.
    engine::Ref<battle::Combatant> CasterCombatant() const;
    engine::Ref<BuffContainer> CasterBuffs() const { return ResolveBuffs(Caster()); }
    engine::Ref<battle::Health> CasterHealth() const { return ResolveHealth(Caster()); }
    engine::Ref<battle::DeckManager> Deck() const;
    static engine::Ref<battle::Health> ResolveHealth(Unit unit);
    static engine::Ref<BuffContainer> ResolveBuffs(Unit unit);

    // Amounts are final: the card has put them through the formulas already.

    /// `HitCount` hits, which stop when the target dies; then the relics hear how many landed.
    void DealDamageTo(Unit target, int amount) const;
    /// One hit whatever `HitCount` says; nothing at all for a dead target.
    void DealDamageOnce(Unit target, int amount) const;
    /// Nothing for 0 or less.
    void AddShieldTo(Unit target, int amount) const;
    /// Nothing for 0 or less.
    void HealTarget(Unit target, int amount) const;
    /// Answers how many cards were drawn; 0 or less leaves the deck alone.
    int DrawCards(int count) const;
    /// A negative amount takes energy away.
    void GainEnergy(int amount) const;
    /// Null when the buff is missing or was refused.
    std::shared_ptr<BuffInstance> ApplyBuffTo(Unit target, const BuffData* data, int stacks, int duration) const;
    /// `ApplyBuffTo` the caster, permanently; answers whether the buff was taken.
    bool GrantCaster(const BuffData* data, int stacks) const;
    /// Whether the caster would take that buff; `reason` says why one that exists is refused.
    bool CanGrantCaster(const BuffData* data, int stacks) const;
    bool CanGrantCaster(const BuffData* data, int stacks, std::string& reason) const;
    bool ExhaustHandCard(CardPtr card) const;
    bool RetrieveFromDiscard(CardPtr card) const;
    /// Null when the pile is empty or the hand is full.
    CardPtr RetrieveRandomFromDiscard() const;

private:
    Facts _facts;
};

}  // namespace rules
