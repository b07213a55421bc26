#include "run/state/run_snapshot.h"

#include "base/guarded.h"
#include "base/json.h"
#include "engine/assets/records.h"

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

/// The open offers, read on their own: they are a convenience on top of the run, and a fault in them must not cost
/// the run that holds them. Such a fault leaves them out and is noted.
struct SeparateOffers {
    std::optional<OpenOffersSnapshot>& offers;
    std::string& fault;

    // Works both ways without knowing which: a writer takes the JSON as it is, a reader puts the file's in its place,
    // and the offers are then what the JSON holds.
    void VisitValue(engine::FieldVisitor& visit) {
        base::Json json = base::Json::Parse(engine::ToJson(offers));
        visit.Visit(json);
        const std::string text = json.ToText();
        if (const auto failure =
                base::Attempt([&] { offers = engine::FromJson<std::optional<OpenOffersSnapshot>>(text); })) {
            offers.reset();
            fault = failure->message;
        }
    }
};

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
    SeparateOffers separate{openOffers, openOffersFault};
    visit("openOffers", separate);
}

}  // namespace run
