#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/one_per_node.h"
#include "rules/buffs/buff_instance.h"
#include "rules/buffs/card_context.h"
#include "rules/buffs/card_cost_marks.h"

namespace battle {
class Combatant;
class Health;
}  // namespace battle

namespace rules {

/// A unit's buffs: applies, merges, counts down and removes them, calls their hooks and sums their terms. It also
/// keeps the few records that card and buff rules share for a turn or a battle.
///
/// Hooks and listeners may change any container while it dispatches: a buff removed meanwhile is skipped, and one
/// added meanwhile waits for the next dispatch. A null definition makes any operation do nothing.
class BuffContainer final : public engine::Component, public engine::OnePerNode<BuffContainer> {
public:
    using BuffEvent = base::Event<const std::shared_ptr<BuffInstance>&>;

    static inline bool WarnOnStacksClamped = true;

    BuffEvent BuffAdded;
    BuffEvent BuffRemoved;
    /// Stacks or duration changed on an instance that stays.
    BuffEvent BuffChanged;
    /// Raised once every buff has reacted to the liberation.
    base::Event<CyberPart> CyberLiberated;

    engine::Ref<battle::Health> Health() const { return _health; }
    engine::Ref<battle::Combatant> Combatant() const { return _combatant; }
    void RegisterCombatant(engine::Ref<battle::Combatant> combatant);

    // Applying and removing.

    /// Answers the instance that now carries the buff, or null when the definition refused. Stacks are at least 1, a
    /// duration of 0 or less is permanent, and applying again keeps the longer duration.
    std::shared_ptr<BuffInstance> AddBuff(const BuffData* data, int stacks, int duration = PermanentDuration);
    bool RemoveBuff(const BuffData* data);
    /// Takes stacks off; the instance goes with its last.
    bool RemoveBuff(const BuffData* data, int stacks);
    int RemoveAllDebuffs();
    void ClearAllBuffs();

    // Queries.

    /// In creation order. Walk a copy when game code can run meanwhile.
    const std::vector<std::shared_ptr<BuffInstance>>& Buffs() const { return _buffs; }
    int Count() const { return static_cast<int>(_buffs.size()); }
    std::shared_ptr<BuffInstance> Find(const BuffData* data) const;
    std::shared_ptr<BuffInstance> GetBuff(const BuffData* data) const { return Find(data); }
    bool TryGetBuff(const BuffData* data, std::shared_ptr<BuffInstance>& instance) const;
    bool HasBuff(const BuffData* data) const { return Find(data) != nullptr; }
    int GetStacks(const BuffData* data) const;
    int GetDuration(const BuffData* data) const;

    // The buffs' terms, read afresh on every call.

    int GetDamageBonus() const { return Sum(&BuffData::GetDamageBonus); }
    float GetOutgoingDamageMultiplier() const { return Product(&BuffData::GetOutgoingDamageMultiplier); }
    float GetIncomingDamageMultiplier() const { return Product(&BuffData::GetIncomingDamageMultiplier); }
    int GetIncomingDamageBonus() const { return Sum(&BuffData::GetIncomingDamageBonus); }
    int GetBlockBonus() const { return Sum(&BuffData::GetBlockBonus); }
    float GetOutgoingBlockMultiplier() const { return Product(&BuffData::GetOutgoingBlockMultiplier); }
    int GetExtraDrawCount() const { return Sum(&BuffData::GetExtraDrawCount); }
    int GetLiberationTurnsBonus() const { return Sum(&BuffData::GetLiberationTurnsBonus); }
    bool IsOwnerActionSkipped() const { return FindActionSkipper() != nullptr; }
    /// Spends one stack of the first buff that makes the owner skip an action; false when there is none.
    bool TryConsumeSkipAction() { return RemoveBuff(FindActionSkipper(), 1); }

    // The battle's moments.

    void TriggerCombatStart();
    /// Also clears the turn's records first, and counts durations down afterwards.
    void TriggerTurnStart();
    void TriggerTurnStartPostDraw();
    /// Also counts durations down afterwards.
    void TriggerTurnEnd();
    void TriggerOtherTurnStart();
    void TriggerOtherTurnEnd();
    /// Before the card resolves.
    void TriggerCardPlayed(const CardContext& context);
    /// After the card has resolved.
    void NotifyCardPlayedInstance(std::shared_ptr<CardInstance> card);
    void TriggerCardDrawn(const CardContext& context);
    void TriggerCardExhausted(const CardContext& context);
    void TriggerShuffle();

    // Records of the turn.

    bool LiberatedThisTurn() const { return _liberatedThisTurn; }
    void SetLiberatedThisTurn(bool liberated) { _liberatedThisTurn = liberated; }
    const std::shared_ptr<CardInstance>& FirstCardPlayedThisTurn() const { return _firstCardPlayedThisTurn; }

    // Records of the battle.

    void MarkCardCost(std::shared_ptr<const CardInstance> card, const BuffData* source, int delta);
    int GetCardCostDelta(const CardInstance* card) const { return _cardCostMarks.DeltaOf(card); }
    /// Removes up to `count` of the card's marks, newest first, and answers how many went.
    int ConsumeCardCostMarks(const CardInstance* card, int count) { return _cardCostMarks.Consume(card, count); }
    int ClearCardCostMarks(const BuffData* source) { return _cardCostMarks.ClearFrom(source); }
    /// Also forgets the turn's first card.
    void ClearAllCardCostMarks();

    /// Lengthens the overheat that follows the part's next liberation.
    void StorePendingOverheat(CyberPart part, int turns);
    int TakePendingOverheat(CyberPart part);
    int PeekPendingOverheat(CyberPart part) const;

    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    using BuffList = std::vector<std::shared_ptr<BuffInstance>>;

    void AddCompanions(engine::Node& node) override;
    void OnWake() override;
    void OnDestroy() override;
    void OnDamaged(int rawDamage);

    void Admit(const std::shared_ptr<BuffInstance>& buff);
    void Merge(const std::shared_ptr<BuffInstance>& buff, int stacks, int duration);
    bool Remove(std::shared_ptr<BuffInstance> buff);
    void AnnounceCyberState(const BuffData& data);
    void DecayDurations(BuffDecayTiming timing);

    const BuffData* FindActionSkipper() const;
    template <class Visit>
    void ForEachActive(Visit visit) const;
    template <class Hook, class... Args>
    void TriggerAll(Hook hook, const Args&... args);
    int Sum(int (BuffData::*term)(const BuffInstance&) const) const;
    float Product(float (BuffData::*term)(const BuffInstance&) const) const;

    BuffList _buffs;
    /// The same instances in dispatch order: by priority, then by age.
    BuffList _sorted;
    int _orderCounter = 0;
    engine::Ref<battle::Health> _health;
    engine::Ref<battle::Combatant> _combatant;
    std::vector<base::Subscription> _healthEvents;

    bool _liberatedThisTurn = false;
    std::shared_ptr<CardInstance> _firstCardPlayedThisTurn;
    CardCostMarks _cardCostMarks;
    std::array<int, CyberPartCount> _pendingOverheat{};
};

}  // namespace rules
