#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/one_per_node.h"

namespace engine {
class Animator;
class Body;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace world {

// Two ways to show the player walking. Both read the body on their node or on one above it.

BASE_ENUM(DirectionSource, Velocity, InputAxis);

/// Steps the sprite on its node through a walk cycle, one of whose frames also serves for standing.
class PlayerWalkAnimation2D final : public engine::Component {
public:
    using Frames = std::vector<const engine::Sprite*>;

    Frames rightFrames = Frames(3);
    /// While it holds no sprite, the right frames are mirrored.
    Frames leftFrames = Frames(3);
    float framesPerSecond = 8;
    int idleFrame = 0;
    DirectionSource directionSource = DirectionSource::Velocity;
    /// The speed below which the body stands.
    float movingThreshold = 0.05f;
    std::string horizontalAxis = "Horizontal";
    /// Off flips everything.
    bool rightFramesFaceRight = true;
    bool logWalk = false;

    bool FacingRight() const { return _facingRight; }
    /// Shows the current frame; without `force`, only if another is showing.
    void Apply(bool force);

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void AddCompanions(engine::Node& node) override;
    void OnWake() override;
    void OnStart() override { Apply(true); }
    void OnUpdate() override;

    /// -1 or 1 while walking, 0 while standing; none when the source cannot be read.
    std::optional<int> ReadDirection();
    void Walk(bool right, float seconds);
    void Stand();
    /// Facing left without frames of its own for that.
    bool IsMirrored() const;
    const Frames& FramesInUse() const;
    void ForceStep(bool right);
    void Log(const std::string& message) const;
    void WarnOnce(const std::string& message);

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Body> _body;
    float _timer = 0;
    int _frame = 0;
    bool _facingRight = true;
    bool _warned = false;
};

/// Tells an animator whether the player walks, and which way they face. A parameter without a name is not written.
class PlayerAnimatorDriver2D final : public engine::Component, public engine::OnePerNode<PlayerAnimatorDriver2D> {
public:
    /// Without one, the first on this node or below it.
    engine::Ref<engine::Animator> animator;
    /// Takes `movingValue` or `idleValue`, negated when facing left.
    std::string moveXParameter = "MoveX";
    float movingValue = 2;
    float idleValue = 1;
    std::string movingParameter = "Moving";
    std::string facingRightParameter = "FacingRight";
    float movingThreshold = 0.05f;
    bool useInputAxis = false;
    std::string horizontalAxis = "Horizontal";
    /// For art that faces left: reverses the sign of `moveXParameter` only.
    bool invertFacing = false;

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void OnWake() override;
    void OnUpdate() override;
    float MoveX() const;

    engine::Ref<engine::Body> _body;
    bool _facingRight = true;
    bool _moving = false;
    bool _warned = false;
};

}  // namespace world
