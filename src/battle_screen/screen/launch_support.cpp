/*
 * Gives a battle's launch its screen through callbacks: one binds a fight to the launcher already
 * in the scene, one adds a launcher to a node, and one paints the backdrop.
 */
#include "battle_screen/screen/launch_support.h"

#include "battle/launch/launch_hooks.h"
#include "battle_screen/screen/battle_hud_launcher.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace battle_screen {

using engine::Node;
using engine::Ref;

namespace {

// An empty result tells the caller that no launcher was found and that the fight was not bound.
Ref<Node> RebindScreenSwitch(Ref<battle::FightManager> fight) {
    const auto launcher = engine::Scenes::FindFirst<BattleHudLauncher>();
    if (!launcher) return {};
    launcher->Bind(fight);
    return &launcher->Owner();
}

void PaintBackdrop(const battle::BattleBackdrop& backdrop) {
    // Existing components are reused, so painting again does not stack up second ones.
    backdrop.canvas->GetOrAdd<engine::Canvas>()->sortingOrder = backdrop.sortingOrder;
    backdrop.image->transform.Stretch();
    const auto image = backdrop.image->GetOrAdd<engine::Image>();
    image->sprite = backdrop.picture;
    image->color = backdrop.color;
    // The picture must not catch clicks.
    image->pointerTarget = false;
}

}  // namespace

void PlugScreenHooks(battle::LaunchHooks& hooks) {
    hooks.rebindScreenSwitch = RebindScreenSwitch;
    hooks.addScreenSwitch = [](Node& node) { node.Add<BattleHudLauncher>(); };
    hooks.paintBackdrop = PaintBackdrop;
}

}  // namespace battle_screen
