/*
 * Shows a walking player in two independent ways. PlayerWalkAnimation2D picks the sprites itself:
 * an update reads a direction, Walk or Stand adjusts the facing, timer and frame index, and Apply
 * turns those into a sprite and a flip. PlayerAnimatorDriver2D only writes parameters to an
 * Animator and leaves the pictures to it. Both judge by horizontal velocity or an input axis, and
 * both keep the last facing while the player stands.
 */
#include "world/player/walk_animation.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/draw/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/scene/node.h"

namespace world {
namespace {

constexpr std::string_view WalkTag = "[行走] ";
constexpr std::string_view DriverTag = "[动画驱动] ";
constexpr float AxisThreshold = 0.01f;

/// The index brought into 0..count-1. `count` must be positive.
int FrameWithin(int index, int count) {
    // A remainder takes the sign of the dividend, so negative indices end at 0 instead of
    // wrapping: of 3 frames, 7 gives 1 and -1 gives 0.
    return std::max(index % count, 0);
}

std::string UnreadableAxis(const std::string& axis) {
    return "读不到输入轴「" + axis + "」。";
}

}  // namespace

void PlayerWalkAnimation2D::Apply(bool force) {
    if (!_renderer) return;
    const Frames& frames = FramesInUse();
    if (frames.empty()) return WarnOnce("没有填「向右的帧」—— 行走动画没有素材。");
    // Wrapped to the list now in use, since the left and right lists may differ in length. Storing
    // the result also keeps the index from growing without end.
    _frame = FrameWithin(_frame, base::Count(frames));
    // An empty slot shows the first frame instead.
    const engine::Sprite* sprite = frames[_frame] ? frames[_frame] : frames.front();
    // Two reversals cancel out: art that faces right is flipped when mirrored, art that faces left
    // when not.
    const bool flip = IsMirrored() != !rightFramesFaceRight;
    // Compared with the renderer itself, not with a remembered value, so a sprite changed from
    // elsewhere is noticed and replaced.
    if (!force && _renderer->sprite == sprite && _renderer->flipX == flip) return;
    _renderer->sprite = sprite;
    _renderer->flipX = flip;
}

void PlayerWalkAnimation2D::VisitFields(engine::FieldVisitor& visit) {
    visit("rightFrames", rightFrames);
    visit("leftFrames", leftFrames);
    visit("framesPerSecond", framesPerSecond);
    visit("idleFrame", idleFrame);
    visit("directionSource", directionSource);
    visit("movingThreshold", movingThreshold);
    visit("horizontalAxis", horizontalAxis);
    visit("rightFramesFaceRight", rightFramesFaceRight);
    visit("logWalk", logWalk);
}

std::vector<engine::DebugCommand> PlayerWalkAnimation2D::DebugCommands() {
    const auto stand = [this] {
        Stand();
        Apply(true);
        Log("强制：站立");
    };
    const auto logState = [this] {
        base::LogInfo("{}朝右={}　镜像={}　帧={}/{}　方向来源={}", WalkTag, _facingRight, IsMirrored(), _frame + 1,
                      FramesInUse().size(), directionSource);
    };
    return {{"调试/强制向右", [this] { ForceStep(true); }},
            {"调试/强制向左", [this] { ForceStep(false); }},
            {"调试/站立", stand},
            {"调试/打印状态", logState}};
}

void PlayerWalkAnimation2D::AddCompanions(engine::Node& node) {
    node.GetOrAdd<engine::SpriteRenderer>();
}

void PlayerWalkAnimation2D::OnWake() {
    _renderer = Owner().Get<engine::SpriteRenderer>();
    _body = Owner().GetInParents<engine::Body>();
    if (directionSource == DirectionSource::Velocity && !_body) {
        WarnOnce("没有刚体，读不到速度 —— 改用输入轴判断方向。");
        // Changes the field itself, so a body added later is not used unless the source is set
        // back.
        directionSource = DirectionSource::InputAxis;
    }
}

void PlayerWalkAnimation2D::OnUpdate() {
    const float seconds = engine::Clock::GameDelta();
    // While no game time passes, the pose stays as it is, so a walker does not drop to the
    // standing frame.
    if (!_renderer || seconds <= 0) return;
    const std::optional<int> direction = ReadDirection();
    // An unreadable source keeps the current facing and frame, which is not the same as standing.
    if (!direction) return Apply(true);
    *direction == 0 ? Stand() : Walk(*direction > 0, seconds);
    Apply(false);
}

std::optional<int> PlayerWalkAnimation2D::ReadDirection() {
    const auto sign = [](float value, float threshold) {
        // With a threshold of 0.05, a speed of -0.04 gives 0 and one of -3 gives -1. A value
        // exactly at the threshold already counts as walking.
        return std::abs(value) < threshold ? 0 : (value > 0) - (value < 0);
    };
    if (directionSource == DirectionSource::Velocity) {
        return _body ? std::optional(sign(_body->velocity.x, movingThreshold)) : std::nullopt;
    }
    if (const std::optional<float> axis = engine::Input::Axis(horizontalAxis)) return sign(*axis, AxisThreshold);
    WarnOnce(UnreadableAxis(horizontalAxis));
    return std::nullopt;
}

void PlayerWalkAnimation2D::Walk(bool right, float seconds) {
    const bool turned = std::exchange(_facingRight, right) != right;
    // A turn drops the time saved up toward the next frame, while the frame index carries on.
    _timer = turned ? seconds : _timer + seconds;
    // The fallback of a tenth of a second avoids dividing by zero, and also a negative step, with
    // which the loop below would never end.
    const float step = framesPerSecond > 0.01f ? 1 / framesPerSecond : 0.1f;
    // A long update may advance several frames: at 8 a second a step is 0.125, so 0.3 seconds
    // moves on by 2 and keeps 0.05.
    for (; _timer >= step; _timer -= step) ++_frame;
}

void PlayerWalkAnimation2D::Stand() {
    _timer = 0;
    // Only the lower end is limited here. Apply wraps the upper one, so an idle frame of 3 among 3
    // shows the first.
    _frame = std::max(idleFrame, 0);
}

bool PlayerWalkAnimation2D::IsMirrored() const {
    // Also true of an empty list. A single filled slot is enough to end the mirroring.
    return !_facingRight && std::ranges::all_of(leftFrames, std::logical_not{});
}

const PlayerWalkAnimation2D::Frames& PlayerWalkAnimation2D::FramesInUse() const {
    return _facingRight || IsMirrored() ? rightFrames : leftFrames;
}

void PlayerWalkAnimation2D::ForceStep(bool right) {
    _facingRight = right;
    // May run past the last frame; Apply wraps it before the log line reads it.
    ++_frame;
    Apply(true);
    Log(base::Format("强制：{}（镜像={}）帧 {}", right ? "向右" : "向左", IsMirrored(), _frame + 1));
}

void PlayerWalkAnimation2D::Log(const std::string& message) const {
    if (logWalk) base::LogInfo("{}{}", WalkTag, message);
}

void PlayerWalkAnimation2D::WarnOnce(const std::string& message) {
    if (base::FirstTime(_warned)) base::LogWarning("{}{}", WalkTag, message);
}

void PlayerAnimatorDriver2D::VisitFields(engine::FieldVisitor& visit) {
    visit("animator", animator);
    visit("moveXParameter", moveXParameter);
    visit("movingValue", movingValue);
    visit("idleValue", idleValue);
    visit("movingParameter", movingParameter);
    visit("facingRightParameter", facingRightParameter);
    visit("movingThreshold", movingThreshold);
    visit("useInputAxis", useInputAxis);
    visit("horizontalAxis", horizontalAxis);
    visit("invertFacing", invertFacing);
}

std::vector<engine::DebugCommand> PlayerAnimatorDriver2D::DebugCommands() {
    return {{"调试/打印参数", [this] {
                 base::LogInfo("{}{}={}　{}={}　{}={}", DriverTag, moveXParameter, MoveX(), movingParameter, _moving,
                               facingRightParameter, _facingRight);
             }}};
}

void PlayerAnimatorDriver2D::OnWake() {
    if (!animator) animator = Owner().GetInChildren<engine::Animator>();
    _body = Owner().GetInParents<engine::Body>();
    if (!animator) {
        base::LogWarning("{}「{}」和它的子物体上都没有 Animator —— 动画不会动。", DriverTag, Name());
    } else if (!useInputAxis && !_body) {
        base::LogWarning("{}「{}」没有刚体，读不到速度 —— 改用输入轴判断方向。", DriverTag, Name());
        useInputAxis = true;
    }
}

void PlayerAnimatorDriver2D::OnUpdate() {
    if (!animator) return;
    // Without a body the value is 0, which counts as standing.
    const std::optional<float> value = useInputAxis ? engine::Input::Axis(horizontalAxis)
                                       : _body      ? _body->velocity.x
                                                    : 0;
    if (!value) {
        if (base::FirstTime(_warned)) base::LogWarning("{}{}", DriverTag, UnreadableAxis(horizontalAxis));
        // Leaves the animator's parameters as they were last written.
        return;
    }
    // The same threshold applies to speed and to axis values. A value equal to it counts as
    // standing here.
    _moving = std::abs(*value) > movingThreshold;
    // Facing changes only while moving, since a value near 0 says nothing reliable about
    // direction.
    if (_moving) _facingRight = *value > 0;

    if (!moveXParameter.empty()) animator->SetFloat(moveXParameter, MoveX());
    if (!movingParameter.empty()) animator->SetBool(movingParameter, _moving);
    if (!facingRightParameter.empty()) animator->SetBool(facingRightParameter, _facingRight);
}

float PlayerAnimatorDriver2D::MoveX() const {
    const float magnitude = _moving ? movingValue : idleValue;
    // The sign keeps the facing even at rest: by default, walking left gives -2 and then standing
    // gives -1. With invertFacing these become 2 and 1.
    return _facingRight != invertFacing ? magnitude : -magnitude;
}

}  // namespace world
