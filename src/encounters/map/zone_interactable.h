#pragma once

#include <string>

#include "encounters/map/map_interactables.h"
#include "engine/physics/collider.h"

namespace encounters {

/// A one-use floor object that can be used while the player's body stands in its trigger zone: it keeps itself in
/// `MapInteractables` for that long. A node without a collider is given a trigger box.
class ZoneInteractable : public engine::Component, public IMapInteractable, public engine::ITriggerListener {
public:
    /// Empty accepts any collider.
    std::string playerTag = "Player";

    /// Spent, or busy being spent: it then neither registers nor offers itself.
    virtual bool Used() const = 0;
    bool IsPlayerInRange() const { return _playerInRange; }

    bool CanInteract() const final { return _playerInRange && !Used(); }
    engine::Vec2 InteractAnchor() const final;

    void VisitFields(engine::FieldVisitor& visit) override;

protected:
    /// For `OnWake`. True when this run has used the object up: it is then switched off and on its way out.
    bool SkipIfConsumed();
    /// Marks the object used up for the rest of the run and answers its key, which is empty when it has none.
    std::string MarkConsumed();

    void AddCompanions(engine::Node& node) override;
    /// An override must call this one.
    void OnDisable() override;

private:
    void OnTriggerEnter(engine::Collider& other) final;
    void OnTriggerExit(engine::Collider& other) final;
    bool IsPlayer(const engine::Collider& other) const;
    void LeaveRange();

    bool _playerInRange = false;
};

}  // namespace encounters
