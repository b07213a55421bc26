#pragma once

#include <optional>

#include "encounters/map/map_interactables.h"
#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace world {

class InteractPrompt;
class MapPlayerMover;

/// On the player: holds them still while the map is blocked, and otherwise prompts for and uses the best object in
/// range. Someone to talk to always goes first.
class MapInteraction final : public engine::Component {
public:
    using Target = engine::Ref<encounters::IMapInteractable>;

    engine::Key interactKey = engine::Key::E;

    /// The object whose prompt is showing.
    Target CurrentTarget() const { return _currentTarget; }
    bool IsMovementBlocked() const { return _movementBlocked.value_or(false); }

    /// False when the object refuses, or while another use is under way.
    bool TryInteractWith(Target target);
    /// What the touch button does.
    bool PressInteract();

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override { ShowPrompt({}); }

    void ApplyMovementBlock(bool blocked);
    Target PickBest() const;
    /// No target hides it.
    void ShowPrompt(Target target);

    engine::Ref<MapPlayerMover> _mover;
    engine::Ref<InteractPrompt> _prompt;
    /// Unblocking never switches on what the designer switched off.
    bool _authoredInputEnabled = true;
    /// None until it is first applied.
    std::optional<bool> _movementBlocked;
    bool _interacting = false;
    float _headOffset = 0;
    Target _currentTarget;
};

}  // namespace world
