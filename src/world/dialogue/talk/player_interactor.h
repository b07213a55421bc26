#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace world {

class DialogueInteractable;

/// Chooses, on the player's node, the nearest talk-to object within its reach, and talks to it on the key.
class PlayerInteractor final : public engine::Component {
public:
    engine::Key interactKey = engine::Key::E;

    /// The one that woke last.
    static engine::Ref<PlayerInteractor> Instance();

    engine::Ref<DialogueInteractable> CurrentTarget() const { return _currentTarget; }
    bool TryInteractCurrent();

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnWake() override;
    void OnUpdate() override;

    engine::Ref<DialogueInteractable> _currentTarget;
};

}  // namespace world
