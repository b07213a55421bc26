/*
 * Converts the run's values to their saved form and back. WriteTo replaces assets with ids and
 * parts with numbers. ReadFrom brings the plain numbers into range, then gives each list entry to
 * a helper that looks it up and adds it to the record; every refusal adds one to the caller's
 * count.
 */
#include "run/state/run_record.h"

#include "base/lists.h"
#include "rules/cards/card_instance.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/relics/relic_data.h"
#include "run/rewards/reward_roller.h"
#include "run/state/run_snapshot.h"

namespace run {
namespace {

// Each of these answers whether the saved entry could be placed. A repeat is dropped, and counts as placed.

bool PlaceCard(RunRecord& record, const RunCardSnapshot& saved, const RunStateAssetResolver& resolver) {
    const rules::CardData* card = Resolve(resolver.Card, saved.cardId);
    if (!card) return false;
    // Makes a new instance from the asset and its permanent upgrade. Repeats are kept, since a
    // deck may hold the same card more than once.
    record.deck.push_back(rules::MakeCard(card, saved.permanentUpgrade));
    return true;
}

bool PlacePart(RunRecord& record, int number) {
    const auto part = static_cast<rules::CyberPart>(number);
    if (!rules::IsValidPart(part)) return false;
    base::AddOnce(record.assembledParts, part);
    return true;
}

bool PlaceBuff(RunRecord& record, const AssemblyBuffSlotSnapshot& saved, const RunStateAssetResolver& resolver) {
    // Has to come first: the number is the array index below, and an invalid one would write
    // outside the array.
    if (!rules::IsValidPart(static_cast<rules::CyberPart>(saved.part))) return false;
    const rules::CyberAssemblyBuffData* buff = Resolve(resolver.AssemblyBuff, saved.buffId);
    if (buff) record.assemblyBuffs[static_cast<size_t>(saved.part)] = buff;
    // An empty id stands for an empty slot and counts as placed. An unknown id does not, and
    // leaves the slot as it was.
    return buff || saved.buffId.empty();
}

bool PlaceRelic(RunRecord& record, const std::string& id, const RunStateAssetResolver& resolver) {
    const rules::RelicData* relic = Resolve(resolver.Relic, id);
    // Refuses error relics as RunState::AddRelic does, but does not call OnAcquired, so loading a
    // save does not trigger a relic's pickup effect again.
    if (!relic || relic->IsErrorRelic()) return false;
    base::AddOnce(record.relics, relic);
    return true;
}

}  // namespace

// Appends to the snapshot's lists without clearing them, so the snapshot must be a fresh one.
void RunRecord::WriteTo(RunStateSnapshot& snapshot) const {
    snapshot.hasRun = hasRun;
    snapshot.floor = floor;
    snapshot.maxHealth = maxHealth;
    snapshot.currentHealth = currentHealth;
    snapshot.gold = gold;
    snapshot.rareChancePercent = rareChancePercent;
    snapshot.masterSeed = masterSeed;
    for (const rules::CardPtr& card : deck) {
        snapshot.deck.push_back({card->IsEmpty() ? "" : card->Id(), card->PermanentUpgrade()});
    }
    for (const rules::CyberPart part : assembledParts) snapshot.assembledParts.push_back(static_cast<int>(part));
    int slot = 0;
    // Empty slots are written too, so each number equals the array index: a buff at index 2 is
    // saved with part 2.
    for (const auto* buff : assemblyBuffs) snapshot.assemblyBuffs.push_back({slot++, buff ? buff->Id() : ""});
    for (const rules::RelicData* relic : relics) snapshot.relics.push_back(relic->Id());
}

RunRecord RunRecord::ReadFrom(const RunStateSnapshot& snapshot, const RunStateAssetResolver& resolver, int& skipped) {
    // Settled first because it is the upper bound for the current health. Saved 95 of 80 loads as
    // 80 of 80, and 50 of -10 as 0 of 0.
    const int savedMaxHealth = std::max(0, snapshot.maxHealth);
    RunRecord record{.hasRun = snapshot.hasRun,
                     .masterSeed = snapshot.masterSeed,
                     .floor = std::max(1, snapshot.floor),
                     .maxHealth = savedMaxHealth,
                     .currentHealth = std::clamp(snapshot.currentHealth, 0, savedMaxHealth),
                     .gold = std::max(0, snapshot.gold),
                     .rareChancePercent = RewardRoller::ClampPercent(snapshot.rareChancePercent)};
    for (const auto& card : snapshot.deck) skipped += !PlaceCard(record, card, resolver);
    for (const int part : snapshot.assembledParts) skipped += !PlacePart(record, part);
    for (const auto& slot : snapshot.assemblyBuffs) skipped += !PlaceBuff(record, slot, resolver);
    for (const auto& id : snapshot.relics) skipped += !PlaceRelic(record, id, resolver);
    return record;
}

}  // namespace run
