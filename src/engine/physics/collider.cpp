/*
 * Gives a node its box or circle, and keeps it in the physics world while the component is
 * enabled. Bounds and the physics step both ask for ScaledShape, which passes the node's world
 * scale to the subclass's ShapeAt. Nothing is cached here, so a changed field or scale counts from
 * the next question on.
 */
#include "engine/physics/collider.h"

#include "engine/assets/field_visitor.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"

namespace engine {

const std::string& Collider::Tag() const {
    return Owner().Tag();
}

Vec2 Collider::OwnerScale() const {
    return Owner().WorldScale();
}

Rect Collider::Bounds() const {
    const Shape shape = ScaledShape();
    return Rect::Around(Owner().WorldPosition() + shape.centre, shape.size);
}

void Collider::VisitFields(FieldVisitor& visit) {
    visit("isTrigger", isTrigger);
    visit("offset", offset);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void BoxCollider::VisitFields(FieldVisitor& visit) {
    Collider::VisitFields(visit);
    visit("size", size);
}

Collider::Shape BoxCollider::ShapeAt(Vec2 scale) const {
    return {offset * scale, size * scale};
}

void CircleCollider::VisitFields(FieldVisitor& visit) {
    Collider::VisitFields(visit);
    visit("radius", radius);
}

Collider::Shape CircleCollider::ShapeAt(Vec2 scale) const {
    // A circle stays round under uneven scale by taking the larger factor: radius 0.5 at scale (2,
    // 3) gives a diameter of 3.
    const float diameter = 2 * radius * std::max(scale.x, scale.y);
    return {offset * scale, {diameter, diameter}, true};
}

}  // namespace engine
