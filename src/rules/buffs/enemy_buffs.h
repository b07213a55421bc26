#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/ref.h"
#include "rules/buffs/buff_data.h"

// The special rules of bosses and elites. Each acts once per trigger, whatever its stacks.
namespace rules {

class CardData;
class CyberOverheatBuffData;

/// 呼唤: puts a status card into the opponents' draw piles at the start of each of the holder's turns.
class CallStatusCardBuffData final : public BuffData {
public:
    const CardData* statusCard = nullptr;
    int count = 1;

    const CardData* StatusCard() const { return statusCard; }
    int Count() const { return std::max(1, count); }
    void PushIntoOpponents(const BuffInstance& self) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnTurnStart(BuffInstance& self) const override { PushIntoOpponents(self); }
};

BASE_ENUM(InsightResult, NoTarget, Overheated, NotWired, Rejected);

/// 洞察: overheats a random liberated part of the player at the start of each of the holder's turns.
class InsightOverheatBuffData final : public BuffData {
public:
    using Buffs = engine::Ref<BuffContainer>;

    int overheatTurns = 2;
    PerPart<CyberOverheatBuffData> overheatByPart{};

    int OverheatTurns() const { return std::max(1, overheatTurns); }
    const CyberOverheatBuffData* OverheatFor(CyberPart part) const { return EntryFor(overheatByPart, part); }

    static std::vector<CyberPart> CollectOverheatTargets(Buffs playerBuffs);
    /// The liberation ends even when the overheat is then refused.
    static bool TryOverheat(const CyberOverheatBuffData* overheat, Buffs playerBuffs, CyberPart part, int turns);
    /// `picked` is set unless the result is `NoTarget`.
    InsightResult ResolveOne(Buffs playerBuffs, CyberPart& picked) const;
    void ResolveForOpponents(const BuffInstance& self) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnTurnStart(BuffInstance& self) const override { ResolveForOpponents(self); }

private:
    void Report(InsightResult result, CyberPart part, int round) const;

    mutable bool _loggedNothingToOverheat = false;
    mutable bool _loggedAnomaly = false;
    mutable bool _loggedNoFight = false;
};

/// 监察, which sits on the player: the first card of each turn costs more until it is played again.
class InspectionBuffData final : public BuffData {
public:
    static inline bool LogMarks = true;

    int costIncrease = 1;

    int CostIncrease() const { return std::max(1, costIncrease); }
    /// "第 3 回合", or "本回合" when the owner counts no turns.
    static std::string TurnLabel(const BuffContainer& owner);

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnCardPlayedInstance(BuffInstance& self, const std::shared_ptr<CardInstance>& card,
                              bool isFirstThisTurn) const override;
    void OnRemoved(BuffInstance& self) const override;
};

/// 共振: the player takes damage for every card played, as both attacker and defender of the formula. It listens only
/// when it is there at the battle's start, and goes on after its holder has died.
class ResonanceBuffData final : public BuffData {
public:
    int damagePerCard = 1;

    int DamagePerCard() const { return std::max(0, damagePerCard); }
    /// Answers the damage resolved, not the health lost. A call made from within another does nothing.
    int ApplyForCards(const BuffInstance& self, engine::Ref<BuffContainer> playerBuffs, int cardCount) const;

    static void ResetStatics();

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnCombatStart(BuffInstance& self) const override;
    void OnRemoved(BuffInstance& self) const override { Unbind(self); }

private:
    void Bind(BuffInstance& self) const;
    static void Unbind(const BuffInstance& self);
    void HandlePlayerPlayedCard(const BuffInstance& self) const;

    mutable bool _loggedNoHolder = false;
    mutable bool _loggedNoFight = false;
    mutable bool _loggedNoDeck = false;
};

}  // namespace rules
