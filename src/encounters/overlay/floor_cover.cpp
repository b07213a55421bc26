#include "encounters/overlay/floor_cover.h"

#include "encounters/overlay/overlay.h"
#include "ui/manager/ui_manager.h"
#include "ui/scenes/scene_curtain.h"
#include "ui/screens/screen_ids.h"

namespace encounters {
namespace {

/// From the request being carried out until the close is; it never makes a screen manager.
bool IsNameEntryOpen() {
    return ui::UIManager::HasInstance() && ui::UIManager::Instance()->IsOpen(ui::ScreenIds::PlayerNameInput);
}

}  // namespace

bool FloorCover::IsCovered() {
    return Overlay::AnyOpen() || IsNameEntryOpen() || ui::SceneCurtain::IsCovering();
}

}  // namespace encounters
