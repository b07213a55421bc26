#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// Lets physics move the node. Setting the node's position moves the body there. Between two physics steps the node
/// glides from the one before to the last, so that motion is smooth at any frame rate.
class Body final : public Component {
public:
    /// Units a second.
    Vec2 velocity;
    float gravityScale = 1;
    bool freezeRotation = false;
    /// While off, the body stands still, keeps its velocity, and neither enters nor leaves a trigger.
    bool simulated = true;

    void VisitFields(FieldVisitor& visit) override;

private:
    friend class PhysicsWorld;

    int UpdateOrder() const override { return -10000; }
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// Takes over the node's position if someone else has set it.
    void FollowNode();
    void ShowAt(Vec2 position);

    Vec2 _previous;
    Vec2 _current;
    Vec2 _shown;
};

}  // namespace engine
