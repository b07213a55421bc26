/*
 * Builds one text bubble on a canvas of its own and keeps it above a target's head.
 * `EnsureCreated` returns it hidden; `SetTarget` then says whom to follow, and `Show` sets the
 * text and places it. While it is shown, each late update repeats the placing: from the target's
 * world position to the screen, from there into the `Center` node's coordinates, and last through
 * the clamp that keeps it on the canvas.
 */
#include "world/hud/interact_prompt.h"

#include "base/guarded.h"
#include "base/scope.h"
#include "engine/assets/assets.h"
#include "engine/draw/camera.h"
#include "engine/widgets/builders.h"
#include "ui/text/battle_hud_font.h"
#include "world/map_geometry.h"

namespace world {
namespace {

using engine::Ref;
using engine::Vec2;
namespace place = engine::place;

Ref<InteractPrompt> instance;

const engine::Sprite* LoadArt(std::string_view path) {
    return engine::Assets::Load<engine::Sprite>(path);
}

engine::TextStyle PromptStyle() {
    return {.font = ui::BattleHudFont::Resolve(),
            .fontSize = InteractPrompt::FontSize,
            .alignment = engine::TextAlignment::Centre,
            .overflow = engine::TextOverflow::Cut,
            .bestFit = true,
            .minFontSize = InteractPrompt::MinFontSize,
            .maxFontSize = InteractPrompt::FontSize};
}

}  // namespace

// `instance` is assigned only after `Build` has returned, so a build that throws leaves it empty
// and the next call tries again.
Ref<InteractPrompt> InteractPrompt::EnsureCreated() {
    if (instance) return instance;
    if (const auto failure = base::Attempt([] { instance = Build(); })) {
        base::LogWarning("{}头顶提示建不出来（交互本身仍然可用）：{}", MapHudRules::LogTag, failure->message);
    }
    return instance;
}

Ref<InteractPrompt> InteractPrompt::Build() {
    const Ref<engine::Canvas> canvas = engine::MakeCanvas(std::string(RootName), SortingOrder);
    canvas->overrideSorting = true;
    engine::Node& root = canvas->Owner();
    const Ref<InteractPrompt> prompt = root.Add<InteractPrompt>();
    prompt->_center = engine::MakeNode(&root, "Center");
    // The bubble stands on its bottom centre, measured from the middle of the canvas.
    // `ClampAnchored` counts on this: it leaves room for the full height above the point and none
    // below.
    const auto bubblePlace = place::At(engine::anchor::Centre, engine::anchor::Bottom, {}, {BubbleWidth, BubbleHeight});
    prompt->_bubble =
        &engine::MakeImage(prompt->_center, "Bubble", bubblePlace, BubbleColor, LoadArt("Art/UI/Bubble"))->Owner();
    // The edge is optional: without its sprite the plain bubble is used.
    if (const engine::Sprite* edge = LoadArt("Art/UI/BubbleEdge")) {
        engine::MakeImage(prompt->_bubble, "Edge", place::Stretched(), engine::Color::White(), edge);
    }
    prompt->_label = engine::MakeLabel(prompt->_bubble, "Label", place::Inset(HorizontalPadding, VerticalPadding), "",
                                       TextColor, PromptStyle());
    prompt->Hide();
    return prompt;
}

// A half height of 1 gives 1.3; 0 or less, as when there is no collider to measure, gives the
// default 0.9.
float InteractPrompt::ComputeHeadOffset(float colliderHalfHeight) {
    return colliderHalfHeight > 0 ? colliderHalfHeight + HeadClearance : DefaultHeadOffset;
}

// On a canvas of 1920 by 1080, `reach` is (952, 532), so x stays within ±632 and y between -532
// and 472; at x = 632 the bubble's right edge is at 952, the margin of 8 short of 960. On a canvas
// 600 wide the ends cross (28 and -28), and x becomes 0.
Vec2 InteractPrompt::ClampAnchored(Vec2 anchored, Vec2 canvasSize) {
    const Vec2 reach = canvasSize / 2 - Vec2{EdgeMargin, EdgeMargin};
    const float halfRange = reach.x - BubbleWidth / 2;
    return {ClampOrCentre(anchored.x, -halfRange, halfRange),
            ClampOrCentre(anchored.y, -reach.y, reach.y - BubbleHeight)};
}

void InteractPrompt::ResetStatics() {
    instance = {};
}

void InteractPrompt::SetTarget(Ref<engine::Node> target, float headOffset) {
    _target = target;
    _headOffset = headOffset > 0 ? headOffset : DefaultHeadOffset;
}

void InteractPrompt::Show(std::string text) {
    // Without a label there is nothing to read, so the node is not switched on either.
    if (!_label) return;
    _label->text = std::move(text);
    if (!IsVisible()) Owner().SetActive(true);
    Place();
}

void InteractPrompt::Hide() {
    if (IsVisible()) Owner().SetActive(false);
}

bool InteractPrompt::IsVisible() const {
    return Owner().IsActiveSelf();
}

std::string InteractPrompt::Text() const {
    return _label ? _label->text : "";
}

void InteractPrompt::Place() {
    if (!_target || !_center || !_bubble) return;
    // The camera is kept between frames and looked up again only when the reference is empty.
    if (!_camera) _camera = engine::Camera::Main();
    if (!_camera) {
        if (base::FirstTime(_warnedNoCamera)) {
            base::LogWarning("{}场景里没有 Main Camera —— 头顶提示无法定位（交互本身仍然可用）。", MapHudRules::LogTag);
        }
        return;
    }
    // The offset is added in map units before the projection, so the gap above the head follows
    // the camera's zoom.
    const Vec2 onScreen = _camera->WorldToScreen(_target->WorldPosition() + Vec2{0, _headOffset});
    _bubble->transform.position = ClampAnchored(_center->WorldToLocal(onScreen), _center->LocalRect().Size());
}

}  // namespace world
