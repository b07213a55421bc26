#pragma once

#include <string>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "world/hud/map_hud_state.h"

namespace engine {
class Camera;
class Label;
}  // namespace engine

namespace world {

/// The one-line bubble above the player's head. A scene has one, on a canvas of its own.
class InteractPrompt final : public engine::Component {
public:
    static constexpr std::string_view RootName = "InteractPrompt (Runtime)";
    static constexpr int SortingOrder = MapHudRules::PromptSortingOrder;
    static constexpr float FontSize = 30;
    static constexpr float MinFontSize = 22;
    static constexpr float BubbleWidth = 640;
    static constexpr float BubbleHeight = 60;
    static constexpr float HorizontalPadding = 18;
    static constexpr float VerticalPadding = 8;
    static constexpr float EdgeMargin = 8;
    // In units of the map.
    static constexpr float HeadClearance = 0.3f;
    static constexpr float DefaultHeadOffset = 0.9f;
    static constexpr engine::Color BubbleColor{0.07f, 0.08f, 0.11f, 0.92f};
    static constexpr engine::Color TextColor = engine::Color::White();

    /// Empty, with a warning, when it cannot be built.
    static engine::Ref<InteractPrompt> EnsureCreated();
    static float ComputeHeadOffset(float colliderHalfHeight);
    /// Keeps the whole bubble on the canvas. The point is the bubble's bottom centre, from the canvas's centre.
    static engine::Vec2 ClampAnchored(engine::Vec2 anchored, engine::Vec2 canvasSize);
    static void ResetStatics();

    /// An offset of 0 or less means the default.
    void SetTarget(engine::Ref<engine::Node> target, float headOffset);
    void Show(std::string text);
    void Hide();
    bool IsVisible() const;
    std::string Text() const;

private:
    static engine::Ref<InteractPrompt> Build();
    /// After the camera has moved, or the bubble would trail it by a frame.
    int UpdateOrder() const override { return 100; }
    void OnLateUpdate() override { Place(); }
    void Place();

    engine::Ref<engine::Node> _center;
    engine::Ref<engine::Node> _bubble;
    engine::Ref<engine::Label> _label;
    engine::Ref<engine::Node> _target;
    float _headOffset = DefaultHeadOffset;
    engine::Ref<engine::Camera> _camera;
    bool _warnedNoCamera = false;
};

}  // namespace world
