#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/one_per_node.h"

namespace engine {
class Camera;
}

namespace world {

/// Keeps the camera on its node over the player, and its view inside the floor.
class CameraFollow2D final : public engine::Component, public engine::OnePerNode<CameraFollow2D> {
public:
    /// Without one, the node tagged `playerTag`.
    engine::Ref<engine::Node> target;
    std::string playerTag = "Player";
    /// Seconds; 0 follows exactly.
    float smoothTime = 0.12f;
    bool snapOnStart = true;
    bool useManualBounds = true;
    /// Any two opposite corners.
    engine::Vec2 minBounds{-20, -12};
    engine::Vec2 maxBounds{20, 12};
    /// A node whose collider, or else sprite, gives the bounds in place of the two corners.
    engine::Ref<engine::Node> autoBoundsFrom;
    bool logCamera = false;

    void SnapToTarget();
    /// The nearest centre whose view lies in the bounds; on an axis where the view is the larger, their middle.
    engine::Vec2 ClampToBounds(engine::Vec2 position);
    std::optional<engine::Rect> TryGetBounds();
    /// Where the centre may be, as the last clamp found it; all zero without bounds.
    engine::Rect CenterRange() const { return _centerRange; }

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Node> ResolveTarget();
    void WarnOnce(const std::string& message);
    void LogState();

    engine::Ref<engine::Camera> _camera;
    engine::Vec2 _velocity;
    engine::Rect _centerRange;
    bool _warned = false;
};

}  // namespace world
