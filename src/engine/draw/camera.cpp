/*
 * Turns map positions into screen pixels and keeps the world view's list of enabled cameras in the
 * order in which they were enabled. It also holds the spring step for smooth following, whose
 * velocity the caller must keep from one step to the next.
 */
#include "engine/draw/camera.h"

#include "engine/assets/field_visitor.h"
#include "engine/draw/world_view.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"

namespace engine {

Ref<Camera> Camera::Main() {
    return WorldView::Current().MainCamera();
}

float Camera::Aspect() const {
    return Screen::Width() / Screen::Height();
}

Affine Camera::WorldToScreenSpace() const {
    // A screen 1080 high and a size of 5.4 give 100 pixels per unit. The lower bound prevents a
    // division by zero.
    const float scale = Screen::Height() / (2 * std::max(orthographicSize, 0.001f));
    return {{scale, 0}, {0, scale}, Screen::Size() / 2 - Owner().WorldPosition() * scale};
}

void Camera::VisitFields(FieldVisitor& visit) {
    visit("orthographicSize", orthographicSize);
    visit("backgroundColor", backgroundColor);
}

void Camera::OnEnable() {
    WorldView::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds plain pointers, so a camera must leave it before it is destroyed.
    std::erase(WorldView::Current().cameras, this);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec2 offset = current - target;
    const Vec2 drift = (velocity + offset * stiffness) * deltaTime;
    const Vec2 newOffset = (offset + drift) * decay;
    // A negative product means that the step went past the target, so it stops there with no speed
    // left.
    if (offset.x * newOffset.x + offset.y * newOffset.y < 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - drift * stiffness) * decay;
    return target + newOffset;
}

}  // namespace engine
