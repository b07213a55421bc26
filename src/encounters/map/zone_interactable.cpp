/*
 * Turns trigger events into membership of MapInteractables. Entering registers the object, while
 * leaving or being disabled takes it out again, and `_playerInRange` changes together with the
 * list. The run's marks decide whether the object still exists for the player.
 */
#include "encounters/map/zone_interactable.h"

#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "run/marks/scene_marks.h"

namespace encounters {

engine::Vec2 ZoneInteractable::InteractAnchor() const {
    return Owner().WorldPosition();
}

void ZoneInteractable::VisitFields(engine::FieldVisitor& visit) {
    visit("playerTag", playerTag);
}

bool ZoneInteractable::SkipIfConsumed() {
    if (!run::SceneMarkSkip::TrySkip(&Owner(), &Owner())) return false;
    SetEnabled(false);
    return true;
}

std::string ZoneInteractable::MarkConsumed() {
    std::string key = run::SceneMarkKeys::For(&Owner());
    if (!key.empty()) run::SceneMarks::MarkConsumedKey(key);
    return key;
}

void ZoneInteractable::AddCompanions(engine::Node& node) {
    // Any collider the node already has is kept as it is, trigger or not.
    if (node.Get<engine::Collider>()) return;
    node.Add<engine::BoxCollider>([](engine::BoxCollider& zone) { zone.isTrigger = true; });
}

void ZoneInteractable::OnDisable() {
    // Without this a disabled object would stay in the shared list.
    LeaveRange();
}

void ZoneInteractable::OnTriggerEnter(engine::Collider& other) {
    if (Used() || !IsPlayer(other)) return;
    _playerInRange = true;
    MapInteractables::Register(this);
}

void ZoneInteractable::OnTriggerExit(engine::Collider& other) {
    // Does not ask Used(), so an object spent while the player stands in it is still taken out.
    if (IsPlayer(other)) LeaveRange();
}

bool ZoneInteractable::IsPlayer(const engine::Collider& other) const {
    return playerTag.empty() || other.Tag() == playerTag;
}

void ZoneInteractable::LeaveRange() {
    _playerInRange = false;
    MapInteractables::Unregister(this);
}

}  // namespace encounters
