#pragma once

#include <map>

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

/// Moves the bodies and reports trigger overlaps. Before each step it reads what the game has set on the components, so
/// their fields need no setters.
class PhysicsWorld final : public Service {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current() { return Engine::Current().Get<PhysicsWorld>(); }

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

private:
    struct MovingBody {
        Body* component;
        b2Body* body;
    };

    struct Outline {
        Collider* component;
        /// Carries the fixture when the node has no `Body`.
        b2Body* anchor;
        b2Fixture* fixture = nullptr;
        Collider::Shape shape;
    };

    struct Overlap {
        Ref<Collider> trigger;
        Ref<Collider> visitor;
    };

    /// By the instance ids of trigger and visitor, which keeps the order of events the same in every run.
    using Overlaps = std::map<std::pair<int, int>, Overlap>;

    void StepPhysics() override;
    static void Prepare(const MovingBody& moving);
    void Prepare(Outline& outline);
    static void ReadBack(const MovingBody& moving);
    Overlaps FindOverlaps() const;
    void ReportOverlaps();

    std::unique_ptr<b2World> _world;
    std::map<int, MovingBody> _bodies;
    std::map<int, Outline> _outlines;
    Overlaps _overlaps;
};

}  // namespace engine
