#pragma once

#include <string>

#include "battle/launch/battle_request.h"

namespace world {

class EncounterLog;
class MonsterEncounter;

/// The battle that an encounter of this name asks for. The set-up may be missing.
battle::BattleRequest BuildRequest(const battle::MonsterGroup& group, const battle::BattleSetup* setup,
                                   const std::string& encounterName);

/// Tells the designer of everything that is wrong with how the encounter is set up, then what it is ready to do.
void DiagnoseSetup(const MonsterEncounter& encounter, const EncounterLog& log);

}  // namespace world
