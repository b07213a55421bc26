/*
 * Moves its node so that the camera on it stays over a target while the view stays inside the
 * floor's bounds. The late update finds the target, clamps its position to the permitted centres,
 * and then either eases toward that point or lands on it. Snapping uses the same clamp but drops
 * the velocity that damping carries from frame to frame. Each clamp also leaves behind the centre
 * range that the status log prints.
 */
#include "world/player/camera_follow.h"

#include "base/log.h"
#include "base/scope.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "world/map_geometry.h"

namespace world {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr std::string_view Tag = "[相机] ";
constexpr float LeastSmoothTime = 0.001f;

std::string RectText(const Rect& rect) {
    return PointText(rect.min) + " ~ " + PointText(rect.max);
}

}  // namespace

void CameraFollow2D::SnapToTarget() {
    if (!ResolveTarget()) return;
    Owner().SetWorldPosition(ClampToBounds(target->WorldPosition()));
    // Velocity left over from earlier damping would carry the camera past the point it was just
    // put on.
    _velocity = {};
}

Vec2 CameraFollow2D::ClampToBounds(Vec2 position) {
    if (!_camera) return position;
    const std::optional<Rect> bounds = TryGetBounds();
    // Cleared before the early return, so that the range of earlier bounds does not linger once
    // there are none.
    _centerRange = {};
    if (!bounds) return position;
    // A size of 5 at an aspect of 1.6 gives a half view of 8 by 5. Bounds from (-20, -12) to (20,
    // 12) then allow centres from (-12, -7) to (12, 7). Where the view is larger than the bounds,
    // min comes out above max.
    const Vec2 halfView = Vec2{_camera->Aspect(), 1} * _camera->orthographicSize;
    _centerRange = {bounds->min + halfView, bounds->max - halfView};
    return {ClampOrCentre(position.x, _centerRange.min.x, _centerRange.max.x),
            ClampOrCentre(position.y, _centerRange.min.y, _centerRange.max.y)};
}

std::optional<Rect> CameraFollow2D::TryGetBounds() {
    if (autoBoundsFrom) {
        if (const auto collider = autoBoundsFrom->Get<engine::Collider>()) return collider->Bounds();
        if (const auto renderer = autoBoundsFrom->Get<engine::SpriteRenderer>()) return renderer->Bounds();
        WarnOnce("autoBoundsFrom「" + autoBoundsFrom->Name() + "」上既没有碰撞体也没有图片 —— 改用手填的边界。");
    }
    // Corners that share an x or a y enclose no area and count as no bounds, which leaves the
    // position unclamped.
    if (!useManualBounds || minBounds.x == maxBounds.x || minBounds.y == maxBounds.y) return std::nullopt;
    return Rect{{std::min(minBounds.x, maxBounds.x), std::min(minBounds.y, maxBounds.y)},
                {std::max(minBounds.x, maxBounds.x), std::max(minBounds.y, maxBounds.y)}};
}

void CameraFollow2D::VisitFields(engine::FieldVisitor& visit) {
    visit("target", target);
    visit("playerTag", playerTag);
    visit("smoothTime", smoothTime);
    visit("snapOnStart", snapOnStart);
    visit("useManualBounds", useManualBounds);
    visit("minBounds", minBounds);
    visit("maxBounds", maxBounds);
    visit("autoBoundsFrom", autoBoundsFrom);
    visit("logCamera", logCamera);
}

std::vector<engine::DebugCommand> CameraFollow2D::DebugCommands() {
    return {{"调试/立刻对准目标", [this] { SnapToTarget(); }}, {"调试/打印状态", [this] { LogState(); }}};
}

void CameraFollow2D::OnWake() {
    _camera = Owner().Get<engine::Camera>();
    if (!_camera) base::LogWarning("{}本物体上没有 Camera 组件 —— 跟随相机不生效。", Tag);
    if (logCamera) base::LogInfo("{}跟随相机已启用：目标={}", Tag, target ? target->Name() : "自动查找 Player");
}

void CameraFollow2D::OnStart() {
    if (snapOnStart) SnapToTarget();
}

void CameraFollow2D::OnLateUpdate() {
    if (!_camera) return;
    if (!ResolveTarget()) return WarnOnce("场景里找不到跟随目标（tag = " + playerTag + "）—— 相机不动。");
    // The goal is clamped, not the damped result, so a camera that starts outside the bounds
    // glides in instead of jumping.
    Vec2 position = ClampToBounds(target->WorldPosition());
    if (smoothTime > LeastSmoothTime) {
        position =
            engine::SmoothDamp(Owner().WorldPosition(), position, _velocity, smoothTime, engine::Clock::GameDelta());
    }
    Owner().SetWorldPosition(position);
}

// A node found by tag is kept in `target`, so later calls skip the search.
engine::Ref<engine::Node> CameraFollow2D::ResolveTarget() {
    if (target) return target;
    if (playerTag.empty()) {
        WarnOnce("场景里没有 Tag = " + playerTag + " 的物体（Tag 不存在或没设置）。");
    } else {
        target = engine::Scenes::FindByTag(playerTag);
    }
    return target;
}

// One flag serves all the warnings here: after the first, whatever its cause, the rest stay
// silent.
void CameraFollow2D::WarnOnce(const std::string& message) {
    if (base::FirstTime(_warned)) base::LogWarning("{}{}", Tag, message);
}

void CameraFollow2D::LogState() {
    const std::optional<Rect> bounds = TryGetBounds();
    base::LogInfo("{}目标={}　平滑={}　边界={}　中心范围={}　位置={}", Tag, ResolveTarget() ? target->Name() : "无",
                  smoothTime, bounds ? RectText(*bounds) : "无", RectText(_centerRange),
                  PointText(Owner().WorldPosition()));
}

}  // namespace world
