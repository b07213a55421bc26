/*
 * Works out, from the battle launcher, the floor's cover, the managed screens, the inbox, the
 * clock and the player's interactor, whether the map may take input and show a prompt, and stores
 * none of it.
 */
#include "world/hud/map_hud_state.h"

#include <algorithm>

#include "battle/launch/battle_launcher.h"
#include "documents/inbox/mail_inbox.h"
#include "encounters/map/map_interactables.h"
#include "engine/clock.h"
#include "ui/floor/floor_cover.h"
#include "ui/manager/ui_manager.h"
#include "world/dialogue/talk/player_interactor.h"

namespace world {

// The target is asked last, and only when it is not null and nothing else rules the prompt out.
bool MapHudRules::CanShowPrompt(const encounters::IMapInteractable* target, bool blocked, bool dialogueBusy) {
    return target && !blocked && !dialogueBusy && target->CanInteract();
}

bool MapHudState::IsBlockedNow() {
    return MapHudRules::IsBlocked(battle::BattleLauncher::AnyBattleRunning(), ui::FloorCover::IsCovered(),
                                  AnyFrameworkPanelOpen(), documents::MailInbox::IsOpen(), engine::Clock::Scale() <= 0);
}

bool MapHudState::AnyFrameworkPanelOpen() {
    // `HasInstance` has to come first, as the search calls `Instance()` for each layer it tests.
    return ui::UIManager::HasInstance() && std::ranges::any_of(ui::UILayerInfo::All, [](ui::UILayer layer) {
               return layer >= ui::UILayer::Window && ui::UIManager::Instance()->IsLayerOpen(layer);
           });
}

bool MapHudState::IsDialogueBusy() {
    const auto interactor = PlayerInteractor::Instance();
    return interactor && interactor->CurrentTarget();
}

}  // namespace world
