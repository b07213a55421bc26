/*
 * Builds the point at which a saved run continues and exposes its fields by name to a visitor. The
 * two factories check for blank texts first, so a point with a kind also has its names.
 */
#include "run/state/continue_point.h"

#include "base/text.h"
#include "engine/assets/field_visitor.h"

namespace run {

void BattleEntrySnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("sceneName", sceneName);
    visit("encounterKey", encounterKey);
    visit("encounterGroupIndex", encounterGroupIndex);
    visit("battleIndex", battleIndex);
    visit("floor", floor);
}

ContinuePointSnapshot ContinuePointSnapshot::ForScene(std::string_view sceneName) {
    if (base::IsBlank(sceneName)) return {};
    // `battleEntry` keeps its defaults, with both indices at -1.
    return {std::string(ContinueKinds::Scene), base::Trim(sceneName)};
}

ContinuePointSnapshot ContinuePointSnapshot::ForBattle(std::string_view sceneName, std::string_view encounterKey,
                                                       int encounterGroupIndex, int battleIndex, int floor) {
    if (base::IsBlank(sceneName) || base::IsBlank(encounterKey)) return {};
    // The same trimmed name goes into the point and its battle entry, so the two agree. The
    // numbers are stored as given, without a range check.
    const std::string scene = base::Trim(sceneName);
    const BattleEntrySnapshot entry{scene, base::Trim(encounterKey), encounterGroupIndex, battleIndex, floor};
    return {std::string(ContinueKinds::Battle), scene, entry};
}

void ContinuePointSnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("kind", kind);
    visit("sceneName", sceneName);
    visit("battleEntry", battleEntry);
}

}  // namespace run
