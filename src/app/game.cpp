/*
 * Assembles the start-up hooks that register, reset and join the game's modules. The reset list
 * registers classes, resets statics and then plugs hooks, in that order. Plugging assigns
 * functions of higher modules to members that lower modules declare, so a lower folder can call
 * upwards without including the higher one. The other two lists hold the steps around the first
 * scene, in the order they are pushed.
 */
#include "app/game.h"

#include "battle/launch/launch_hooks.h"
#include "battle/module.h"
#include "battle_screen/module.h"
#include "battle_screen/screen/launch_support.h"
#include "devtools/module.h"
#include "devtools/runtime_log_file.h"
#include "documents/inbox/mail_inbox.h"
#include "documents/mail/mail_database.h"
#include "documents/module.h"
#include "encounters/module.h"
#include "encounters/overlay/overlay.h"
#include "encounters/rewards/run_reward_collector.h"
#include "rules/module.h"
#include "run/module.h"
#include "run/state/run_starter.h"
#include "save/module.h"
#include "save/name_entry/name_input_screen.h"
#include "save/save_bootstrap.h"
#include "save/triggers/save_point_capture.h"
#include "save/triggers/scene_event_save.h"
#include "ui/floor/floor_cover.h"
#include "ui/manager/battle_hooks.h"
#include "ui/module.h"
#include "ui/music/music_manager.h"
#include "ui/scenes/dialogue_ui_bootstrap.h"
#include "ui/screens/screen_pause.h"
#include "world/dialogue/dialogue_manager.h"
#include "world/hud/touch_bootstrap.h"
#include "world/module.h"

namespace app {
namespace {

// Names the same ten modules in the same order as ResetStatics. A new module that has both
// functions needs a line in each list.
void RegisterClasses() {
    run::RegisterClasses();
    rules::RegisterClasses();
    battle::RegisterClasses();
    ui::RegisterClasses();
    battle_screen::RegisterClasses();
    encounters::RegisterClasses();
    documents::RegisterClasses();
    world::RegisterClasses();
    save::RegisterClasses();
    devtools::RegisterClasses();
}

void ResetStatics() {
    run::ResetStatics();
    rules::ResetStatics();
    battle::ResetStatics();
    ui::ResetStatics();
    battle_screen::ResetStatics();
    encounters::ResetStatics();
    documents::ResetStatics();
    world::ResetStatics();
    save::ResetStatics();
    devtools::ResetStatics();
}

/// Lower folders declare these hooks, which do nothing until they are plugged in here.
void PlugHooks() {
    // Goes first, so that for a hook set both in there and below, the assignment below stands.
    battle_screen::PlugScreenHooks(battle::LaunchHooks::Current());
    battle::LaunchHooks::Current().ensureScreenManager = ui::EnsureScreenManager;
    battle::LaunchHooks::Current().closeBattleScreen = ui::CloseBattleScreen;
    battle::LaunchHooks::Current().captureSavePoint = save::SavePointCapture::CaptureForBattle;
    battle::LaunchHooks::Current().playBattleMusic = ui::MusicManager::PlayBattle;
    battle::LaunchHooks::Current().resumeSceneMusic = ui::MusicManager::ResumeSceneMusic;
    // Like the lines above, these are plain assignments: running the step again overwrites a hook
    // instead of adding a second one.
    ui::SceneInteractionSave::Handler = save::SceneEventSave::Request;
    ui::ScreenPause::NameEntryQuery = save::NameInputScreen::IsOpen;
    ui::FloorCover::PanelQuery = encounters::Overlay::AnyOpen;
    encounters::RunRewardCollector::IsDialogueOpenOrWaiting = world::DialogueManager::IsAnyDialogueOpenOrWaiting;
    run::RunStarter::ClearReadStateForLocked = documents::MailDatabase::ClearReadStateForLocked;
}

}  // namespace

// Builds new lists on each call and returns them by value, so DevHooks can append to its own copy
// without changing what another caller gets.
engine::StartupHooks GameHooks() {
    engine::StartupHooks hooks;
    // PlugHooks comes last, so that whatever the modules reset in the step before cannot undo the
    // hooks it sets.
    hooks.reset = {RegisterClasses, ResetStatics, PlugHooks};
    // First, so that the file also tells of a save that could not be read.
    hooks.beforeFirstScene.push_back(devtools::RuntimeLogFile::Begin);
    hooks.beforeFirstScene.push_back(save::SaveBootstrap::AttachOnPlay);
    hooks.beforeFirstScene.push_back(ui::MusicManager::BootstrapOnPlay);
    hooks.afterFirstScene.push_back(ui::DialogueUIBootstrap::Bootstrap);
    hooks.afterFirstScene.push_back(documents::MailInbox::Bootstrap);
    hooks.afterFirstScene.push_back(world::MapTouchBootstrap::Bootstrap);
    // The two fallbacks come after the other bootstraps, with saves before music, the same order
    // as their counterparts before the first scene.
    hooks.afterFirstScene.push_back(save::SaveBootstrap::FallbackFirstSceneOnPlay);
    hooks.afterFirstScene.push_back(ui::MusicManager::FallbackFirstSceneOnPlay);
    return hooks;
}

}  // namespace app
