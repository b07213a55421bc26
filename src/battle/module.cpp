/*
 * Registers the battle's classes with the engine and puts the module's static state back to its
 * starting values.
 */
#include "battle/module.h"

#include "battle/deck/deck_manager.h"
#include "battle/deck/draw_system.h"
#include "battle/enemies/cycle_planner.h"
#include "battle/enemies/enemy_brain.h"
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/enemy_identity.h"
#include "battle/enemies/monster_pool.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/rounds_manager.h"
#include "battle/fight/turn_scheduler.h"
#include "battle/launch/battle_launcher.h"
#include "battle/launch/battle_starter.h"
#include "battle/log/battle_log_file.h"
#include "battle/log/battle_log_scope.h"
#include "battle/log/battle_trace.h"
#include "battle/units/health.h"

namespace battle {

void RegisterClasses() {
    engine::RegisterClasses<Combatant, Health, FightManager, RoundsManager, TurnScheduler>();
    engine::RegisterClasses<EnemyData, EnemyMoveSet, MonsterPool, BattleSetup>();
    engine::RegisterClasses<SimpleEnemyIntentPlanner, CycleEnemyIntentPlanner, MoveSetIntentPlanner>();
    engine::RegisterClasses<EnemyBrain, EnemyIdentity, AppliedEnemyData, BattleLauncher, InPlaceBattleStarter>();
    engine::RegisterClasses<DeckManager, DrawSystem>();
}

// The scope stacks are thread-local, so only those of the calling thread are emptied. Closing the
// file keeps its generation, so a trace scope still open passes its generation check later; the
// depth then stops at 0. `Enabled` is a public switch that other code may have turned off.
void ResetStatics() {
    BattleLauncher::ResetStatics();
    BattleLogScope::Reset();
    BattleLogFile::Close();
    BattleTrace::Reset();
    BattleTrace::Enabled = true;
}

}  // namespace battle
