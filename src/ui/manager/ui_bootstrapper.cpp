/*
 * Finds the scene's screen manager or makes one on a new node, and clears its static state on
 * request.
 */
#include "ui/manager/ui_bootstrapper.h"

#include "engine/scene/scenes.h"
#include "ui/manager/ui_manager.h"

namespace ui {

engine::Ref<engine::Node> UIBootstrapper::CreateManager() {
    // HasInstance is asked first because Instance calls this method when there is none, and the
    // two would recurse.
    const engine::Ref<UIManager> existing =
        UIManager::HasInstance() ? UIManager::Instance() : engine::Scenes::FindFirst<UIManager>();
    if (existing) return &existing->Owner();
    if (engine::Scenes::IsTearingDown()) return {};
    return &engine::Node::Create(ManagerObjectName)->Add<UIManager>()->Owner();
}

void UIBootstrapper::ResetStatics() {
    UIManager::ResetStaticsForPlayMode();
}

}  // namespace ui
