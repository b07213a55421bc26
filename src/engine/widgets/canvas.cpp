/*
 * Works out the scale, order and placement of canvases by walking up the tree. A root takes its
 * scale from the scaler on its node and covers the screen; a nested canvas asks the one above it,
 * and is placed like an ordinary node.
 */
#include "engine/widgets/canvas.h"

#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/platform/screen.h"
#include "engine/widgets/enabled_components.h"
#include "engine/widgets/widget_system.h"

namespace engine {

Ref<Canvas> Canvas::RootCanvas() {
    const Ref<Canvas> parent = ParentCanvas();
    return parent ? parent->RootCanvas() : this;
}

int Canvas::EffectiveOrder() const {
    const Ref<Canvas> parent = ParentCanvas();
    return parent && !overrideSorting ? parent->EffectiveOrder() : sortingOrder;
}

float Canvas::ScaleFactor() const {
    if (const Ref<Canvas> parent = ParentCanvas()) return parent->ScaleFactor();
    // Without an enabled scaler, one unit is one unit of the logical screen.
    const CanvasScaler* scaler = EnabledOn<CanvasScaler>(Owner());
    return scaler ? scaler->ScaleFor(Screen::Size()) : 1;
}

Placement Canvas::DrivenPlacement() const {
    if (!IsRoot()) return Owner().Parent()->CurrentPlacement().Of(Owner().transform);
    const float scale = ScaleFactor();
    // The origin is the screen's middle. At 2560 by 1440 and a scale of 4/3, the rectangle is 1920
    // by 1080 around zero.
    return {Rect::Around({}, Screen::Size() / scale), {{scale, 0}, {0, scale}, Screen::Size() / 2}};
}

void Canvas::VisitFields(FieldVisitor& visit) {
    visit("sortingOrder", sortingOrder);
    visit("overrideSorting", overrideSorting);
}

void Canvas::AddCompanions(Node& node) {
    node.SetPlacementDriver(this);
}

void Canvas::OnWake() {
    WidgetSystem::Current();  // Brings into being what draws the canvases.
}

Ref<Canvas> Canvas::ParentCanvas() const {
    // The search starts at the parent, so a canvas does not find itself.
    const Ref<Node> parent = Owner().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // A reference side of zero or less cannot be divided by usefully, so the scale stays 1.
    if (scaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
    // Blending logarithms treats doubling and halving as equals: ratios of 2 and 0.5 at a match of
    // 0.5 give 1, where a plain average would give 1.25.
    return std::exp2(base::Lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight));
}

void CanvasScaler::VisitFields(FieldVisitor& visit) {
    visit("scaleMode", scaleMode);
    visit("referenceResolution", referenceResolution);
    visit("screenMatchMode", screenMatchMode);
    visit("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasGroup::VisitFields(FieldVisitor& visit) {
    visit("alpha", alpha);
    visit("interactable", interactable);
    visit("blocksPointer", blocksPointer);
    visit("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
