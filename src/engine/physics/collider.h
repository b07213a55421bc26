#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

/// Implemented by a component that wants to know when a body's collider and a trigger meet. Enabled components on both
/// nodes hear of it, once per overlap, after the physics step; also when the body starts inside.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

/// A shape on the map. It moves with the `Body` on its node, or stands still when there is none.
class Collider : public Component {
public:
    /// The shape around the node's origin, with the node's scale applied.
    struct Shape {
        Vec2 centre;
        Vec2 size;
        bool round = false;

        bool operator==(const Shape&) const = default;
    };

    /// A trigger stops nothing; it only reports who enters and leaves.
    bool isTrigger = false;
    Vec2 offset;

    /// The node's tag.
    const std::string& Tag() const;
    Shape ScaledShape() const { return ShapeAt(OwnerScale()); }
    /// The upright box around the shape in the world.
    Rect Bounds() const;

    void VisitFields(FieldVisitor& visit) override;

protected:
    virtual Shape ShapeAt(Vec2 scale) const = 0;

private:
    Vec2 OwnerScale() const;
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};

    void VisitFields(FieldVisitor& visit) override;

private:
    Shape ShapeAt(Vec2 scale) const override;
};

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    void VisitFields(FieldVisitor& visit) override;

private:
    Shape ShapeAt(Vec2 scale) const override;
};

}  // namespace engine
