#pragma once

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// An upright orthographic view of the map, centred on its node.
class Camera final : public Component {
public:
    /// Half the height of the view, in units of the map.
    float orthographicSize = 5.4f;
    Color backgroundColor = Color::Black();

    /// The enabled camera that the world is drawn through: of several, the first that was enabled.
    static Ref<Camera> Main();

    /// The screen's width over its height.
    float Aspect() const;
    Affine WorldToScreenSpace() const;
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreenSpace().Apply(point); }

    void VisitFields(FieldVisitor& visit) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// One step of a critically damped spring that takes about `smoothTime` to arrive and never overshoots.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

}  // namespace engine
