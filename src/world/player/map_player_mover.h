#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {
class Body;
}

namespace world {

/// The direction to walk in: of length 1 for any input, so that diagonals are no faster.
engine::Vec2 WalkDirection(engine::Vec2 keyboardAxes, float touchHorizontal);

/// Walks the player's body by the keyboard and the touch buttons.
class MapPlayerMover final : public engine::Component {
public:
    /// Units a second.
    float speed = 4;
    bool inputEnabled = true;

    bool InputEnabled() const { return inputEnabled; }
    /// Switching it off stops the body at once.
    void SetInputEnabled(bool enabled);
    float TouchHorizontal() const { return _touchHorizontal; }
    /// The touch axis, from -1 to 1.
    void SetHorizontal(float value);

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void AddCompanions(engine::Node& node) override;
    void OnWake() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void Stop();

    engine::Ref<engine::Body> _body;
    engine::Vec2 _direction;
    float _touchHorizontal = 0;
};

}  // namespace world
