#pragma once

#include <deque>
#include <string_view>

#include "base/event.h"
#include "battle/log/battle_digest.h"
#include "battle/units/combatant.h"
#include "battle/units/damage.h"

namespace battle {

BASE_ENUM(BattleLogKind, BattleStart, RoundStart, TurnStart, TurnEnd, CardPlayed, Damage, Heal, ShieldGained,
          ShieldAbsorbed, BuffApplied, BuffRemoved, Death, BattleEnd);

struct BattleLogEntry {
    /// From 1; dropped entries keep their numbers.
    int Sequence = 0;
    int Round = 0;
    BattleLogKind Kind = BattleLogKind::BattleStart;
    std::string Actor;
    std::string Target;
    int Value = 0;
    /// For damage, what the shield absorbed.
    int ValueSecondary = 0;
    /// The card's or the buff's name.
    std::string Note;
    std::string Text;

    std::string ToString() const;
};

/// A battle's record in memory: the latest entries and running statistics for each unit. Units are told apart by name.
/// An operation that lacks the unit it is about records nothing.
class BattleLog {
public:
    /// The same numbers as in the digest, while they still grow.
    using UnitStats = UnitDigest;

    static constexpr int DefaultCapacity = 2000;

    base::Event<const BattleLogEntry&> EntryAdded;

    /// 0 or less stands for the default.
    explicit BattleLog(int capacity = DefaultCapacity);

    /// Oldest first.
    const std::deque<BattleLogEntry>& Entries() const { return _entries; }
    int Count() const { return static_cast<int>(_entries.size()); }
    int DroppedCount() const { return _dropped; }
    int CurrentRound() const { return _round; }
    std::vector<BattleLogEntry> Filter(BattleLogKind kind) const;
    void Clear();

    /// Made when missing. The reference holds until `Clear`.
    UnitStats& StatsFor(engine::Ref<Combatant> unit);
    UnitStats& StatsFor(std::string_view name, engine::Ref<Combatant> unit);

    /// The one way in. A full log drops its oldest entry.
    void Write(BattleLogKind kind, std::string actor, std::string target, int value, int valueSecondary,
               std::string note, std::string text);

    void LogBattleStart(int roundNumber);
    void LogBattleStart(int roundNumber, const CombatantList& all);
    void LogRoundStart(int roundNumber);
    void LogTurnStart(engine::Ref<Combatant> actor);
    void LogTurnEnd(engine::Ref<Combatant> actor);
    void LogCardPlayed(engine::Ref<Combatant> caster, std::string_view cardName, int value);
    /// The attacker may be missing.
    void LogDamage(engine::Ref<Combatant> attacker, engine::Ref<Combatant> victim, const DamageContext& hit);
    void LogHeal(engine::Ref<Combatant> target, int amount);
    void LogShieldGained(engine::Ref<Combatant> target, int amount);
    void LogBuffApplied(engine::Ref<Combatant> target, std::string_view buffName, int stacks);
    void LogBuffRemoved(engine::Ref<Combatant> target, std::string_view buffName);
    /// Credits the kill to the attacker of the latest attributed hit.
    void LogDeath(engine::Ref<Combatant> victim);
    void LogBattleEnd(const BattleResult& result);

    /// Brings the health of the given units up to date first.
    BattleDigest BuildDigest(const BattleResult& result, const CombatantList& all = {});
    std::string Dump(bool includeDigest, const BattleResult& result = {}, const CombatantList& all = {});

private:
    /// An entry that concerns no unit.
    void WriteNotice(BattleLogKind kind, std::string text);
    /// An entry whose actor is also its target.
    void WriteAbout(const Combatant& unit, BattleLogKind kind, int value, std::string_view note, std::string text);

    int _capacity;
    std::deque<BattleLogEntry> _entries;
    /// In the order first seen. A battle has a handful of units, so a search beats a map.
    std::deque<UnitStats> _stats;
    int _sequence = 0;
    int _round = 0;
    int _dropped = 0;
    engine::Ref<Combatant> _lastAttacker;
};

}  // namespace battle
