/*
 * Finds what lies over the floor by asking four sources in a fixed order, where the first to
 * answer wins. Only the pictures are remembered here, in a list that `AddPicture` fills and the
 * query itself prunes.
 */
#include "ui/floor/floor_cover.h"

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "ui/scenes/scene_curtain.h"
#include "ui/screens/screen_pause.h"

namespace ui {
namespace {

std::vector<engine::Ref<engine::Node>>& Pictures() {
    static std::vector<engine::Ref<engine::Node>> pictures;
    return pictures;
}

bool IsPictureShown() {
    // References whose node is gone are dropped first, since the test below calls into each one
    // that remains.
    std::erase_if(Pictures(), [](const engine::Ref<engine::Node>& picture) { return !picture; });
    return std::ranges::any_of(Pictures(),
                               [](const engine::Ref<engine::Node>& picture) { return picture->IsActive(); });
}

}  // namespace

FloorCoverer FloorCover::WhatCovers() {
    // Calling an empty `std::function` throws, so the hook is tested before it is called.
    if (PanelQuery && PanelQuery()) return FloorCoverer::Panel;
    if (ScreenPause::IsNameEntryOpen()) return FloorCoverer::NameEntry;
    if (SceneCurtain::IsCovering()) return FloorCoverer::Curtain;
    if (IsPictureShown()) return FloorCoverer::Picture;
    return FloorCoverer::None;
}

void FloorCover::AddPicture(engine::Ref<engine::Node> picture) {
    if (picture && std::ranges::find(Pictures(), picture) == Pictures().end()) Pictures().push_back(std::move(picture));
}

void FloorCover::ResetStatics() {
    Pictures().clear();
    // The hook goes too, so it must be plugged in again after a reset.
    PanelQuery = nullptr;
}

}  // namespace ui
