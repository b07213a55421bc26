/*
 * Hands the module's classes to the engine and puts static state back to its starting values, so
 * that nothing from one session leaks into the next through the statics named here.
 */
#include "encounters/module.h"

#include "encounters/campfire/campfire_encounter.h"
#include "encounters/campfire/campfire_panel.h"
#include "encounters/map/map_interactables.h"
#include "encounters/overlay/reward_card_right_click.h"
#include "encounters/pickers/boss_relic_panel.h"
#include "encounters/pickers/card_picker_panel.h"
#include "encounters/rewards/reward_panel.h"
#include "encounters/rewards/run_reward_collector.h"
#include "encounters/shop/plain/shop_panel.h"
#include "encounters/shop/shelf/shop_template_panel.h"
#include "encounters/shop/shop_encounter.h"

namespace encounters {

void RegisterClasses() {
    engine::RegisterClasses<BossRelicPanel, CampfireEncounter, CampfirePanel, CardPickerPanel, RewardCardRightClick,
                            RewardPanel, RunRewardCollector, ShopEncounter, ShopPanel, ShopTemplatePanel>();
}

void ResetStatics() {
    // This call also resets PlayerFreeze and the shared button sprite, which is why neither
    // appears in this list.
    Overlay::ResetStatics();
    CampfirePanel::ResetStatics();
    RunRewardCollector::ResetStatics();
    ShopPanel::buildUiForCheck = nullptr;
    shop_binding::ResetStatics();
    MapInteractables::ResetForNewSession();
}

}  // namespace encounters
