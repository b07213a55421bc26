#include "battle/module.h"

#include "battle/deck/deck_manager.h"
#include "battle/deck/draw_system.h"
#include "battle/enemies/cycle_planner.h"
#include "battle/enemies/enemy_brain.h"
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/enemy_identity.h"
#include "battle/enemies/monster_pool.h"
#include "battle/launch/battle_launcher.h"
#include "battle/launch/battle_starter.h"

namespace battle {

void RegisterClasses() {
    engine::RegisterClasses<EnemyData, EnemyMoveSet, MonsterPool, BattleSetup>();
    engine::RegisterClasses<SimpleEnemyIntentPlanner, CycleEnemyIntentPlanner, MoveSetIntentPlanner>();
    engine::RegisterClasses<EnemyBrain, EnemyIdentity, AppliedEnemyData, BattleLauncher, InPlaceBattleStarter>();
    engine::RegisterClasses<DeckManager, DrawSystem>();
}

void ResetStatics() {
    BattleLauncher::ResetStatics();
}

}  // namespace battle
