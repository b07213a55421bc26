/*
 * Picks the nearest usable interactable around the player on each running frame and talks to it
 * when the key is pressed. The choice is kept in a field, which interactables read through the
 * shared instance to decide on their prompts. An attempt to talk checks the target again, since it
 * can also be made from outside the update.
 */
#include "world/dialogue/talk/player_interactor.h"

#include <limits>

#include "documents/inbox/mail_inbox.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "world/dialogue/talk/dialogue_interactable.h"
#include "world/hud/map_hud_state.h"

namespace world {
namespace {

engine::Ref<PlayerInteractor> instance;

engine::Ref<DialogueInteractable> NearestInReach(engine::Vec2 position) {
    engine::Ref<DialogueInteractable> nearest;
    float nearestSquared = std::numeric_limits<float>::infinity();
    for (const engine::Ref<DialogueInteractable>& candidate : DialogueInteractable::All()) {
        const float squared = (candidate->TriggerCenter() - position).LengthSquared();
        const float reach = candidate->InteractRadius();
        // Squares are compared to avoid a root: a radius of 2.5 reaches up to 6.25, that value
        // included. At equal distance the one enabled earlier stays chosen.
        if (!candidate->CanInteract() || squared > reach * reach || squared >= nearestSquared) continue;
        nearest = candidate;
        nearestSquared = squared;
    }
    return nearest;
}

}  // namespace

engine::Ref<PlayerInteractor> PlayerInteractor::Instance() {
    return instance;
}

bool PlayerInteractor::TryInteractCurrent() {
    if (!IsEnabled() || MapHudState::IsBlockedNow() || !_currentTarget || !_currentTarget->CanInteract()) return false;
    if (_currentTarget->TryInteract()) return true;
    // Forgotten until an update chooses again, so its prompt goes as well.
    _currentTarget = {};
    return false;
}

void PlayerInteractor::VisitFields(engine::FieldVisitor& visit) {
    visit("interactKey", interactKey);
}

void PlayerInteractor::OnWake() {
    instance = this;
}

void PlayerInteractor::OnUpdate() {
    // Returns without touching the target, which therefore outlasts a stopped clock or an open
    // inbox. A blocked map, by contrast, clears it below.
    if (engine::Clock::Scale() == 0 || documents::MailInbox::IsOpen()) return;
    _currentTarget = MapHudState::IsBlockedNow() ? nullptr : NearestInReach(Owner().WorldPosition());
    if (_currentTarget && engine::Input::WasKeyPressed(interactKey)) TryInteractCurrent();
}

}  // namespace world
