#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

namespace engine {
class Button;
}  // namespace engine

namespace world {

class MapInteraction;
class MapPlayerMover;

/// Which direction buttons are held.
struct MoveInputState {
    bool LeftHeld = false;
    bool RightHeld = false;

    /// Both cancel out.
    float Horizontal() const { return static_cast<float>(RightHeld - LeftHeld); }
    bool AnyHeld() const { return LeftHeld || RightHeld; }

    void PressLeft() { LeftHeld = true; }
    void ReleaseLeft() { LeftHeld = false; }
    void PressRight() { RightHeld = true; }
    void ReleaseRight() { RightHeld = false; }
    void ReleaseAll() { *this = {}; }
};

/// The on-screen buttons to walk and to interact. They vanish, and let go, while the map is blocked.
class MapTouchControls final : public engine::Component {
public:
    static constexpr std::string_view RootName = "MapTouchUI (Runtime)";
    static constexpr std::string_view TemplateResourcePath = "UI/Move/Move";
    static constexpr std::string_view LeftNodeName = "Left";
    static constexpr std::string_view RightNodeName = "Right";
    static constexpr std::string_view InteractNodeName = "Inter";

    /// Takes the three buttons out of the template and onto its own canvas. Call once.
    void Build(engine::Ref<MapPlayerMover> mover, engine::Ref<MapInteraction> interaction);
    /// A negative direction is left, a positive one right.
    void SetDirectionHeld(int direction, bool held);
    void ApplyBlocked(bool blocked, bool force);

    const MoveInputState& MoveState() const { return _moveState; }
    bool IsBlocked() const { return _blocked.value_or(false); }

    /// The first node of this name below the root, depth first.
    static engine::Ref<engine::Node> FindChild(engine::Ref<engine::Node> root, std::string_view name);

private:
    void OnUpdate() override;
    void OnDisable() override { ReleaseAll(); }

    void BindTemplate();
    void BindDirectionButton(engine::Ref<engine::Node> copy, std::string_view name, int direction);
    void BindInteractButton(engine::Ref<engine::Node> copy);
    void Adopt(engine::Node& node);
    void ReleaseAll();
    void Push();

    std::vector<engine::Ref<engine::Button>> _buttons;
    MoveInputState _moveState;
    engine::Ref<MapPlayerMover> _mover;
    engine::Ref<MapInteraction> _interaction;
    /// None until it is first applied.
    std::optional<bool> _blocked;
};

/// Reports a direction as held from the press until the finger lifts or slides off.
class HoldButton final : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
public:
    void Bind(engine::Ref<MapTouchControls> owner, int direction);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent&) override { Report(false); }
    void OnPointerExit(const engine::PointerEvent&) override { Report(false); }

private:
    void OnDisable() override { Report(false); }
    void Report(bool held);

    engine::Ref<MapTouchControls> _controls;
    int _direction = 0;
};

}  // namespace world
