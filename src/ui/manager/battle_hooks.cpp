/*
 * Lets a battle prepare the screen manager and close its HUD; Instance() can create a manager, so
 * closing asks HasInstance() first.
 */
#include "ui/manager/battle_hooks.h"

#include "ui/manager/ui_manager.h"
#include "ui/screens/screen_ids.h"

namespace ui {

bool EnsureScreenManager(bool logActivity) {
    const engine::Ref<UIManager> manager = UIManager::Instance();
    if (manager) manager->SetLogActivity(logActivity);
    return static_cast<bool>(manager);
}

void CloseBattleScreen() {
    if (UIManager::HasInstance()) UIManager::Instance()->Close(ScreenIds::BattleHud);
}

}  // namespace ui
