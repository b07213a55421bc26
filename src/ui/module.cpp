/*
 * Registers the layer, manager and music classes with the engine, and puts the module's static
 * state back to its starting values. The two functions share no data; each hands the work on to
 * the classes concerned.
 */
#include "ui/module.h"

#include "ui/floor/floor_cover.h"
#include "ui/hooks/reward_gate.h"
#include "ui/hooks/run_save_hook.h"
#include "ui/hooks/scene_interaction_save.h"
#include "ui/layers/ui_layer_roots.h"
#include "ui/layers/ui_mask_button.h"
#include "ui/manager/ui_bootstrapper.h"
#include "ui/manager/ui_manager.h"
#include "ui/music/music_library.h"
#include "ui/music/music_manager.h"
#include "ui/music/scene_music.h"
#include "ui/scenes/dialogue_ui_bootstrap.h"
#include "ui/scenes/scene_curtain.h"
#include "ui/screens/double_click.h"
#include "ui/screens/screen_pause.h"
#include "ui/screens/ui_asset_loader.h"
#include "ui/text/battle_hud_font.h"

namespace ui {

void RegisterClasses() {
    engine::RegisterClasses<UILayerRoots, UIMaskButton, UIManager, UIRegistry>();
    engine::RegisterClasses<MusicLibrary, MusicManager, SceneMusic>();
}

// Statics outlive the scenes that filled them, so references, callbacks and once-only flags from
// an earlier run would otherwise carry over into the next one.
void ResetStatics() {
    UIBootstrapper::ResetStatics();
    ResourceFolderUIAssetLoader::ResetStatics();
    SceneCurtain::ResetStatics();
    DialogueUIBootstrap::ResetStatics();
    MusicManager::ResetStaticsOnPlay();
    BattleHudFont::ResetStatics();
    RewardGate::Deactivate();
    DoubleClickRule::ResetStatics();
    RunSaveHook::OnSaveRequested.Clear();
    SceneInteractionSave::Handler = nullptr;
    FloorCover::ResetStatics();
    ScreenPause::ResetStatics();
}

}  // namespace ui
