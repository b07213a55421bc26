/*
 * Gathers the module's two wide steps: handing its classes to the engine, and calling the reset of
 * its parts one after another.
 */
#include "save/module.h"

#include "save/name_entry/name_input_screen.h"
#include "save/resume/save_id_registry.h"
#include "save/save_bootstrap.h"
#include "save/save_system.h"
#include "save/title/title_menu_button.h"
#include "save/title/title_page_screen.h"
#include "save/triggers/save_point_capture.h"
#include "save/triggers/save_tick.h"
#include "save/triggers/scene_event_save.h"

namespace save {

void RegisterClasses() {
    engine::RegisterClasses<SaveIdRegistry, SaveTick, TitlePageScreen, TitleMenuButton, NameInputScreen>();
}

// Static state lasts as long as the process, so a part that gains some needs its own reset called
// here, or its old values carry over.
void ResetStatics() {
    SaveBootstrap::ResetOnPlay();
    SaveGateway::ResetOnPlay();
    SaveIdRegistry::ResetOnPlay();
    SaveLog::ResetOnPlay();
    SavePointCapture::ResetOnPlay();
    SaveStorage::ResetOnPlay();
    SaveSystem::ResetOnPlay();
    SaveTick::ResetOnPlay();
    SceneEventSave::ResetThrottle();
    SlotBuilder::ResetOnPlay();
}

}  // namespace save
