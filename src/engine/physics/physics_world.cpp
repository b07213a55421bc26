/*
 * Runs the Box2D world behind Body and Collider components. Each step copies the components' state
 * into the solver, advances it, copies the results back and then reports which triggers were
 * entered or left. Colliders hang their fixture on the node's registered body, or else on a static
 * anchor of their own. Overlaps are found by testing shapes directly and compared with those of
 * the step before.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <numbers>

#include "base/guarded.h"
#include "engine/clock.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float Gravity = -9.81f;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;
/// The solver cannot work with a shape that has no area.
constexpr float SmallestHalfSize = 0.01f;

b2Vec2 ToSolver(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromSolver(b2Vec2 vector) {
    return {vector.x, vector.y};
}

// The centre is relative to the carrying body, whose transform adds position and rotation. Box2D
// copies the shape, so the local ones may go out of scope. With density 1, a body's mass follows
// from the area of its fixtures.
b2Fixture* CreateFixture(b2Body& body, const Collider::Shape& shape) {
    // A size of 0 becomes a half size of 0.01, thus 0.02 across.
    const Vec2 half{std::max(SmallestHalfSize, shape.size.x / 2), std::max(SmallestHalfSize, shape.size.y / 2)};
    b2CircleShape circle;
    circle.m_p = ToSolver(shape.centre);
    circle.m_radius = half.x;
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, ToSolver(shape.centre), 0);

    b2FixtureDef definition;
    definition.shape = shape.round ? static_cast<b2Shape*>(&circle) : &box;
    definition.density = 1;
    definition.friction = 0;
    return body.CreateFixture(&definition);
}

// Compares the geometry alone, so it needs no solver contact and also works between bodies that
// would never collide. Circles and boxes have a single child shape, hence the index 0.
bool Touch(const b2Fixture& first, const b2Fixture& second) {
    return b2TestOverlap(first.GetShape(), 0, second.GetShape(), 0, first.GetBody()->GetTransform(),
                         second.GetBody()->GetTransform());
}

bool IsFrozen(const Collider& collider) {
    const Ref<Body> body = collider.Owner().Get<Body>();
    return body && !body->simulated;
}

void Tell(Collider& listening, Collider& other, void (ITriggerListener::*callback)(Collider&)) {
    for (const Ref<ITriggerListener>& listener : listening.Owner().GetAll<ITriggerListener>()) {
        // Asked just before each call, since an earlier listener may have switched this one off.
        if (!listener.As<Component>()->IsActiveAndEnabled()) continue;
        base::Guarded(
            "[物理] ", [&] { (*listener.*callback)(other); }, base::LogLevel::Exception);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<b2World>(b2Vec2(0, Gravity))) {
    // A change of gravity scale does not wake a sleeping body, so one at rest would miss it.
    _world->SetAllowSleeping(false);
}

// Defined here because the unique_ptr needs the complete b2World to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// The new body lies at the origin without fixtures until the next step prepares it and its
// colliders.
void PhysicsWorld::Add(Body& body) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    _bodies[body.InstanceId()] = {&body, _world->CreateBody(&definition)};
}

// The body must have been added before. Destroying it also destroys the fixtures it carries, so
// outlines must forget theirs first; the next step builds them again on their anchors.
void PhysicsWorld::Remove(Body& body) {
    b2Body* removed = _bodies.extract(body.InstanceId()).mapped().body;
    for (auto& [id, outline] : _outlines) {
        if (outline.fixture && outline.fixture->GetBody() == removed) outline.fixture = nullptr;
    }
    _world->DestroyBody(removed);
}

void PhysicsWorld::Add(Collider& collider) {
    const b2BodyDef definition;
    // A default definition makes a static body.
    _outlines[collider.InstanceId()] = {&collider, _world->CreateBody(&definition)};
}

void PhysicsWorld::Remove(Collider& collider) {
    const Outline removed = _outlines.extract(collider.InstanceId()).mapped();
    // There is no fixture if no step has run since the collider was added, or if its body was
    // removed since the last one. Otherwise it may sit on the body or on the anchor, so its owner
    // is asked.
    if (removed.fixture) removed.fixture->GetBody()->DestroyFixture(removed.fixture);
    _world->DestroyBody(removed.anchor);
}

// Velocities are read back before overlaps are reported, so whatever a listener sets on a body
// survives until the next step.
void PhysicsWorld::StepPhysics() {
    for (const auto& [id, moving] : _bodies) Prepare(moving);
    for (auto& [id, outline] : _outlines) Prepare(outline);
    _world->Step(Clock::PhysicsStepSeconds, VelocityIterations, PositionIterations);
    for (const auto& [id, moving] : _bodies) ReadBack(moving);
    ReportOverlaps();
}

void PhysicsWorld::Prepare(const MovingBody& moving) {
    Body& component = *moving.component;
    component.FollowNode();
    component._previous = component._current;
    moving.body->SetEnabled(component.simulated);
    // Uses _current, not the node's position: between steps the node shows a blend that lags
    // behind the solver.
    moving.body->SetTransform(ToSolver(component._current), component.Owner().transform.rotation * RadiansPerDegree);
    moving.body->SetLinearVelocity(ToSolver(component.velocity));
    moving.body->SetGravityScale(component.gravityScale);
    moving.body->SetFixedRotation(component.freezeRotation);
}

void PhysicsWorld::Prepare(Outline& outline) {
    const Node& node = outline.component->Owner();
    const auto moving = _bodies.find(node.Get<Body>().InstanceId());
    // A disabled Body is not in the map, so its colliders fall back to their anchors and stand
    // still.
    b2Body& carrier = moving == _bodies.end() ? *outline.anchor : *moving->second.body;
    outline.anchor->SetTransform(ToSolver(node.WorldPosition()), node.transform.rotation * RadiansPerDegree);

    const Collider::Shape shape = outline.component->ScaledShape();
    // Rebuilt only when the carrier or the shape has changed, since a new fixture loses the
    // solver's contacts.
    if (!outline.fixture || outline.fixture->GetBody() != &carrier || shape != outline.shape) {
        if (outline.fixture) outline.fixture->GetBody()->DestroyFixture(outline.fixture);
        outline.fixture = CreateFixture(carrier, shape);
        outline.shape = shape;
    }
    // Set at each step, so isTrigger can be switched at any time without a rebuild.
    outline.fixture->SetSensor(outline.component->isTrigger);
}

void PhysicsWorld::ReadBack(const MovingBody& moving) {
    Body& component = *moving.component;
    // The component keeps its velocity, which Prepare hands over again when the body is switched
    // back on.
    if (!component.simulated) return;
    component.velocity = FromSolver(moving.body->GetLinearVelocity());
    component._current = FromSolver(moving.body->GetPosition());
    component.ShowAt(component._current);
    // With rotation frozen, the node's own angle stays in charge.
    if (!component.freezeRotation) component.Owner().transform.rotation = moving.body->GetAngle() / RadiansPerDegree;
}

// The solver's own contacts end when a body is switched off and begin again when it is switched on, which would walk
// the player out of and into a zone at every panel. A floor has few enough shapes to test them pair by pair.
PhysicsWorld::Overlaps PhysicsWorld::FindOverlaps() const {
    Overlaps found;
    for (const auto& [visitorId, visitor] : _outlines) {
        // Colliders on anchors never count as visitors, so two standing shapes do not meet. Each
        // outline has its fixture by now, from Prepare in this same step.
        if (visitor.fixture->GetBody() == visitor.anchor) continue;
        for (const auto& [triggerId, trigger] : _outlines) {
            if (!trigger.component->isTrigger || trigger.fixture->GetBody() == visitor.fixture->GetBody()) continue;
            const std::pair key(triggerId, visitorId);
            const bool frozen = IsFrozen(*visitor.component) || IsFrozen(*trigger.component);
            // A frozen pair keeps its last answer: an overlap goes on and a new one does not
            // begin.
            const bool overlapping = frozen ? _overlaps.contains(key) : Touch(*trigger.fixture, *visitor.fixture);
            // Two moving triggers meet twice in these loops. With ids 3 and 7, the pair (7, 3) is
            // stored first and (3, 7) is then skipped.
            if (overlapping && !found.contains({visitorId, triggerId})) {
                found[key] = {trigger.component, visitor.component};
            }
        }
    }
    return found;
}

void PhysicsWorld::ReportOverlaps() {
    // FindOverlaps runs before the exchange, so it still sees the previous overlaps that frozen
    // pairs rely on.
    const Overlaps before = std::exchange(_overlaps, FindOverlaps());
    const auto report = [](const Overlaps& these, const Overlaps& except,
                           void (ITriggerListener::*callback)(Collider&)) {
        for (const auto& [key, overlap] : these) {
            // A collider destroyed since the overlap was found leaves an empty reference, and
            // nobody is told.
            if (except.contains(key) || !overlap.trigger || !overlap.visitor) continue;
            Tell(*overlap.trigger, *overlap.visitor, callback);
            Tell(*overlap.visitor, *overlap.trigger, callback);
        }
    };
    // Exits go first, so a body passing straight from one zone to the next leaves the old one
    // before it enters the new.
    report(before, _overlaps, &ITriggerListener::OnTriggerExit);
    report(_overlaps, before, &ITriggerListener::OnTriggerEnter);
}

}  // namespace engine
