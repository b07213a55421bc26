/*
 * Records a battle as a bounded list of entries and keeps running totals for each unit beside it.
 * The logging methods update the totals where they have something to count, then go through
 * `Write`, which numbers the entry, stamps it with the current round and raises `EntryAdded`. The
 * totals do not depend on the entries, so they stay complete when old entries are dropped.
 * `LogDamage` leaves the attacker for `LogDeath`, so a fatal hit must be logged before the death
 * for the kill to be credited. `BuildDigest` adds the units' final health, and `Dump` prints the
 * whole.
 */
#include "battle/log/battle_log.h"

#include "base/format.h"
#include "base/numbers.h"
#include "battle/units/battle_text.h"
#include "battle/units/health.h"

namespace battle {

using base::Format;
using engine::Ref;

namespace {

// An estimate for the memory that `Dump` reserves, not a limit: 100 entries reserve 100 * 64 + 512
// = 6912 bytes, and a longer text still grows.
constexpr size_t DumpBytesPerEntry = 64;
constexpr size_t DumpBytesBesides = 512;

std::string ShieldSuffix(int absorbed) {
    return absorbed > 0 ? Format("（护盾吸收 {}）", absorbed) : "";
}

// Totals stop at the limit of `int`, where a plain signed addition would overflow.
void AddTo(int& total, int amount) {
    total = base::SaturatingAdd(total, amount);
}

}  // namespace

std::string BattleLogEntry::ToString() const {
    // Fixed widths keep the texts aligned: entry 7 of round 2 begins with "[   7] R2 ".
    return Format("[{:>4}] R{:<2} {:<14} {}", Sequence, Round, Kind, Text);
}

// A capacity of 0 or less gives the default. With 0, the first `Write` would call `pop_front` on
// an empty list.
BattleLog::BattleLog(int capacity) : _capacity(capacity > 0 ? capacity : DefaultCapacity) {}

std::vector<BattleLogEntry> BattleLog::Filter(BattleLogKind kind) const {
    std::vector<BattleLogEntry> found;
    for (const BattleLogEntry& entry : _entries) {
        if (entry.Kind == kind) found.push_back(entry);
    }
    return found;
}

// Numbering starts over, so the next entry is number 1. The capacity and the subscribers of
// `EntryAdded` are kept.
void BattleLog::Clear() {
    _entries.clear();
    _stats.clear();
    _lastAttacker = nullptr;
    _sequence = _round = _dropped = 0;
}

BattleLog::UnitStats& BattleLog::StatsFor(Ref<Combatant> unit) {
    return StatsFor(BattleText::NameOf(unit), unit);
}

// The name is the key, so units of the same name share one entry, which keeps the faction it was
// created with. Without a unit, a new entry counts as an enemy.
BattleLog::UnitStats& BattleLog::StatsFor(std::string_view name, Ref<Combatant> unit) {
    const auto known = std::ranges::find(_stats, name, &UnitStats::Name);
    if (known != _stats.end()) return *known;
    return _stats.emplace_back(
        UnitStats{.Name = std::string(name), .Faction = unit ? unit->Faction() : Faction::Enemy});
}

void BattleLog::Write(BattleLogKind kind, std::string actor, std::string target, int value, int valueSecondary,
                      std::string note, std::string text) {
    // The oldest entry makes room, and numbers are not reused. With a capacity of 3, the fourth
    // entry pushes out number 1, leaving 2 to 4 and a `_dropped` of 1.
    if (Count() >= _capacity) {
        _entries.pop_front();
        ++_dropped;
    }
    _entries.push_back({++_sequence, _round, kind, std::move(actor), std::move(target), value, valueSecondary,
                        std::move(note), std::move(text)});
    // A copy, as a subscriber may write to the log or clear it.
    EntryAdded.Raise(BattleLogEntry(_entries.back()));
}

void BattleLog::LogBattleStart(int roundNumber) {
    _round = roundNumber;
    WriteNotice(BattleLogKind::BattleStart, "战斗开始。");
}

void BattleLog::LogBattleStart(int roundNumber, const CombatantList& all) {
    _round = roundNumber;
    for (const Ref<Combatant>& unit : all) {
        // `StatsFor` creates the entry, so a unit that never acts still appears in the digest.
        // With `&=` the flag can only turn false here, never back to true.
        if (unit) StatsFor(unit).IsAlive &= unit->IsAlive();
    }
    WriteNotice(BattleLogKind::BattleStart, Format("战斗开始，共 {} 个单位参战。", all.size()));
}

void BattleLog::LogRoundStart(int roundNumber) {
    // Set before the notice is written, so the notice already carries the new round, as do the
    // entries after it.
    _round = roundNumber;
    WriteNotice(BattleLogKind::RoundStart, Format("—— 第 {} 回合 ——", roundNumber));
}

void BattleLog::LogTurnStart(Ref<Combatant> actor) {
    const std::string name = BattleText::NameOf(actor);
    Write(BattleLogKind::TurnStart, name, "", 0, 0, "", name + " 开始行动。");
}

void BattleLog::LogTurnEnd(Ref<Combatant> actor) {
    const std::string name = BattleText::NameOf(actor);
    Write(BattleLogKind::TurnEnd, name, "", 0, 0, "", name + " 结束行动。");
}

void BattleLog::LogCardPlayed(Ref<Combatant> caster, std::string_view cardName, int value) {
    if (!caster) return;
    // Counted whatever the value is; a value of 0 or less is merely left out of the text.
    ++StatsFor(caster).CardsPlayed;
    Write(BattleLogKind::CardPlayed, caster->Name(), "", value, 0, std::string(cardName),
          Format("{} 打出「{}」{}。", caster->Name(), cardName, value > 0 ? Format("（{}）", value) : ""));
}

void BattleLog::LogDamage(Ref<Combatant> attacker, Ref<Combatant> victim, const DamageContext& hit) {
    if (!victim) return;
    UnitStats& victimStats = StatsFor(victim);
    // Only damage that reached health counts as taken or dealt. A hit with `HealthDamage` 6 and
    // `ShieldAbsorbed` 4 adds 6 to the victim's damage taken, 4 to its absorbed total and 6 to the
    // attacker's damage dealt.
    AddTo(victimStats.DamageTaken, hit.HealthDamage);
    AddTo(victimStats.ShieldAbsorbed, hit.ShieldAbsorbed);
    if (attacker) {
        // This lookup may add an entry to `_stats`, so the victim's reference is no longer used
        // from here on.
        AddTo(StatsFor(attacker).DamageDealt, hit.HealthDamage);
        _lastAttacker = attacker;
    }

    const std::string suffix = ShieldSuffix(hit.ShieldAbsorbed);
    std::string text =
        attacker ? Format("{} 对 {} 造成 {} 点伤害{}。", attacker->Name(), victim->Name(), hit.HealthDamage, suffix)
                 : Format("{} 受到 {} 点伤害（无来源）{}。", victim->Name(), hit.HealthDamage, suffix);
    Write(BattleLogKind::Damage, attacker ? attacker->Name() : "", victim->Name(), hit.HealthDamage, hit.ShieldAbsorbed,
          "", std::move(text));
}

void BattleLog::LogHeal(Ref<Combatant> target, int amount) {
    // An amount of 0 or less leaves neither a total nor an entry.
    if (!target || amount <= 0) return;
    AddTo(StatsFor(target).HealingReceived, amount);
    WriteAbout(*target, BattleLogKind::Heal, amount, "", Format("{} 回复 {} 点生命。", target->Name(), amount));
}

void BattleLog::LogShieldGained(Ref<Combatant> target, int amount) {
    if (!target || amount <= 0) return;
    AddTo(StatsFor(target).ShieldGiven, amount);
    WriteAbout(*target, BattleLogKind::ShieldGained, amount, "", Format("{} 获得 {} 点护盾。", target->Name(), amount));
}

void BattleLog::LogBuffApplied(Ref<Combatant> target, std::string_view buffName, int stacks) {
    if (!target) return;
    WriteAbout(*target, BattleLogKind::BuffApplied, stacks, buffName,
               Format("{} 获得「{}」x{}。", target->Name(), buffName, stacks));
}

void BattleLog::LogBuffRemoved(Ref<Combatant> target, std::string_view buffName) {
    if (!target) return;
    WriteAbout(*target, BattleLogKind::BuffRemoved, 0, buffName, Format("{} 失去「{}」。", target->Name(), buffName));
}

void BattleLog::LogDeath(Ref<Combatant> victim) {
    if (!victim) return;
    StatsFor(victim).IsAlive = false;
    // Cleared as it is read, so a later death without a new attacker on record names no killer.
    const Ref<Combatant> killer = std::exchange(_lastAttacker, nullptr);
    // A unit that brought about its own death earns no kill, and the entry names no actor.
    if (!killer || killer == victim) {
        Write(BattleLogKind::Death, "", victim->Name(), 0, 0, "", victim->Name() + " 阵亡。");
        return;
    }
    ++StatsFor(killer).Kills;
    Write(BattleLogKind::Death, killer->Name(), victim->Name(), 0, 0, "",
          Format("{} 阵亡（被 {} 击杀）。", victim->Name(), killer->Name()));
}

void BattleLog::LogBattleEnd(const BattleResult& result) {
    WriteNotice(BattleLogKind::BattleEnd, "战斗结束：" + result.ToString());
}

// Writes into the running totals rather than a copy, and adds units that were not logged before.
// Units known to the log but absent from `all` keep the values they had.
BattleDigest BattleLog::BuildDigest(const BattleResult& result, const CombatantList& all) {
    for (const Ref<Combatant>& unit : all) {
        if (!unit) continue;
        UnitStats& stats = StatsFor(unit);
        stats.IsAlive = unit->IsAlive();
        // A unit without health keeps the health numbers already on record.
        if (const Ref<Health> health = unit->Health()) {
            stats.RemainingHealth = health->CurrentHealth();
            stats.MaxHealth = health->MaxHealth();
        }
    }
    return {result, {_stats.begin(), _stats.end()}};
}

std::string BattleLog::Dump(bool includeDigest, const BattleResult& result, const CombatantList& all) {
    std::string text;
    text.reserve(_entries.size() * DumpBytesPerEntry + DumpBytesBesides);
    text += Format("=== 战斗日志 ===\n共 {} 条", Count());
    if (_dropped > 0) text += Format("（另有 {} 条超出容量上限被丢弃）", _dropped);
    text += '\n';
    for (const BattleLogEntry& entry : _entries) text += entry.ToString() + '\n';
    // `result` and `all` matter only here. Asking for the digest also updates the stored totals,
    // so such a dump is not read-only.
    if (includeDigest) text += '\n' + BuildDigest(result, all).Dump();
    return text;
}

void BattleLog::WriteNotice(BattleLogKind kind, std::string text) {
    Write(kind, "", "", 0, 0, "", std::move(text));
}

// For things that happen to a single unit, such as healing or a buff: it is named as both actor
// and target, and the secondary value is 0.
void BattleLog::WriteAbout(const Combatant& unit, BattleLogKind kind, int value, std::string_view note,
                           std::string text) {
    Write(kind, unit.Name(), unit.Name(), value, 0, std::string(note), std::move(text));
}

}  // namespace battle
