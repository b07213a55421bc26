#include "run/state/run_snapshot.h"

#include "engine/assets/field_visitor.h"

namespace run {
namespace {

/// Tells a null entry from one whose fields are merely empty.
template <class Entry>
void VisitEntries(engine::FieldVisitor& visit, std::string_view name, std::vector<Entry>& entries) {
    std::vector<std::optional<Entry>> visited(entries.begin(), entries.end());
    visit(name, visited);
    Entry null;
    null.wasNull = true;
    entries.clear();
    for (const std::optional<Entry>& entry : visited) entries.push_back(entry.value_or(null));
}

}  // namespace

void RunCardSnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("cardId", cardId);
    visit("permanentUpgrade", permanentUpgrade);
}

void AssemblyBuffSlotSnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("part", part);
    visit("buffId", buffId);
}

void RunStateSnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("version", version);
    visit("hasRun", hasRun);
    visit("floor", floor);
    visit("maxHealth", maxHealth);
    visit("currentHealth", currentHealth);
    visit("gold", gold);
    visit("rareChancePercent", rareChancePercent);
    visit("masterSeed", masterSeed);
    VisitEntries(visit, "deck", deck);
    visit("assembledParts", assembledParts);
    VisitEntries(visit, "assemblyBuffs", assemblyBuffs);
    visit("relics", relics);
    visit("bossOfferedRelics", bossOfferedRelics);
    visit("consumedSceneObjects", consumedSceneObjects);
    visit("monsterPoolMarks", monsterPoolMarks);
    visit("relicPoolMarks", relicPoolMarks);
    visit("continuePoint", continuePoint);
    visit("openOffers", openOffers);
}

}  // namespace run
