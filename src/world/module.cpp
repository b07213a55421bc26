/*
 * Makes the module's components and assets known to the engine, and separately has the classes
 * that hold static state reset it; the two functions share nothing and neither calls the other.
 */
#include "world/module.h"

#include "world/dialogue/dialogue_manager.h"
#include "world/dialogue/player_actor.h"
#include "world/dialogue/player_name_injector.h"
#include "world/dialogue/talk_classes.h"
#include "world/encounter/boss_victory_dialogue.h"
#include "world/encounter/monster_encounter.h"
#include "world/encounter/sprite_once_consumed.h"
#include "world/exit/boss_relic_flow.h"
#include "world/exit/floor_exit.h"
#include "world/exit/floor_intro.h"
#include "world/hud/interact_prompt.h"
#include "world/hud/run_gold_hud.h"
#include "world/hud/touch_bootstrap.h"
#include "world/hud/touch_controls.h"
#include "world/player/camera_follow.h"
#include "world/player/map_interaction.h"
#include "world/player/map_player_mover.h"
#include "world/player/walk_animation.h"

namespace world {

// Registers only what these lists and RegisterTalkClasses name. A new class in the module is not
// picked up by itself and has to be added to one of them.
void RegisterClasses() {
    engine::RegisterClasses<MonsterEncounter, BossVictoryDialogue, BossVictoryDialogueDriver, SpriteOnceConsumed>();
    engine::RegisterClasses<FloorExit, FloorIntroTable, FloorIntroDriver, BossRelicFlowDriver>();
    engine::RegisterClasses<MapPlayerMover, MapInteraction, CameraFollow2D, PlayerWalkAnimation2D,
                            PlayerAnimatorDriver2D>();
    engine::RegisterClasses<InteractPrompt, MapTouchControls, HoldButton, RunGoldHud>();
    engine::RegisterClasses<DialogueManager, PlayerActorAsset, PlayerDialogueActor, PlayerNameInjector>();
    RegisterTalkClasses();
}

// Works from a fixed list too: a class that gains static state needs a line here, or this reset
// leaves its old values in place.
void ResetStatics() {
    EncounterLogFile::ResetStatics();
    FloorIntroFlow::ResetStatics();
    InteractPrompt::ResetStatics();
    MapTouchBootstrap::ResetStatics();
    RunGoldHud::ResetStatics();
    DialogueManager::ResetStatics();
    PlayerDialogueActor::ResetStatics();
}

}  // namespace world
