/*
 * Each frame, picks the best object near the player, shows its prompt and uses it when the key is
 * pressed; the touch button comes in through PressInteract instead. For map objects both end in
 * TryInteractWith, whose flag keeps one use from starting inside another. While the map is
 * blocked, the mover's input is off and no prompt shows.
 */
#include "world/player/map_interaction.h"

#include "base/scope.h"
#include "engine/assets/field_visitor.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "world/dialogue/talk/player_interactor.h"
#include "world/hud/interact_prompt.h"
#include "world/hud/map_hud_state.h"
#include "world/player/map_player_mover.h"

namespace world {

bool MapInteraction::TryInteractWith(Target target) {
    if (!target || !target->CanInteract() || _interacting) return false;
    const base::ScopedFlag interacting(_interacting);
    return target->TryInteract();
}

bool MapInteraction::PressInteract() {
    if (!IsActiveAndEnabled() || MapHudState::IsBlockedNow()) return false;
    const auto interactor = PlayerInteractor::Instance();
    // Tried before the dialogue check below, so a running dialogue holds back map objects but not
    // the interactor.
    if (interactor && interactor->TryInteractCurrent()) return true;
    return !MapHudState::IsDialogueBusy() && TryInteractWith(PickBest());
}

void MapInteraction::VisitFields(engine::FieldVisitor& visit) {
    visit("interactKey", interactKey);
}

void MapInteraction::OnWake() {
    _mover = Owner().Get<MapPlayerMover>();
    // Read before the first block, because blocking overwrites the mover's own flag.
    if (_mover) _authoredInputEnabled = _mover->InputEnabled();
    const auto collider = Owner().Get<engine::Collider>();
    _headOffset = InteractPrompt::ComputeHeadOffset(collider ? collider->Bounds().Height() / 2 : 0);
    _prompt = InteractPrompt::EnsureCreated();
}

void MapInteraction::OnUpdate() {
    const bool blocked = MapHudState::IsBlockedNow();
    const bool busy = MapHudState::IsDialogueBusy();
    ApplyMovementBlock(blocked);

    const Target target = blocked || busy ? Target() : PickBest();
    if (!MapHudRules::CanShowPrompt(target.Get(), blocked, busy)) return ShowPrompt({});
    ShowPrompt(target);
    if (engine::Input::WasKeyPressed(interactKey)) TryInteractWith(target);
}

void MapInteraction::ApplyMovementBlock(bool blocked) {
    // An empty optional equals neither true nor false, so the first call goes through. After that
    // the mover is touched only when the state changes.
    if (std::exchange(_movementBlocked, blocked) == blocked) return;
    if (_mover) _mover->SetInputEnabled(!blocked && _authoredInputEnabled);
}

MapInteraction::Target MapInteraction::PickBest() const {
    return encounters::MapInteractables::PickBest(Owner().WorldPosition());
}

void MapInteraction::ShowPrompt(Target target) {
    // Recorded even without a prompt to show it, so CurrentTarget stays right.
    _currentTarget = target;
    if (!_prompt) return;
    if (!target) return _prompt->Hide();
    _prompt->SetTarget(&Owner(), _headOffset);
    _prompt->Show(target->InteractPrompt());
}

}  // namespace world
