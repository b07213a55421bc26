/*
 * Gives the player of each loaded scene the components to interact and talk, and the scene a
 * canvas of touch buttons. `Bootstrap` subscribes to scene loads and then runs the same handler
 * for the scene already present. A scene without a `MapPlayerMover` is left as it is. `GetOrAdd`
 * and the search for existing controls let `Ensure` run again on the same scene without doubling
 * anything.
 */
#include "world/hud/touch_bootstrap.h"

#include "base/guarded.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/builders.h"
#include "ui/layers/ui_layer_roots.h"
#include "world/dialogue/player_actor.h"
#include "world/dialogue/talk/player_interactor.h"
#include "world/hud/map_hud_state.h"
#include "world/hud/touch_controls.h"
#include "world/player/map_interaction.h"
#include "world/player/map_player_mover.h"

namespace world {
namespace {

using engine::Inactive;
using engine::Node;
using engine::Ref;
using engine::Scenes;

base::Subscription sceneLoaded;

void BuildTouchControls(Ref<MapPlayerMover> mover, Ref<MapInteraction> interaction) {
    engine::EnsureEventSystem();
    const Ref<Node> layer = MapTouchBootstrap::FindLayerRoot(ui::UILayer::Battlefield);
    const Ref<engine::Canvas> canvas =
        engine::MakeCanvas(std::string(MapTouchControls::RootName), MapHudRules::TouchControlsSortingOrder, layer);
    // Under a layer's root the canvas would otherwise sort along with its parent, and its own
    // order would not count.
    canvas->overrideSorting = true;
    canvas->Owner().Add<MapTouchControls>()->Build(mover, interaction);
    base::LogInfo("{}已接上手机操作（Left / Right / Inter）+ 头顶交互提示。层={}，排序={}（低于面板 31900 / 32000）。",
                  MapHudRules::LogTag, layer ? "UILayer.Battlefield" : "场景根 Canvas", canvas->sortingOrder);
}

void FitScene() {
    // Inactive nodes are searched too, so a player that is switched off at load is still fitted.
    const auto mover = Scenes::FindFirst<MapPlayerMover>(Inactive::Include);
    if (!mover) return;
    Node& player = mover->Owner();
    const auto interaction = player.GetOrAdd<MapInteraction>();
    player.GetOrAdd<PlayerDialogueActor>();
    player.GetOrAdd<PlayerInteractor>();
    if (!Scenes::FindFirst<MapTouchControls>(Inactive::Include)) BuildTouchControls(mover, interaction);
}

void OnSceneLoaded() {
    // The clearing comes first: after `Ensure` it would also drop whatever was registered while
    // the player was being fitted.
    encounters::MapInteractables::Clear();
    MapTouchBootstrap::Ensure();
}

}  // namespace

void MapTouchBootstrap::Bootstrap() {
    // The subscription is held in `sceneLoaded` until `ResetStatics` lets it go.
    sceneLoaded = Scenes::Loaded().Subscribe([](const std::string&) { OnSceneLoaded(); });
    OnSceneLoaded();
}

void MapTouchBootstrap::Ensure() {
    if (const auto failure = base::Attempt(FitScene)) {
        base::LogWarning("{}自动接手机操作失败（键盘仍然可用）：{}", MapHudRules::LogTag, failure->message);
    }
}

Ref<Node> MapTouchBootstrap::FindLayerRoot(ui::UILayer layer) {
    const auto roots = Scenes::FindFirst<ui::UILayerRoots>();
    return roots ? roots->Owner().FindChild(ui::UILayerRoots::LayerNodeName(layer)) : nullptr;
}

void MapTouchBootstrap::ResetStatics() {
    sceneLoaded.Reset();
}

}  // namespace world
