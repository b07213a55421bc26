/*
 * Keeps a node and its body together through three positions: before the last physics step, after
 * it, and where the node was last put. OnUpdate shows a blend of the first two. A node found away
 * from the third was moved by someone else, and its place then replaces all three.
 */
#include "engine/physics/body.h"

#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace engine {

void Body::VisitFields(FieldVisitor& visit) {
    visit("gravityScale", gravityScale);
    visit("freezeRotation", freezeRotation);
    visit("simulated", simulated);
}

void Body::OnEnable() {
    _previous = _current = _shown = Owner().WorldPosition();
    PhysicsWorld::Current().Add(*this);
}

void Body::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void Body::OnUpdate() {
    // Has to precede ShowAt, which would overwrite a position set from outside.
    FollowNode();
    // Going from x = 0 to x = 2, a step fraction of 0.25 shows 0.5.
    if (simulated) ShowAt(base::Lerp(_previous, _current, Clock::PhysicsStepFraction()));
}

void Body::FollowNode() {
    if (const Vec2 position = Owner().WorldPosition(); position != _shown) _previous = _current = _shown = position;
}

void Body::ShowAt(Vec2 position) {
    Owner().SetWorldPosition(position);
    // Read back, not copied: FollowNode compares exactly, and rounding in the node would look like
    // a move from outside.
    _shown = Owner().WorldPosition();
}

}  // namespace engine
