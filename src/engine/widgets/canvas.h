#pragma once

#include "base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// Shows the graphics on and below its node. A root canvas, which is one with no canvas above it, covers the screen
/// whatever its transform says. Disabling a canvas hides everything below it.
class Canvas final : public Component, public IPlacementDriver {
public:
    /// Larger orders are drawn over smaller ones and take the pointer first; equal ones follow the tree.
    int sortingOrder = 0;
    /// Gives a nested canvas its own `sortingOrder` and frees it from the masks above it.
    bool overrideSorting = false;

    bool IsRoot() const { return !ParentCanvas(); }
    /// This canvas itself when it is a root.
    Ref<Canvas> RootCanvas();
    /// The order in which it is really drawn.
    int EffectiveOrder() const;
    /// Units of the logical screen to one of the canvas, as the root's scaler has it.
    float ScaleFactor() const;

    Placement DrivenPlacement() const override;
    void VisitFields(FieldVisitor& visit) override;

private:
    void AddCompanions(Node& node) override;
    void OnWake() override;

    Ref<Canvas> ParentCanvas() const;
};

BASE_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize);
/// `Expand` shows at least the reference area, `Shrink` at most.
BASE_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

/// Sizes the units of the root canvas on its node.
class CanvasScaler final : public Component {
public:
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    Vec2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 follows the width, 1 the height.
    float matchWidthOrHeight = 0.5f;

    float ScaleFor(Vec2 screenSize) const;

    void VisitFields(FieldVisitor& visit) override;
};

/// Lets the pointer hit the graphics of the canvas on its node. A nested canvas needs its own.
class Raycaster final : public Component {};

/// Fades, locks or lets the pointer through everything on and below its node.
class CanvasGroup final : public Component {
public:
    /// Multiplies with the groups above. It has no bearing on hits.
    float alpha = 1;
    /// Off, the buttons and fields below are disabled but still stop the pointer.
    bool interactable = true;
    /// Off, the pointer passes through.
    bool blocksPointer = true;
    bool ignoreParentGroups = false;

    void VisitFields(FieldVisitor& visit) override;
};

/// Cuts the drawing and the hits of the nodes below to its node's rectangle.
class RectMask final : public Component {};

}  // namespace engine
