#include "run/state/run_snapshot.h"

#include "engine/assets/field_visitor.h"

namespace run {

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
    visit("deck", deck);
    visit("assembledParts", assembledParts);
    visit("assemblyBuffs", assemblyBuffs);
    visit("relics", relics);
    visit("bossOfferedRelics", bossOfferedRelics);
    visit("consumedSceneObjects", consumedSceneObjects);
    visit("monsterPoolMarks", monsterPoolMarks);
    visit("relicPoolMarks", relicPoolMarks);
    visit("continuePoint", continuePoint);
}

}  // namespace run
