/*
 * Widths go down from a list to its rows, and heights come back up. `PreferredHeightOf` asks a
 * `LayoutItem` first, then a list, then a label, and falls back on the present height. A list
 * answers by arranging its children, which asks the same of each row, so nested lists are laid out
 * on the way.
 */
#include "engine/widgets/layout.h"

#include "engine/assets/field_visitor.h"
#include "engine/widgets/enabled_components.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_system.h"

namespace engine {
namespace {

float NaturalHeightOf(const Node& node) {
    // This is more than a question: it moves and sizes the list's children.
    if (VerticalList* list = EnabledOn<VerticalList>(node)) return list->Arrange();
    if (const Label* label = EnabledOn<Label>(node)) return label->PreferredHeight();
    return node.LocalRect().Height();
}

float RowWidth(const Node& row, float available) {
    const LayoutItem* item = EnabledOn<LayoutItem>(row);
    return item && item->preferredWidth >= 0 ? std::min(item->preferredWidth, available) : available;
}

}  // namespace

void LayoutItem::VisitFields(FieldVisitor& visit) {
    visit("preferredWidth", preferredWidth);
    visit("preferredHeight", preferredHeight);
    visit("minHeight", minHeight);
}

void LayoutController::OnEnable() {
    WidgetSystem::Current().Enlist(Ref<LayoutController>(this));
}

void Padding::VisitFields(FieldVisitor& visit) {
    visit("left", left);
    visit("right", right);
    visit("top", top);
    visit("bottom", bottom);
}

float VerticalList::Arrange() {
    const float available = std::max(0.0f, Owner().LocalRect().Width() - padding.left - padding.right);
    float depth = padding.top;
    float gap = 0;
    for (const Ref<Node>& row : Owner().Children()) {
        if (!row->IsActiveSelf() || row->IsDoomed()) continue;
        // The gap is 0 before the first row and `spacing` before the others: rows of 20, 20 and 20
        // with a spacing of 5 make 70.
        depth += std::exchange(gap, spacing);
        // The width first, since a text's height depends on it.
        Transform& box = row->transform;
        // The present height is read before the anchors meet in one point, so a stretched row
        // without a wish keeps its height.
        box.size = {expandWidth ? available : RowWidth(*row, available), row->LocalRect().Height()};
        box.anchorMin = box.anchorMax = anchor::TopLeft;
        box.size.y = PreferredHeightOf(*row);
        depth += box.size.y;
        // y points up. Without padding, a first row 20 high with its pivot at 0.5 lies at -20 + 10
        // = -10.
        box.position = Vec2{padding.left, -depth} + box.size * box.pivot;
    }
    return depth + padding.bottom;
}

void VerticalList::VisitFields(FieldVisitor& visit) {
    visit("padding", padding);
    visit("spacing", spacing);
    visit("expandWidth", expandWidth);
}

void FitToContent::LayOut() {
    Transform& box = Owner().transform;
    const Ref<Node> parent = Owner().Parent();
    // `size` counts on top of the span between the anchors: for a height of 80 with a span of 50,
    // it must be 30.
    const float anchorSpan = parent ? parent->LocalRect().Height() * (box.anchorMax.y - box.anchorMin.y) : 0;
    box.size.y = PreferredHeightOf(Owner()) - anchorSpan;
}

float PreferredHeightOf(const Node& node) {
    const LayoutItem* item = EnabledOn<LayoutItem>(node);
    if (!item) return NaturalHeightOf(node);
    // The minimum also overrules a set height: 10 with a minimum of 30 gives 30.
    return std::max(item->minHeight, item->preferredHeight >= 0 ? item->preferredHeight : NaturalHeightOf(node));
}

void LayOutNow(const Node& node) {
    for (const Ref<LayoutController>& controller : node.GetAllInChildren<LayoutController>(Inactive::Include)) {
        if (controller->IsEnabled()) controller->LayOut();
    }
}

}  // namespace engine
