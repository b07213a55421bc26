/*
 * Answers whether the floor is hidden by asking four sources in turn and stopping at the first
 * yes. Only the pictures are remembered here, in a static list of references that does not keep
 * them alive.
 */
#include "encounters/overlay/floor_cover.h"

#include <algorithm>
#include <vector>

#include "encounters/overlay/overlay.h"
#include "engine/scene/node.h"
#include "ui/manager/ui_manager.h"
#include "ui/scenes/scene_curtain.h"
#include "ui/screens/screen_ids.h"

namespace encounters {
namespace {

/// Counts from the frame the screen manager opens it until it is closed. Asking never makes a manager.
bool IsNameEntryOpen() {
    return ui::UIManager::HasInstance() && ui::UIManager::Instance()->IsOpen(ui::ScreenIds::PlayerNameInput);
}

std::vector<engine::Ref<engine::Node>>& Pictures() {
    static std::vector<engine::Ref<engine::Node>> pictures;
    return pictures;
}

bool IsPictureShown() {
    // Dead references have to go first, since the test below dereferences each entry. This runs
    // only when the three cheaper sources in IsCovered said no.
    std::erase_if(Pictures(), [](const engine::Ref<engine::Node>& picture) { return !picture; });
    return std::ranges::any_of(Pictures(),
                               [](const engine::Ref<engine::Node>& picture) { return picture->IsActive(); });
}

}  // namespace

bool FloorCover::IsCovered() {
    return Overlay::AnyOpen() || IsNameEntryOpen() || ui::SceneCurtain::IsCovering() || IsPictureShown();
}

void FloorCover::AddPicture(engine::Ref<engine::Node> picture) {
    // Null and already listed pictures are ignored, so registering twice is harmless.
    if (picture && std::ranges::find(Pictures(), picture) == Pictures().end()) Pictures().push_back(std::move(picture));
}

void FloorCover::ResetStatics() {
    Pictures().clear();
}

}  // namespace encounters
